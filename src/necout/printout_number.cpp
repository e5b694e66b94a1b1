#include "necout/printout_number.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace lobemap {

namespace {

// Every power of ten a double holds exactly.
constexpr double kExactPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                   1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                   1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr int kLargestExactPower = 22;
// Every whole number up to this is exact in a double.
constexpr std::uint64_t kExactMantissa = std::uint64_t{1} << 53;
constexpr int kMostDigits = 19;  // always fit in 64 bits

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// [-]digits[.digits][E[+-]digits] of at most 19 digits (they fit in 64 bits)
// making a whole number up to 2^53, with a power of ten a double holds
// exactly: then one multiplication or division of two exact doubles, rounded
// once, gives the nearest double, as from_chars does. Anything else is false,
// and left to from_chars.
bool ExactDecimal(std::string_view text, double& value) {
  const char* p = text.data();
  const char* const end = p + text.size();
  const bool negative = p != end && *p == '-';
  if (negative) ++p;
  std::uint64_t mantissa = 0;
  const char* const whole = p;
  for (; p != end && IsDigit(*p); ++p)
    mantissa = mantissa * 10 + static_cast<std::uint64_t>(*p - '0');
  int digits = static_cast<int>(p - whole), scale = 0;
  if (p != end && *p == '.') {
    const char* const fraction = ++p;
    for (; p != end && IsDigit(*p); ++p)
      mantissa = mantissa * 10 + static_cast<std::uint64_t>(*p - '0');
    scale = -static_cast<int>(p - fraction);
    digits -= scale;
  }
  if (digits == 0 || digits > kMostDigits) return false;
  if (p != end && (*p == 'E' || *p == 'e')) {
    ++p;
    const bool down = p != end && *p == '-';
    if (p != end && (*p == '-' || *p == '+')) ++p;
    int exponent = 0;
    const char* const first = p;
    for (; p != end && IsDigit(*p) && exponent < 1000; ++p) exponent = exponent * 10 + (*p - '0');
    if (p == first || exponent >= 1000) return false;
    scale += down ? -exponent : exponent;
  }
  if (p != end || mantissa > kExactMantissa) return false;
  if (scale < -kLargestExactPower || scale > kLargestExactPower) return false;
  const auto m = static_cast<double>(mantissa);
  value = scale < 0 ? m / kExactPowers[-scale] : m * kExactPowers[scale];
  if (negative) value = -value;
  return true;
}

}  // namespace

bool PrintoutNumber(std::string_view field, double& value) {
  if (field.empty()) return false;
  if (field.front() == '+') field.remove_prefix(1);
  if (ExactDecimal(field, value)) return true;
  const auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), value);
  return ec == std::errc() && end == field.data() + field.size() && std::isfinite(value);
}

}  // namespace lobemap
