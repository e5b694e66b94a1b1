// The replacement conversions of the web build must give what the standard
// library gives, text for text and error for error.
#include "core/floating_chars.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace lobemap {
namespace {

// fixed takes no exponent, scientific requires one and general accepts either, so each text meets
// all three rules.
constexpr std::chars_format kParseFormats[] = {
    std::chars_format::general, std::chars_format::scientific, std::chars_format::fixed};

// Parses one text with both the replacement and std::from_chars and requires the same consumed
// length, error code and value.
void ExpectSameParse(const std::string& text, std::chars_format format) {
  // Both targets start at the same value, so a parse that leaves its target untouched on error
  // must do so in both.
  double ours = 42, theirs = 42;
  const char* b = text.data();
  const char* e = b + text.size();
  const auto mine = ParseDoubleReplacement(b, e, ours, format);
  const auto standard = std::from_chars(b, e, theirs, format);
  SCOPED_TRACE("\"" + text + "\" format " + std::to_string(static_cast<int>(format)));
  EXPECT_EQ(mine.ptr - b, standard.ptr - b);
  EXPECT_EQ(mine.ec, standard.ec);
  // NaN payloads are not compared, only that both are NaN with the same sign.
  if (std::isnan(theirs)) {
    EXPECT_TRUE(std::isnan(ours));
    EXPECT_EQ(std::signbit(ours), std::signbit(theirs));
  } else {
    // Bit patterns rather than ==, so 0 and -0 differ and the nearest double must be chosen
    // exactly as the library chooses it.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(ours), std::bit_cast<std::uint64_t>(theirs));
  }
}

TEST(FloatingChars, ParsesEdgeCasesAsTheStandardLibrary) {
  // Texts include ones from_chars refuses or reads only in part, such as leading blanks or '+',
  // hexadecimal, a comma or a D exponent, and values at the edges of double: overflow, subnormals,
  // underflow to zero, the largest finite value and just past it.
  const std::vector<std::string> texts = {"0",
                                          "-0",
                                          "1",
                                          "-1.5",
                                          "00012",
                                          "1.",
                                          ".5",
                                          "-.5",
                                          "..5",
                                          "-",
                                          "",
                                          ".",
                                          "e5",
                                          "1e",
                                          "1e+",
                                          "1e-",
                                          "1e+5",
                                          "1E-5",
                                          "1.e5",
                                          "-.5e",
                                          " 1",
                                          "+1",
                                          "0x10",
                                          "1,5",
                                          "12abc",
                                          "inf",
                                          "-Infinity",
                                          "INFINITY",
                                          "infx",
                                          "nan",
                                          "-nan",
                                          "nan(123)",
                                          "nan(",
                                          "NaN()",
                                          "1e309",
                                          "-1e309",
                                          "1e-310",
                                          "1e-320",
                                          "4.9e-324",
                                          "2e-324",
                                          "1e-400",
                                          "0e-999",
                                          "1.7976931348623157e308",
                                          "1.7976931348623159e308",
                                          "2.2250738585072011e-308",
                                          "0.000000000000000000000000000000000000001",
                                          "123456789012345678901234567890",
                                          "   -999.99",
                                          "-999.99",
                                          "1.2345E+02",
                                          "1.2345D+02"};
  for (const std::string& text : texts)
    for (const std::chars_format format : kParseFormats) ExpectSameParse(text, format);
}

TEST(FloatingChars, FormatsAndParsesRandomNumbersAsTheStandardLibrary) {
  // A fixed seed keeps the 20000 values the same on every run.
  std::mt19937_64 random(20261213);
  // Powers of ten from 10^-330 to 10^310 run past both ends of double, so some values become
  // subnormal, zero or infinite.
  std::uniform_real_distribution<double> exponent(-330, 310);
  // 400 characters hold the longest fixed output: the largest double's 309 integer digits, a
  // point, 17 decimals and a sign make 328.
  char ours[400], theirs[400];
  for (int i = 0; i < 20000; ++i) {
    const double value = (i % 2 ? -1 : 1) * std::pow(10.0, exponent(random)) *
                         std::uniform_real_distribution<double>(1, 10)(random);
    // Format follows i % 3 and parse format (i / 3) % 3, so every 9 steps cover all nine pairs;
    // precision runs from 0 to 17.
    const auto format = kParseFormats[i % 3];
    const int precision = i % 18;
    const auto mine = FormatDoubleReplacement(ours, ours + sizeof ours, value, format, precision);
    const auto standard = std::to_chars(theirs, theirs + sizeof theirs, value, format, precision);
    ASSERT_EQ(mine.ec, standard.ec);
    ASSERT_EQ(std::string(ours, mine.ptr), std::string(theirs, standard.ptr)) << value;
    // Reparses the library's text in a format that often differs from the one it was printed in,
    // which covers texts the parser must stop short on.
    ExpectSameParse(std::string(theirs, standard.ptr), kParseFormats[(i / 3) % 3]);
  }
}

// 12345.678 to 3 places needs at least 8 characters in every format, such as "12345.678" fixed or
// "1.23e+04" general, so a 4-character buffer fails.
TEST(FloatingChars, FormatRefusesTooSmallBuffers) {
  char buffer[4];
  for (const auto format : kParseFormats) {
    const auto mine = FormatDoubleReplacement(buffer, buffer + sizeof buffer, 12345.678, format, 3);
    const auto standard = std::to_chars(buffer, buffer + sizeof buffer, 12345.678, format, 3);
    EXPECT_EQ(mine.ec, std::errc::value_too_large);
    EXPECT_EQ(mine.ec, standard.ec);
    // On this error std::to_chars returns the buffer's end as ptr, and the replacement must return
    // the same.
    EXPECT_EQ(mine.ptr, standard.ptr);
  }
}

}  // namespace
}  // namespace lobemap
