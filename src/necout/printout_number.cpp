#include "necout/printout_number.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "core/floating_chars.h"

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

// Adds the digits from `p` on to `number`; returns where they end.
const char* Digits(const char* p, const char* const end, std::uint64_t& number) {
  std::uint64_t n = number;
  for (; p != end; ++p) {
    const unsigned digit = static_cast<unsigned char>(*p) - unsigned{'0'};
    if (digit > 9) break;
    n = n * 10 + digit;
  }
  number = n;
  return p;
}

// [-]digits[.digits][E[+-]digits] of at most 19 digits (they fit in 64 bits)
// making a whole number up to 2^53, with a power of ten a double holds
// exactly: then one multiplication or division of two exact doubles, rounded
// once, gives the nearest double, as from_chars does. Read from `p` to the
// first character that cannot go on with it; returns where it stopped, or
// null when the text there is not such a number (from_chars decides then).
const char* ScanExactDecimal(const char* p, const char* const end, double& value) {
  const bool negative = p != end && *p == '-';
  if (negative) ++p;
  std::uint64_t mantissa = 0;
  const char* const whole = p;
  p = Digits(p, end, mantissa);
  int digits = static_cast<int>(p - whole), scale = 0;
  if (p != end && *p == '.') {
    const char* const fraction = ++p;
    p = Digits(p, end, mantissa);
    scale = -static_cast<int>(p - fraction);
    digits -= scale;
  }
  if (digits == 0 || digits > kMostDigits) return nullptr;
  if (p != end && (*p == 'E' || *p == 'e')) {
    ++p;
    const bool down = p != end && *p == '-';
    if (p != end && (*p == '-' || *p == '+')) ++p;
    int exponent = 0;
    const char* const first = p;
    for (; p != end && IsDigit(*p) && exponent < 1000; ++p) exponent = exponent * 10 + (*p - '0');
    if (p == first || exponent >= 1000) return nullptr;
    scale += down ? -exponent : exponent;
  }
  if (mantissa > kExactMantissa) return nullptr;
  if (scale < -kLargestExactPower || scale > kLargestExactPower) return nullptr;
  const auto m = static_cast<double>(mantissa);
  value = scale < 0 ? m / kExactPowers[-scale] : m * kExactPowers[scale];
  if (negative) value = -value;
  return p;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The commonest word of a table, [-]digits.dd before a blank or the end of
// the line, without the general case's loops: its value is the whole number
// of hundredths divided by 100, which is exact as ScanExactDecimal's is.
// Null when the word is not of that shape.
const char* ScanTwoDecimals(const char* p, const char* const end, double& value) {
  constexpr int kMostWholeDigits = 13;  // so that the hundredths stay below 2^53
  const bool negative = p != end && *p == '-';
  if (negative) ++p;
  const char* const whole = p;
  std::uint64_t hundredths = 0;
  p = Digits(p, end, hundredths);
  if (p == whole || p - whole > kMostWholeDigits || end - p < 3 || p[0] != '.') return nullptr;
  const unsigned tenth = static_cast<unsigned char>(p[1]) - unsigned{'0'};
  const unsigned hundredth = static_cast<unsigned char>(p[2]) - unsigned{'0'};
  if (tenth > 9 || hundredth > 9 || (end - p > 3 && p[3] != ' ')) return nullptr;
  value = static_cast<double>(hundredths * 100 + tenth * 10 + hundredth) / 100;
  if (negative) value = -value;
  return p + 3;
}

}  // namespace

bool PrintoutNumber(std::string_view field, double& value) {
  if (field.empty()) return false;
  if (field.front() == '+') field.remove_prefix(1);
  const char* const end = field.data() + field.size();
  if (ScanExactDecimal(field.data(), end, value) == end) return true;
  const auto [stop, ec] = ParseDouble(field.data(), end, value);
  return ec == std::errc() && stop == end && std::isfinite(value);
}

namespace {

// Where the blanks at the start of `text` end. A table row is a third
// blanks: they are passed over eight at a time.
std::size_t BlanksEnd(std::string_view text) {
  std::size_t i = 0;
  if constexpr (std::endian::native == std::endian::little) {
    constexpr std::uint64_t kEightBlanks = 0x2020202020202020;
    for (; i + 8 <= text.size(); i += 8) {
      std::uint64_t eight = 0;
      std::memcpy(&eight, text.data() + i, 8);
      if (const std::uint64_t other = eight ^ kEightBlanks; other != 0) {
        return i + static_cast<std::size_t>(std::countr_zero(other)) / 8;
      }
    }
  }
  while (i < text.size() && text[i] == ' ') ++i;
  return i;
}

// A word that is not a plain number, from `begin` in `rest`: decided as a
// whole field.
bool OtherWordNumber(std::string_view& rest, std::size_t begin, double& value) {
  std::size_t word_end = begin;
  while (word_end < rest.size() && rest[word_end] != ' ') ++word_end;
  std::string_view word = rest.substr(begin, word_end - begin);
  rest.remove_prefix(word_end);
  while (!word.empty() && IsBlank(word.front())) word.remove_prefix(1);
  while (!word.empty() && IsBlank(word.back())) word.remove_suffix(1);
  return PrintoutNumber(word, value);
}

}  // namespace

bool NextWordNumbers(std::string_view& rest, std::span<double> values) {
  // A copy of the view, which stays in registers from word to word.
  std::string_view words = rest;
  bool read = true;
  for (double& value : values) {
    const std::size_t begin = BlanksEnd(words);
    const char* const end = words.data() + words.size();
    const char* first = words.data() + begin;
    if (first != end && *first == '+') ++first;
    // One pass over the word where it is a plain number, as nearly all are.
    const char* stop = ScanTwoDecimals(first, end, value);
    if (stop == nullptr) {
      stop = ScanExactDecimal(first, end, value);
      if (stop != nullptr && stop != end && *stop != ' ') stop = nullptr;
    }
    if (stop != nullptr) {
      words.remove_prefix(static_cast<std::size_t>(stop - words.data()));
      continue;
    }
    read = OtherWordNumber(words, begin, value);
    if (!read) break;
  }
  rest = words;
  return read;
}

bool NextWordNumber(std::string_view& rest, double& value) {
  return NextWordNumbers(rest, {&value, 1});
}

}  // namespace lobemap
