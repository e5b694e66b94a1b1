#include "platform/web/web_front_end.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <ctime>

#include "platform/pc/keys.h"
#include "platform/pc/pc.h"
#include "platform/pc/screen_image.h"
#include "platform/pc/shown_screen.h"

// The page's side of these functions is page.js (Module.lobemap).

// Draws `width` x `height` RGBA pixels on the canvas; `text_mode` hides the
// page's pointer (the program draws its own there).
EM_JS(void, lobemap_show, (const unsigned char* rgba, int width, int height, int text_mode), {
  Module.lobemap.show(HEAPU8.subarray(rgba, rgba + width * height * 4), width, height, text_mode);
});

// The next piece of input the page queued: its kind (0 when there is none),
// the key's DOM name in `key` and its numbers in `fields` (see page.js).
EM_JS(int, lobemap_next_input, (char* key, int key_size, int* fields), {
  const e = Module.lobemap.input.shift();
  if (!e) return 0;
  stringToUTF8(e.key || "", key, key_size);
  for (let i = 0; i < 8; ++i) HEAP32[(fields >> 2) + i] = e.fields[i] || 0;
  return e.kind;
});

// Sleeps until the page has input (or the engine ended) or `ms` passed.
EM_ASYNC_JS(void, lobemap_wait, (double ms), { await Module.lobemap.wait(ms); });

EM_JS(void, lobemap_tone, (double hz, double seconds), { Module.lobemap.tone(hz, seconds); });

EM_JS(void, lobemap_folder, (const char* path), { Module.lobemap.folder(UTF8ToString(path)); });

