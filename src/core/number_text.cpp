#include "core/number_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>

#include "core/floating_chars.h"
#include "core/run_time_error.h"

namespace lobemap {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// "&H1F" / "&O17": the digits after the prefix, up to the first one that does
// not belong to the base.
double RadixValue(std::string_view text, std::size_t i, int base) {
  double value = 0;
  for (; i < text.size(); ++i) {
    const char c = Upper(text[i]);
    int digit;
    if (IsDigit(c)) {
      digit = c - '0';
    } else if (base == 16 && c >= 'A' && c <= 'F') {
      digit = c - 'A' + 10;
    } else {
      break;
    }
    if (digit >= base) break;
    value = value * base + digit;
    if (!std::isfinite(value)) throw RunTimeError(error::kOverflow);
  }
  return value;
}

// The exact decimal digits of `value` rounded to `sig` significant digits,
// a 5 or more after the last kept digit rounding up in magnitude. Returns the
// digits without trailing zeros and the power of ten of the last of them.
struct Decimal {
  std::string Digits;  // empty for zero
  int Exponent = 0;    // value = digits x 10^exponent
};

// Digits and decimal exponent of |value| printed in scientific form with
// `precision` digits after the point.
void Scientific(double value, int precision, std::string& mantissa, int& exponent) {
  // The exact expansion of a double has at most 767 significant digits.
  std::array<char, 900> buffer;
  const auto result = FormatDouble(buffer.data(), buffer.data() + buffer.size(), std::fabs(value),
                                   std::chars_format::scientific, precision);
  const std::string_view text(buffer.data(), result.ptr - buffer.data());
  const std::size_t e = text.find('e');
  mantissa.clear();
  for (std::size_t i = 0; i < e; ++i) {
    if (text[i] != '.') mantissa += text[i];
  }
  exponent = 0;
  std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(),
                  exponent);
}

Decimal RoundDecimal(double value, int sig) {
  Decimal d;
  if (value == 0) return d;
  std::string mantissa;
  int exp10 = 0;
  // Two digits beyond the kept ones decide the rounding unless they read
  // "50", which may be a rounded-up 4999... or an exact half: then look at
  // the whole expansion.
  Scientific(value, sig + 1, mantissa, exp10);
  if (mantissa[sig] == '5' && mantissa[sig + 1] == '0') {
    Scientific(value, 800, mantissa, exp10);
  }
  const bool up = mantissa[sig] >= '5';
  mantissa.resize(sig);
  if (up) {
    int i = sig - 1;
    while (i >= 0 && mantissa[i] == '9') mantissa[i--] = '0';
    if (i < 0) {
      mantissa.insert(mantissa.begin(), '1');
      mantissa.pop_back();
      ++exp10;
    } else {
      ++mantissa[i];
    }
  }
  // exp10 is the power of ten of the first digit.
  std::size_t n = mantissa.find_last_not_of('0') + 1;
  mantissa.resize(n);
  d.Digits = mantissa;
  d.Exponent = exp10 - static_cast<int>(n) + 1;
  return d;
}

std::string FormatDecimal(bool negative, const Decimal& d, int limit, char letter) {
  std::string text(1, negative ? '-' : ' ');
  if (d.Digits.empty()) return text + "0";
  const int n = static_cast<int>(d.Digits.size());
  const int e = d.Exponent;
  if (std::abs(e) <= limit && e + n <= limit) {
    if (e >= 0) {
      text += d.Digits;
      text.append(e, '0');
    } else if (e + n > 0) {
      text += d.Digits.substr(0, e + n);
      text += '.';
      text += d.Digits.substr(e + n);
    } else {
      text += '.';
      text.append(-(e + n), '0');
      text += d.Digits;
    }
    return text;
  }
  text += d.Digits[0];
  if (n > 1) {
    text += '.';
    text += d.Digits.substr(1);
  }
  const int power = e + n - 1;
  text += letter;
  text += power < 0 ? '-' : '+';
  std::string digits = std::to_string(std::abs(power));
  if (digits.size() < 2) digits.insert(digits.begin(), '0');
  return text + digits;
}

}  // namespace

