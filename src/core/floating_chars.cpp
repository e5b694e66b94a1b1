/*
 * Picks at compile time, from __cpp_lib_to_chars, between the standard from_chars and to_chars and
 * replacements for them. The parsing replacement scans the accepted syntax itself to find where
 * the number ends, then has strtod convert exactly that text. The formatting replacement calls
 * snprintf twice: once to measure the length and once into a temporary buffer. It then copies the
 * characters without the terminating zero.
 */
#include "core/floating_chars.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace lobemap {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }

// Whether [p, last) starts with `word`, without regard to case.
bool StartsWithWord(const char* p, const char* last, const char* word) {
  const std::size_t n = std::strlen(word);
  if (static_cast<std::size_t>(last - p) < n) return false;
  for (std::size_t i = 0; i < n; ++i)
    if (Lower(p[i]) != word[i]) return false;
  return true;
}

// The end of "inf", "infinity", "nan" or "nan(chars)" at p; nullptr if none.
const char* SpecialEnd(const char* p, const char* last) {
  // "infinity" is tried before "inf" so the longer word is taken; "info" matches "inf" and ends
  // after three characters.
  if (StartsWithWord(p, last, "infinity")) return p + 8;
  if (StartsWithWord(p, last, "inf")) return p + 3;
  if (!StartsWithWord(p, last, "nan")) return nullptr;
  const char* end = p + 3;
  // "nan(" with no closing parenthesis ends right after "nan".
  if (end < last && *end == '(') {
    const char* q = end + 1;
    while (q < last && (IsDigit(*q) || (Lower(*q) >= 'a' && Lower(*q) <= 'z') || *q == '_')) ++q;
    if (q < last && *q == ')') return q + 1;
  }
  return end;
}

}  // namespace

std::from_chars_result ParseDoubleReplacement(const char* first, const char* last, double& value,
                                              std::chars_format format) {
  const std::from_chars_result invalid{first, std::errc::invalid_argument};
  if (format == std::chars_format::hex) return invalid;
  // General and scientific allow an exponent, and only scientific requires one. With fixed, "1e5"
  // is read as 1 and stops at the 'e'.
  const bool exponent_allowed = (format & std::chars_format::scientific) != std::chars_format{};
  const bool exponent_required = format == std::chars_format::scientific;
  const char* p = first;
  const bool negative = p < last && *p == '-';
  if (negative) ++p;
  if (const char* end = SpecialEnd(p, last)) {
    // HUGE_VAL is infinity for double.
    value = Lower(*p) == 'i' ? (negative ? -HUGE_VAL : HUGE_VAL)
                             : (negative ? -std::nan("") : std::nan(""));
    return {end, std::errc{}};
  }
  bool any_digit = false, nonzero_digit = false;
  for (; p < last && IsDigit(*p); ++p) {
    any_digit = true;
    nonzero_digit = nonzero_digit || *p != '0';
  }
  if (p < last && *p == '.') {
    ++p;
    for (; p < last && IsDigit(*p); ++p) {
      any_digit = true;
      nonzero_digit = nonzero_digit || *p != '0';
    }
  }
  // "", "-" and "." hold no digit and are invalid.
  if (!any_digit) return invalid;
  if (exponent_allowed && p < last && (*p == 'e' || *p == 'E')) {
    const char* q = p + 1;
    if (q < last && (*q == '+' || *q == '-')) ++q;
    // An 'e' with no digits after it, as in "1e" or "1e+", is not taken when the format is
    // general: the number ends before the 'e'.
    if (q < last && IsDigit(*q)) {
      while (q < last && IsDigit(*q)) ++q;
      p = q;
    } else if (exponent_required) {
      return invalid;
    }
  } else if (exponent_required) {
    return invalid;
  }
  // strtod on exactly the characters taken, so nothing beyond them counts.
  const std::string text(first, p);
  errno = 0;
  const double parsed = std::strtod(text.c_str(), nullptr);
  // Overflow to infinity is out of range, and so is underflow to zero when a nonzero digit was
  // read ("1e-400"). On either error, `value` is left unchanged.
  if (errno == ERANGE && (std::isinf(parsed) || (parsed == 0 && nonzero_digit))) {
    return {p, std::errc::result_out_of_range};
  }
  value = parsed;
  return {p, std::errc{}};
}

std::to_chars_result FormatDoubleReplacement(char* first, char* last, double value,
                                             std::chars_format format, int precision) {
  const char* pattern = format == std::chars_format::scientific ? "%.*e"
                        : format == std::chars_format::fixed    ? "%.*f"
                                                                : "%.*g";
  // The length excludes the terminator. The buffer gets one extra byte for the '\0' that snprintf
  // writes, and the copy leaves that byte out, as to_chars writes none.
  const int length = std::snprintf(nullptr, 0, pattern, precision, value);
  // Text that does not fit returns `last` with value_too_large and writes nothing.
  if (length < 0 || length > last - first) return {last, std::errc::value_too_large};
  std::string text(static_cast<std::size_t>(length) + 1, '\0');
  std::snprintf(text.data(), text.size(), pattern, precision, value);
  std::memcpy(first, text.data(), static_cast<std::size_t>(length));
  return {first + length, std::errc{}};
}

#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
std::from_chars_result ParseDouble(const char* first, const char* last, double& value,
                                   std::chars_format format) {
  return std::from_chars(first, last, value, format);
}

std::to_chars_result FormatDouble(char* first, char* last, double value, std::chars_format format,
                                  int precision) {
  return std::to_chars(first, last, value, format, precision);
}
#else
std::from_chars_result ParseDouble(const char* first, const char* last, double& value,
                                   std::chars_format format) {
  return ParseDoubleReplacement(first, last, value, format);
}

std::to_chars_result FormatDouble(char* first, char* last, double value, std::chars_format format,
                                  int precision) {
  return FormatDoubleReplacement(first, last, value, format, precision);
}
#endif

}  // namespace lobemap
