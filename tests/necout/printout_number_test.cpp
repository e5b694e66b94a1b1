#include "necout/printout_number.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>

namespace lobemap {
namespace {

// The conversion every field must agree with, bit for bit.
double Reference(const std::string& text) {
  double value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TEST(PrintoutNumberTest, FieldsAsTheEnginePrintsThem) {
  struct Case {
    const char* Field;
    double Value;
  };
  const Case cases[] = {
      {"90.00", 90},
      {"-999.99", -999.99},
      {"+2.15", 2.15},
      {"1.4200E+01", 14.2},
      {"-3.1416E-02", -0.031416},
      {"7", 7},
      {".5", 0.5},
      {"5.", 5},
      {"0.000", 0},
      {"1.23456789012345678", 1.23456789012345678},
      {"9007199254740993", 9007199254740992},
      {"1e22", 1e22},
      {"1e23", 1e23},
      {"4.9e-324", 4.9e-324},
  };
  for (const Case& c : cases) {
    double value = -1;
    ASSERT_TRUE(PrintoutNumber(c.Field, value)) << c.Field;
    EXPECT_TRUE(SameBits(value, Reference(c.Field[0] == '+' ? c.Field + 1 : c.Field))) << c.Field;
    EXPECT_EQ(value, c.Value) << c.Field;
  }
  double zero = 0;
  ASSERT_TRUE(PrintoutNumber("-0.00", zero));
  EXPECT_TRUE(std::signbit(zero));
}

TEST(PrintoutNumberTest, RefusesWhatIsNotOneFiniteNumber) {
  for (const char* field : {"", "+", "-", ".", "-.", "1e", "1e+", "1.2.3", "12a", " 1", "1 ", "--1",
                            "+-", "inf", "nan", "1e400", "-1e999", "0x10", "1,5"}) {
    double value = 0;
    EXPECT_FALSE(PrintoutNumber(field, value)) << '"' << field << '"';
  }
}

// A row of nec2c's table is read word by word; what the word holds beside a
// plain number (a tab, a letter, an exponent without digits) decides as the
// whole field would, and the rest of the line starts after the word.
TEST(PrintoutNumberTest, WordsOfARow) {
  struct Case {
    const char* Row;
    bool Read;
    double Value;
    const char* Rest;
  };
  const Case cases[] = {
      {"   90.00     0.00  -999.99", true, 90, "     0.00  -999.99"},
      {"-999.99", true, -999.99, ""},
      {"  +2.15 LINEAR", true, 2.15, " LINEAR"},
      {"1.05E-01  -46.05", true, 0.105, "  -46.05"},
      {"5\t 7", true, 5, " 7"},
      {"\t5 7", true, 5, " 7"},
      {"1e5x 7", false, 0, " 7"},
      {"1e 7", false, 0, " 7"},
      {"LINEAR 7", false, 0, " 7"},
      {"12345678901234567890123 7", true, 12345678901234567890123.0, " 7"},
      {"    ", false, 0, ""},
      {"", false, 0, ""},
  };
  for (const Case& c : cases) {
    std::string_view rest = c.Row;
    double value = 0;
    EXPECT_EQ(NextWordNumber(rest, value), c.Read) << c.Row;
    if (c.Read) {
      EXPECT_EQ(value, c.Value) << c.Row;
    }
    EXPECT_EQ(rest, c.Rest) << c.Row;
  }
}

// A row's first words in one call: as read one after the other, stopping
// at the first word that is not a number.
TEST(PrintoutNumberTest, WordsOfARowInOneCall) {
  struct Case {
    const char* Row;
    bool Read;
    const char* Rest;
  };
  const Case cases[] = {
      {"    5.00     90.00    -3.17  +2.15  1.05E-01      0.0000    -90.00 LINEAR", true,
       "      0.0000    -90.00 LINEAR"},
      {"   90.00     0.00  -999.99", false, ""},
      {"   90.00     0.00  LINEAR  1.00  2.00", false, "  1.00  2.00"},
      {"  90.00  0.00\t 1.00  2.00  3.00", true, ""},
  };
  for (const Case& c : cases) {
    std::string_view rest = c.Row, one_by_one = c.Row;
    double values[5] = {}, expected[5] = {};
    bool read = true;
    for (double& value : expected) {
      read = NextWordNumber(one_by_one, value);
      if (!read) break;
    }
    EXPECT_EQ(read, c.Read) << c.Row;
    EXPECT_EQ(one_by_one, c.Rest) << c.Row;
    EXPECT_EQ(NextWordNumbers(rest, values), c.Read) << c.Row;
    EXPECT_EQ(rest, c.Rest) << c.Row;
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(SameBits(values[i], expected[i])) << c.Row << ' ' << i;
  }
}

// Numbers written in every way a printout writes them, and some it does not,
// read back exactly as from_chars reads them.
TEST(PrintoutNumberTest, AgreesWithFromCharsOnManyNumbers) {
  std::mt19937_64 random(26);
  std::uniform_real_distribution<double> mantissa(-1, 1);
  std::uniform_int_distribution<int> exponent(-30, 30);
  const char* const formats[] = {"%.2f", "%.3f", "%.5f", "%.4E", "%.6e", "%.10f", "%.17g", "%.20f"};
  for (int i = 0; i < 200000; ++i) {
    const double number = mantissa(random) * std::pow(10.0, exponent(random));
    char text[400];
    std::snprintf(text, sizeof text, formats[i % std::size(formats)], number);
    double value = 0;
    ASSERT_TRUE(PrintoutNumber(text, value)) << text;
    ASSERT_TRUE(SameBits(value, Reference(text))) << text;
    // The same as a word of a row.
    const std::string row = std::string("  ") + text + " LINEAR";
    std::string_view rest = row;
    double word = 0;
    ASSERT_TRUE(NextWordNumber(rest, word)) << text;
    ASSERT_TRUE(SameBits(word, value)) << text;
    ASSERT_EQ(rest, " LINEAR") << text;
  }
  // Two decimals after up to 19 whole digits: beyond 2^53 hundredths the
  // whole number is not exact in a double.
  std::uniform_int_distribution<int> length(1, 19);
  for (int i = 0; i < 20000; ++i) {
    std::string text = i % 2 ? "-" : "";
    const int digits = length(random);
    for (int d = 0; d < digits; ++d) text += static_cast<char>('0' + random() % 10);
    text += '.';
    text += static_cast<char>('0' + random() % 10);
    text += static_cast<char>('0' + random() % 10);
    std::string_view rest = text;
    double word = 0;
    ASSERT_TRUE(NextWordNumber(rest, word)) << text;
    ASSERT_TRUE(SameBits(word, Reference(text))) << text;
  }
}

}  // namespace
}  // namespace lobemap
