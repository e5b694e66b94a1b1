#pragma once
// Floating-point text conversions with the contract of std::from_chars and
// std::to_chars (C locale, no leading blanks, no '+', value untouched on
// error). They use the standard library's where it has them and a
// replacement built on strtod and snprintf where it does not (libc++ 13, the
// web build): the same text and the same errors either way.
#include <charconv>
#include <system_error>

namespace lobemap {

// As std::from_chars for double with `format` general, scientific or fixed
// (hex is not taken).
std::from_chars_result ParseDouble(const char* first, const char* last, double& value,
                                   std::chars_format format = std::chars_format::general);

// As std::to_chars for double with `format` and `precision` (the forms of
// printf's %.*e, %.*f and %.*g).
std::to_chars_result FormatDouble(char* first, char* last, double value, std::chars_format format,
                                  int precision);

// The replacements themselves, for comparing them with the standard ones.
std::from_chars_result ParseDoubleReplacement(const char* first, const char* last, double& value,
                                              std::chars_format format);
std::to_chars_result FormatDoubleReplacement(char* first, char* last, double value,
                                             std::chars_format format, int precision);

}  // namespace lobemap
