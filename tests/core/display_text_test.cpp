// Names as the screens show them: code page 437 on the text screen, ASCII
// in graphics text, one stand-in for everything else.
#include "core/display_text.h"

#include <gtest/gtest.h>

#include <string>

namespace lobemap {
namespace {

TEST(DisplayText, EachCharacterIsOneCellOrTheStandIn) {
  struct Case {
    std::string Utf8, Screen, Plot;
  };
  for (const Case& c : {
           Case{"Y3REAL.OUT", "Y3REAL.OUT", "Y3REAL.OUT"},
           Case{"\u00DCbung.OUT",
                "\x9A"
                "bung.OUT",
                "?bung.OUT"},
           Case{"caf\u00E9 \u00DF", "caf\x82 \xE1", "caf? ?"},
           Case{"\u0100B", "?B", "?B"},                     // A with macron: not in the code page
           Case{"\U0001F4E1x", "?x", "?x"},                 // one stand-in for four bytes
           Case{"a\tb\x7F", "a?b?", "a?b?"},                // control characters
           Case{"abcdefg\xC3", "abcdefg?", "abcdefg?"},     // a character cut short
           Case{"\xC0\xAF\xED\xA0\x80", "?????", "?????"},  // overlong, surrogate
           Case{"\xFF\xFE", "??", "??"},
           Case{"", "", ""},
       }) {
    EXPECT_EQ(ScreenText(c.Utf8), c.Screen) << c.Utf8;
    EXPECT_EQ(PlotText(c.Utf8), c.Plot) << c.Utf8;
  }
}

}  // namespace
}  // namespace lobemap
