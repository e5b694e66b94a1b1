/*
 * Checks conversions between numbers and text: number to text in integer, single and double forms,
 * a textual two-decimal cut, right-aligned pictures, reading a leading number from text, rounding
 * to a 16-bit integer and blank trimming. The text conversions run as one parameterized table of
 * TextCase rows, which GivesExactText dispatches by Kind to the matching function. Errors are
 * checked through the code carried by RunTimeError.
 */
#include "core/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "core/run_time_error.h"

namespace lobemap {
namespace {

// Every conversion from a number to a text, one row each.
struct TextCase {
  // Kind picks the function a row checks; the helpers T, Cut and Pic fill the fields a kind
  // ignores with fixed values so each row stays one short call.
  enum Kind { kText, kCut, kPicture } Kind;
  double Value;
  NumberForm Form;
  const char* Input;  // the text to cut, or the picture
  const char* Expected;
};

TextCase T(double value, NumberForm form, const char* expected) {
  return {TextCase::kText, value, form, "", expected};
}
TextCase Cut(const char* input, const char* expected) {
  return {TextCase::kCut, 0, NumberForm::kDouble, input, expected};
}
TextCase Pic(double value, const char* picture, const char* expected) {
  return {TextCase::kPicture, value, NumberForm::kDouble, picture, expected};
}

// GoogleTest finds this PrintTo by argument-dependent lookup and uses it to show a failing row as
// the call and its expected text.
void PrintTo(const TextCase& c, std::ostream* os) {
  switch (c.Kind) {
    case TextCase::kText:
      *os << "NumberText(" << c.Value << ", "
          << (c.Form == NumberForm::kInteger  ? "Integer"
              : c.Form == NumberForm::kSingle ? "Single"
                                              : "Double")
          << ")";
      break;
    case TextCase::kCut:
      *os << "TwoDecimalCut(\"" << c.Input << "\")";
      break;
    case TextCase::kPicture:
      *os << "NumberPicture(" << c.Value << ", \"" << c.Input << "\")";
      break;
  }
  *os << " -> \"" << c.Expected << "\"";
}

class TextTable : public ::testing::TestWithParam<TextCase> {};

TEST_P(TextTable, GivesExactText) {
  const TextCase& c = GetParam();
  switch (c.Kind) {
    case TextCase::kText:
      EXPECT_EQ(NumberText(c.Value, c.Form), c.Expected) << "value " << c.Value;
      break;
    case TextCase::kCut:
      // The cut works on characters after the point, not on the value: " 1.2D-16" keeps "2D" and
      // loses the exponent digits.
      EXPECT_EQ(TwoDecimalCut(c.Input), c.Expected) << '"' << c.Input << '"';
      break;
    case TextCase::kPicture:
      // "####.##" is 7 wide; 9999.999 rounded to two decimals is 10000.00, eight characters, so
      // the result is "%" followed by the full number.
      EXPECT_EQ(NumberPicture(c.Value, c.Input), c.Expected) << c.Value << ' ' << c.Input;
      break;
  }
}

// Short names keep the rows of the table below compact.
constexpr auto kD = NumberForm::kDouble;
constexpr auto kS = NumberForm::kSingle;
constexpr auto kI = NumberForm::kInteger;

// Single form keeps 7 significant digits, so 12345665 (exact in a float) rounds its eighth digit 5
// up to 1.234567E+07, and 9999999.5 carries to 10000000, which has eight digits and so goes to
// exponent form; double keeps 15, as the 15 threes of 1/3 show. A non-negative value takes a blank
// where a minus would go, -0.0 prints as " 0", and exponents use E for single and D for double.
INSTANTIATE_TEST_SUITE_P(
    Examples, TextTable,
    ::testing::Values(
        // The documented examples.
        T(15, kD, " 15"), T(0.005, kD, " .005"), T(-0.5, kD, "-.5"), T(7.12, kD, " 7.12"),
        T(1.5e-16, kD, " 1.5D-16"), T(1.0 / 3, kD, " .333333333333333"), T(0.00635, kS, " .00635"),
        T(1000000, kS, " 1000000"), T(12345678, kS, " 1.234568E+07"),
        T(0.00012345, kS, " 1.2345E-04"), T(0.00000001, kS, " 1E-08"),
        // No 0 before the point in any form; single shows the float rounded to 7 digits.
        T(0.5, kS, " .5"), T(0.5, kD, " .5"), T(0.1, kS, " .1"), T(21, kS, " 21"), T(21, kD, " 21"),
        T(0, kS, " 0"), T(0, kD, " 0"), T(-0.0, kD, " 0"), T(5, kI, " 5"), T(-3, kI, "-3"),
        T(0, kI, " 0"),
        // Limits of the plain form: e + n at most 7 (15), |e| at most 7 (15).
        T(10000000, kS, " 1E+07"), T(1234567, kS, " 1234567"), T(0.0000001, kS, " .0000001"),
        T(-1.5e20, kD, "-1.5D+20"), T(1e14, kD, " 100000000000000"), T(1e15, kD, " 1D+15"),
        T(1.5e100, kD, " 1.5D+100"), T(2.5e-5, kS, " .000025"), T(2.5e-8, kS, " 2.5E-08"),
        // A 5 in the first dropped digit rounds up in magnitude, even on an
        // exact half (1234567890123455 is a double exactly).
        T(1234567890123455, kD, " 1.23456789012346D+15"),
        T(-1234567890123455, kD, "-1.23456789012346D+15"), T(12345665, kS, " 1.234567E+07"),
        T(9999999.5, kS, " 1E+07"), T(299.7929 / 14.2, kD, " 21.112176056338"),
        // TwoDecimalCut: at most two decimals, no rounding; ".0" for a whole number.
        Cut(" 7.8612", " 7.86"), Cut(" 7.5", " 7.5"), Cut(" 15", " 15.0"), Cut("-2.357", "-2.35"),
        Cut(" 1.2D-16", " 1.2D"),
        // Pictures: right-aligned, rounded; "%" and the full number when too wide.
        Pic(14.2, "####.###", "  14.200"), Pic(6.66, "####.##", "   6.66"),
        Pic(-999.99, "####.##", "-999.99"), Pic(28.4567, "####.###", "  28.457"),
        Pic(0.5, "####.##", "   0.50"), Pic(9999.999, "####.##", "%10000.00"),
        Pic(-1000, "####.##", "%-1000.00"), Pic(12345.6789, "####.###", "%12345.679")));

// Single form works in float range, so 1e300 cannot be shown and NumberText throws RunTimeError
// with kOverflow rather than printing an infinity.
TEST(NumberText, OverflowInSingleFormIsError6) {
  try {
    NumberText(1e300, NumberForm::kSingle);
    // Reached only if NumberText returned instead of throwing.
    FAIL() << "no error";
  } catch (const RunTimeError& e) {
    EXPECT_EQ(e.Code(), error::kOverflow);
  }
}

struct ValueCase {
  const char* Text;
  double Value;
};

void PrintTo(const ValueCase& c, std::ostream* os) {
  *os << "NumericValue(\"" << c.Text << "\") -> " << c.Value;
}

class NumericValueTable : public ::testing::TestWithParam<ValueCase> {};

TEST_P(NumericValueTable, ReadsLeadingNumber) {
  const auto& c = GetParam();
  EXPECT_EQ(NumericValue(c.Text), c.Value) << '"' << c.Text << '"';
}

// NumericValue reads the longest number after blanks, tabs and line ends and gives 0 when there is
// none: "1.2.3" stops at the second point, "7E+" drops the unfinished exponent, D works as E, &H
// and &O read hexadecimal and octal so "&O19" stops at 9 giving 1, "&X1" gives 0, and "1E-400"
// underflows to 0 without error.
INSTANTIATE_TEST_SUITE_P(
    Examples, NumericValueTable,
    ::testing::Values(ValueCase{"  -1.5E+2xyz", -150}, ValueCase{"", 0}, ValueCase{".", 0},
                      ValueCase{"x12", 0}, ValueCase{"\t\n 42", 42}, ValueCase{"1.4200E+01", 14.2},
                      ValueCase{"1.4200E+01 MHZ", 14.2}, ValueCase{"5.000E-03", 0.005},
                      ValueCase{"2.5d-1", 0.25}, ValueCase{"+.5", 0.5}, ValueCase{"1.2.3", 1.2},
                      ValueCase{"7E", 7}, ValueCase{"7E+", 7}, ValueCase{"-0", 0},
                      ValueCase{"&H1F", 31}, ValueCase{"&o17", 15}, ValueCase{"&O19", 1},
                      ValueCase{"&X1", 0}, ValueCase{"1E-400", 0},
                      ValueCase{"0.000000000000000000000000000000000000000000000000001e51", 1},
                      ValueCase{"-999.99", -999.99}, ValueCase{"13.000", 13}));

// Values past the largest double throw kOverflow, even with an exponent too long for any integer
// type, while the largest finite double is read exactly; 300 nines times 10^-300 is 1 - 10^-300,
// which rounds to 1.0.
TEST(NumericValue, BeyondDoubleIsError6) {
  for (const char* text : {"1E309", "-1D400", "1E99999999999999999999999"}) {
    try {
      NumericValue(text);
      ADD_FAILURE() << text << " gave no error";
    } catch (const RunTimeError& e) {
      EXPECT_EQ(e.Code(), error::kOverflow) << text;
    }
  }
  EXPECT_EQ(NumericValue("1.7976931348623157E308"), 1.7976931348623157E308);
  // A very long mantissa is still one number.
  EXPECT_EQ(NumericValue(std::string(300, '9') + "E-300"), 1.0);
}

// Halves go to the even neighbour, 2.5 to 2 and 3.5 to 4. The range -32768..32767 is checked after
// rounding, so 32767.5, which rounds to the even 32768, throws while -32768.5 rounds to -32768 and
// passes; NaN throws.
TEST(RoundToInt16, HalvesToEvenAndRange) {
  EXPECT_EQ(RoundToInt16(2.5), 2);
  EXPECT_EQ(RoundToInt16(3.5), 4);
  EXPECT_EQ(RoundToInt16(-2.5), -2);
  EXPECT_EQ(RoundToInt16(-0.4), 0);
  EXPECT_EQ(RoundToInt16(32767.4), 32767);
  EXPECT_EQ(RoundToInt16(-32768.5), -32768);
  EXPECT_THROW(RoundToInt16(32767.5), RunTimeError);
  EXPECT_THROW(RoundToInt16(-32769), RunTimeError);
  EXPECT_THROW(RoundToInt16(std::nan("")), RunTimeError);
}

// Only spaces count as blanks; tabs are kept, as the last case shows.
TEST(Trim, DropsBlanksOnly) {
  EXPECT_EQ(TrimLeft("  a b  "), "a b  ");
  EXPECT_EQ(TrimRight("  a b  "), "  a b");
  EXPECT_EQ(Trim("  a b  "), "a b");
  EXPECT_EQ(Trim("   "), "");
  EXPECT_EQ(Trim("\ta\t"), "\ta\t");
}

}  // namespace
}  // namespace lobemap
