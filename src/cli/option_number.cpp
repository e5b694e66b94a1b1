/*
 * Reads an option's number by first scanning the text for the accepted form (sign, digits, point,
 * exponent) and only then converting it with ParseDouble. Text that does not match the form, or
 * does not convert to a finite double, gives no value.
 */
#include "cli/option_number.h"

#include <charconv>
#include <cmath>
#include <system_error>

#include "core/floating_chars.h"

namespace lobemap {

namespace {
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Skips digits from `i`; how many there were.
std::size_t Digits(std::string_view text, std::size_t& i) {
  const std::size_t start = i;
  while (i < text.size() && IsDigit(text[i])) ++i;
  return i - start;
}
}  // namespace

std::optional<double> DecimalNumber(std::string_view text) {
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  std::size_t mantissa = Digits(text, i);
  if (i < text.size() && text[i] == '.') {
    ++i;
    mantissa += Digits(text, i);
  }
  // A mantissa with no digits, such as ".", "-" or "e5", is refused; "5." and ".5" both pass.
  if (mantissa == 0) return std::nullopt;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    if (Digits(text, i) == 0) return std::nullopt;
  }
  // Any text left over after the number, such as "12abc" or "1e3x", is refused.
  if (i != text.size()) return std::nullopt;
  // from_chars takes no '+'.
  const std::string_view digits = text[0] == '+' ? text.substr(1) : text;
  double value = 0;
  const auto result = ParseDouble(digits.data(), digits.data() + digits.size(), value);
  // A value beyond the range of a double, such as "1e999", is refused, either through the error
  // code or through the finiteness check.
  if (result.ec != std::errc() || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace lobemap
