#pragma once
// Conversions between numbers and texts, used by every reader, writer and label.
#include <cstdint>
#include <string>
#include <string_view>

namespace lobemap {

// The number at the start of `text` (leading blanks, tabs and line feeds
// skipped; sign, digits, one point, exponent E or D; &H / &O integers).
// 0 when there is none. Throws RunTimeError(6) when it is beyond a double.
double NumericValue(std::string_view text);

enum class NumberForm { kInteger, kSingle, kDouble };

// The shortest text of a number: a leading blank when not negative, "-" when
// negative; no 0 before the point; exponent form beyond 7 (single) or 15
// (double) digits, with "E" or "D".
std::string NumberText(double value, NumberForm form);

// Cuts a text two characters after its first "."; appends ".0" when it has none.
std::string TwoDecimalCut(std::string_view text);

// Prints a value with a picture such as "####.###": right-aligned in the
// picture's width, rounded to its decimals; "%" and the full number when too wide.
std::string NumberPicture(double value, std::string_view picture);

// Rounds to the nearest integer, halves to even. Throws RunTimeError(6)
// outside -32768..32767.
std::int16_t RoundToInt16(double value);

// Drops leading blanks; drops trailing blanks; drops both.
std::string TrimLeft(std::string_view text);
std::string TrimRight(std::string_view text);
std::string Trim(std::string_view text);

}  // namespace lobemap