double NumericValue(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n')) ++i;
  if (i + 1 < text.size() && text[i] == '&') {
    const char kind = Upper(text[i + 1]);
    if (kind == 'H') return RadixValue(text, i + 2, 16);
    if (kind == 'O') return RadixValue(text, i + 2, 8);
    return 0;
  }
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  // Mantissa digits without the point, and where the point stood.
  std::string digits;
  long long point_shift = 0;  // digits after the point
  bool seen_point = false, seen_digit = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (IsDigit(c)) {
      seen_digit = true;
      // Leading zeros carry no value; dropping them keeps the digit count small.
      if (!(digits.empty() && c == '0')) digits += c;
      if (seen_point) ++point_shift;
    } else if (c == '.' && !seen_point) {
      seen_point = true;
    } else {
      break;
    }
  }
  if (!seen_digit) return 0;
  long long exponent = 0;
  if (i < text.size() && (Upper(text[i]) == 'E' || Upper(text[i]) == 'D')) {
    std::size_t j = i + 1;
    bool exp_negative = false;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) exp_negative = text[j++] == '-';
    for (; j < text.size() && IsDigit(text[j]); ++j) {
      // Beyond any double either way; stop growing so the sum cannot overflow.
      if (exponent < 100000000) exponent = exponent * 10 + (text[j] - '0');
    }
    if (exp_negative) exponent = -exponent;
  }
  if (digits.empty()) return negative ? -0.0 : 0.0;
  exponent -= point_shift;
  // Power of ten of the first digit decides overflow against underflow.
  const long long magnitude = exponent + static_cast<long long>(digits.size()) - 1;
  if (magnitude > 400) throw RunTimeError(error::kOverflow);
  if (magnitude < -400) return negative ? -0.0 : 0.0;
  std::string normal = digits + 'e' + std::to_string(exponent);
  double value = 0;
  const auto result = ParseDouble(normal.data(), normal.data() + normal.size(), value,
                                  std::chars_format::scientific);
  if (result.ec == std::errc::result_out_of_range) {
    if (magnitude > 0) throw RunTimeError(error::kOverflow);
    value = 0;
  }
  if (!std::isfinite(value)) throw RunTimeError(error::kOverflow);
  return negative ? -value : value;
}

std::string NumberText(double value, NumberForm form) {
  if (!std::isfinite(value)) throw RunTimeError(error::kOverflow);
  switch (form) {
    case NumberForm::kInteger: {
      const double whole = std::nearbyint(value);
      std::array<char, 400> buffer;
      const auto result = FormatDouble(buffer.data(), buffer.data() + buffer.size(),
                                       std::fabs(whole), std::chars_format::fixed, 0);
      std::string text(1, whole < 0 ? '-' : ' ');
      text.append(buffer.data(), result.ptr);
      return text;
    }
    case NumberForm::kSingle: {
      if (std::fabs(value) > std::numeric_limits<float>::max()) {
        throw RunTimeError(error::kOverflow);
      }
      const double single = static_cast<float>(value);
      return FormatDecimal(single < 0, RoundDecimal(single, 7), 7, 'E');
    }
    case NumberForm::kDouble:
      return FormatDecimal(value < 0, RoundDecimal(value, 15), 15, 'D');
  }
  return {};
}

std::string TwoDecimalCut(std::string_view text) {
  const std::size_t point = text.find('.');
  if (point == std::string_view::npos) return std::string(text) + ".0";
  return std::string(text.substr(0, point + 3));
}

std::string NumberPicture(double value, std::string_view picture) {
  if (!std::isfinite(value)) throw RunTimeError(error::kOverflow);
  const std::size_t point = picture.find('.');
  const int decimals =
      point == std::string_view::npos ? 0 : static_cast<int>(picture.size() - point - 1);
  std::array<char, 400> buffer;
  const auto result = FormatDouble(buffer.data(), buffer.data() + buffer.size(), value,
                                   std::chars_format::fixed, decimals);
  std::string text(buffer.data(), result.ptr);
  if (text.size() > picture.size()) return "%" + text;
  return std::string(picture.size() - text.size(), ' ') + text;
}

std::int16_t RoundToInt16(double value) {
  const double rounded = std::nearbyint(value);
  if (!(rounded >= -32768.0 && rounded <= 32767.0)) throw RunTimeError(error::kOverflow);
  return static_cast<std::int16_t>(rounded);
}

std::string TrimLeft(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  return first == std::string_view::npos ? std::string() : std::string(text.substr(first));
}

std::string TrimRight(std::string_view text) {
  const std::size_t last = text.find_last_not_of(' ');
  return last == std::string_view::npos ? std::string() : std::string(text.substr(0, last + 1));
}

std::string Trim(std::string_view text) { return TrimLeft(TrimRight(text)); }

}  // namespace lobemap
