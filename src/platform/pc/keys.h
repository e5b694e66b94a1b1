#pragma once
// Keys as the PC keyboard delivered them: a character code, or 0 and a scan
// code for extended keys, together with the shift state.
#include <cstdint>

namespace lobemap {

enum ShiftState : int { kShiftRight = 1, kShiftLeft = 2, kShiftCtrl = 4, kShiftAlt = 8 };

struct Key {
  int Ch = 0;     // character code 1..255, or 0 for an extended key
  int Scan = 0;   // scan code (always set for extended keys)
  int Shift = 0;  // ShiftState bits held when the key was pressed

  bool IsExtended() const { return Ch == 0; }
  bool operator==(const Key& o) const { return Ch == o.Ch && Scan == o.Scan; }
};

// Scan codes of the extended keys the program uses.
namespace scan {
constexpr int kShiftTab = 15;
constexpr int kF1 = 59, kF2 = 60, kF3 = 61, kF4 = 62, kF5 = 63, kF6 = 64, kF7 = 65, kF8 = 66,
              kF9 = 67, kF10 = 68;
constexpr int kHome = 71, kUp = 72, kPgUp = 73, kLeft = 75, kRight = 77, kEnd = 79, kDown = 80,
              kPgDn = 81, kIns = 82, kDel = 83;
constexpr int kAltAlone = 56;  // the Alt key pressed and released on its own
constexpr int kC = 46;         // Ctrl+C is shift state Ctrl with this scan code
}  // namespace scan

// PC scan code of a letter key (A..Z, either case); 0 for anything else.
int LetterScanCode(char letter);
// The letter of a scan code of the letter keys, upper case; 0 for anything else.
char ScanCodeLetter(int scan);

inline Key CharKey(int ch, int shift = 0) { return Key{ch, 0, shift}; }
inline Key ExtendedKey(int scan_code, int shift = 0) { return Key{0, scan_code, shift}; }
inline Key AltLetterKey(char letter) { return Key{0, LetterScanCode(letter), kShiftAlt}; }
inline Key CtrlLetterKey(char letter) {
  const int upper = (letter >= 'a' && letter <= 'z') ? letter - 32 : letter;
  return Key{upper - 64, LetterScanCode(letter), kShiftCtrl};
}
inline Key AltAloneKey() { return Key{0, scan::kAltAlone, 0}; }

// Function key F`n` (1..10) with the shift state held: plain 59..68; with
// Shift, Ctrl or Alt the PC gives 84.., 94.. and 104.. instead.
inline Key FunctionKey(int n, int shift) {
  const int base = (shift & kShiftAlt)                    ? 104
                   : (shift & kShiftCtrl)                 ? 94
                   : (shift & (kShiftLeft | kShiftRight)) ? 84
                                                          : scan::kF1;
  return ExtendedKey(base + n - 1);
}

constexpr int kEnter = 13, kEsc = 27, kTab = 9, kBackspace = 8, kSpace = 32;

}  // namespace lobemap