namespace lobemap {

namespace {

enum InputKind {
  kNone = 0,
  kKeyDown = 1,
  kKeyUp = 2,
  kMouseMove = 3,
  kMouseDown = 4,
  kMouseUp = 5,
  kWheel = 6
};
// Fields of a key: Shift, Ctrl, Alt, AltGraph, repeat, the letter of its key
// (A..Z, whatever the layout types there) or 0. Of the mouse: x and y as
// parts of 65536 of the screen shown, the right button, the wheel's notches.
enum KeyField { kShift = 0, kCtrl = 1, kAlt = 2, kAltGraph = 3, kRepeat = 4, kLetter = 5 };
enum MouseField { kX = 0, kY = 1, kRight = 2, kNotches = 3 };

int ShiftBits(const int* fields) {
  int bits = 0;
  if (fields[kShift]) bits |= kShiftLeft;
  if (fields[kCtrl]) bits |= kShiftCtrl;
  if (fields[kAlt]) bits |= kShiftAlt;
  return bits;
}

int NavigationScan(const std::string& key) {
  static constexpr struct {
    const char* Name;
    int Scan;
  } kKeys[] = {{"ArrowUp", scan::kUp},       {"ArrowDown", scan::kDown}, {"ArrowLeft", scan::kLeft},
               {"ArrowRight", scan::kRight}, {"Home", scan::kHome},      {"End", scan::kEnd},
               {"PageUp", scan::kPgUp},      {"PageDown", scan::kPgDn},  {"Insert", scan::kIns},
               {"Delete", scan::kDel}};
  for (const auto& k : kKeys)
    if (key == k.Name) return k.Scan;
  return 0;
}

// The number of a function key F1..F10 by its DOM name; 0 for other keys.
int FunctionKeyNumber(const std::string& key) {
  for (int n = 1; n <= 10; ++n)
    if (key == "F" + std::to_string(n)) return n;
  return 0;
}

}  // namespace

void WebFrontEnd::Present(const Pc& pc) {
  if (shown_.Unchanged(pc)) return;
  const Image image = RenderScreen(pc);
  rgba_.resize(image.Rgb.size() * 4);
  for (std::size_t i = 0; i < image.Rgb.size(); ++i) {
    const std::uint32_t p = image.Rgb[i];
    rgba_[4 * i] = static_cast<std::uint8_t>(p >> 16);
    rgba_[4 * i + 1] = static_cast<std::uint8_t>(p >> 8);
    rgba_[4 * i + 2] = static_cast<std::uint8_t>(p);
    rgba_[4 * i + 3] = 255;
  }
  lobemap_show(rgba_.data(), image.Width, image.Height, pc.ScreenMode() == 0 ? 1 : 0);
}

void WebFrontEnd::WaitInput(Pc& pc, double timeout) { Wait(pc, timeout, nullptr); }

void WebFrontEnd::WaitInputDuring(Pc& pc, double timeout, OutsideWork& work) {
  Wait(pc, timeout, &work);
}

void WebFrontEnd::Wait(Pc& pc, double timeout, OutsideWork* work) {
  // The page puts the files it is given in the program's current folder.
  if (pc.Disk().CurrentDirectory() != folder_) {
    folder_ = pc.Disk().CurrentDirectory();
    lobemap_folder(folder_.c_str());
  }
  const double end = Clock() + std::max(timeout, 0.0);
  for (;;) {
    if (TakeInput(pc)) return;
    if (work != nullptr && work->WaitDone(0, -1)) return;
    const double left = end - Clock();
    if (left <= 0) return;
    lobemap_wait(left * 1000.0);
  }
}

bool WebFrontEnd::TakeInput(Pc& pc) {
  bool any = false;
  char key[32];
  int fields[8];
  while (const int kind = lobemap_next_input(key, sizeof key, fields)) {
    any = true;
    if (kind == kKeyDown || kind == kKeyUp) {
      const std::string name(key);
      if (kind == kKeyDown) {
        HandleKey(pc, name, fields);
      } else if (name == "Alt" && alt_alone_) {
        alt_alone_ = false;
        pc.Deliver(InputEvent{InputEvent::Kind::kKey, AltAloneKey(), 0, 0, false});
      }
    } else {
      HandleMouse(pc, kind, fields);
    }
  }
  return any;
}

void WebFrontEnd::HandleKey(Pc& pc, const std::string& key, const int* fields) {
  if (key == "Alt") {
    if (!fields[kRepeat]) alt_alone_ = true;
    return;
  }
  alt_alone_ = false;
  if (key == "Shift" || key == "Control" || key == "AltGraph" || key == "Meta") return;
  const int shift = ShiftBits(fields);
  auto deliver = [&](Key pc_key) {
    pc_key.Shift = shift;
    pc.Deliver(InputEvent{InputEvent::Kind::kKey, pc_key, 0, 0, false});
  };
  if (key == "Enter") return deliver(CharKey(kEnter));
  if (key == "Escape") return deliver(CharKey(kEsc));
  if (key == "Backspace") return deliver(CharKey(kBackspace));
  if (key == "Tab") {
    return deliver((shift & kShiftLeft) ? ExtendedKey(scan::kShiftTab) : CharKey(kTab));
  }
  if (const int f = FunctionKeyNumber(key)) return deliver(FunctionKey(f, shift));
  if (const int nav = NavigationScan(key)) return deliver(ExtendedKey(nav));
  const char letter = static_cast<char>(fields[kLetter]);
  if (!fields[kAltGraph] && letter != 0) {
    if (fields[kCtrl]) return deliver(CtrlLetterKey(letter));
    if (fields[kAlt]) return deliver(AltLetterKey(letter));
  }
  if ((fields[kCtrl] || fields[kAlt]) && !fields[kAltGraph]) return;
  // A key that types one character: code page 437 agrees with ASCII only in 32..126.
  if (key.size() == 1 && key[0] >= 32 && key[0] <= 126) {
    pc.Deliver(InputEvent{InputEvent::Kind::kKey, CharKey(key[0], shift), 0, 0, false});
  }
}

void WebFrontEnd::HandleMouse(Pc& pc, int kind, const int* fields) {
  InputEvent out;
  if (kind == kWheel) {
    if (fields[kNotches] == 0) return;
    out.What = InputEvent::Kind::kWheel;
    out.Notches = fields[kNotches];
    pc.Deliver(out);
    return;
  }
  out.What = kind == kMouseMove   ? InputEvent::Kind::kMouseMove
             : kind == kMouseDown ? InputEvent::Kind::kMouseDown
                                  : InputEvent::Kind::kMouseUp;
  out.Right = fields[kRight] != 0;
  if (kind != kMouseMove) alt_alone_ = false;
  const int screen_w = 640;
  const int screen_h = pc.ScreenMode() == 0 ? 400 : pc.Graphics().Height();
  out.X =
      std::clamp(static_cast<int>(std::floor(fields[kX] / 65536.0 * screen_w)), 0, screen_w - 1);
  out.Y =
      std::clamp(static_cast<int>(std::floor(fields[kY] / 65536.0 * screen_h)), 0, screen_h - 1);
  pc.Deliver(out);
}

void WebFrontEnd::Pause(Pc& pc, double seconds) {
  const double end = Clock() + seconds;
  for (double left = seconds; left > 0; left = end - Clock()) WaitInput(pc, left);
}

double WebFrontEnd::Clock() { return emscripten_get_now() / 1000.0; }

std::int64_t WebFrontEnd::WallTime() { return static_cast<std::int64_t>(std::time(nullptr)); }

void WebFrontEnd::Tone(double hz, double seconds) {
  if (seconds <= 0) return;
  if (hz >= 20 && hz <= 20000) lobemap_tone(hz, seconds);
  // The speaker held the program for the length of the tone; so does this.
  emscripten_sleep(static_cast<unsigned>(std::lround(seconds * 1000.0)));
}

}  // namespace lobemap
