// The number grammar every numeric option of the command line shares.
#include "cli/option_number.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace lobemap {
namespace {

// Each case pairs a text with what DecimalNumber must return: a double for plain decimal forms,
// including a leading sign, a bare leading or trailing point and a signed exponent, or nullopt for
// a lone sign or point, an exponent without digits, hex, the inf and nan words, spaces on either
// side, a comma, a doubled sign and a value too large for a double.
TEST(DecimalNumber, PlainDecimalsOnly) {
  struct Case {
    std::string Text;
    std::optional<double> Value;
  };
  for (const Case& c : {
           Case{"14.2", 14.2},
           Case{"+50", 50.0},
           Case{"-7", -7.0},
           Case{".5", 0.5},
           Case{"5.", 5.0},
           Case{"1e3", 1000.0},
           Case{"2.5E-2", 0.025},
           Case{"1e+2", 100.0},
           Case{"", std::nullopt},
           Case{"+", std::nullopt},
           Case{".", std::nullopt},
           Case{"-.e1", std::nullopt},
           Case{"1e", std::nullopt},
           Case{"0x1C", std::nullopt},
           Case{"inf", std::nullopt},
           Case{"nan", std::nullopt},
           Case{" 14", std::nullopt},
           Case{"14 ", std::nullopt},
           Case{"1,5", std::nullopt},
           Case{"++1", std::nullopt},
           Case{"1e400", std::nullopt},
       }) {
    // Comparing the optionals checks both that a value came back and that it is exactly the
    // expected double; the quotes in the message make stray spaces in a failing text visible.
    EXPECT_EQ(DecimalNumber(c.Text), c.Value) << "'" << c.Text << "'";
  }
}

}  // namespace
}  // namespace lobemap
