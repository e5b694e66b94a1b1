// Key scripts: key names, commands, and the lines that are refused.
#include "platform/headless/key_script.h"

#include <gtest/gtest.h>

namespace lobemap {
namespace {

TEST(KeyScript, KeyNamesGiveThePcCodes) {
  struct Case {
    const char* name;
    Key key;
  };
  const Case cases[] = {
      {"a", CharKey('a')},
      {"Enter", CharKey(13)},
      {"Esc", CharKey(27)},
      {"Tab", CharKey(9)},
      {"Backspace", CharKey(8)},
      {"Space", CharKey(32)},
      {"ShiftTab", ExtendedKey(15)},
      {"Up", ExtendedKey(72)},
      {"Down", ExtendedKey(80)},
      {"Left", ExtendedKey(75)},
      {"Right", ExtendedKey(77)},
      {"Home", ExtendedKey(71)},
      {"End", ExtendedKey(79)},
      {"PgUp", ExtendedKey(73)},
      {"PgDn", ExtendedKey(81)},
      {"Ins", ExtendedKey(82)},
      {"Del", ExtendedKey(83)},
      {"F1", ExtendedKey(59)},
      {"F7", ExtendedKey(65)},
      {"F10", ExtendedKey(68)},
      {"Alt+F", ExtendedKey(33)},
      {"Alt+x", ExtendedKey(45)},
      {"Ctrl+X", Key{24, 45, kShiftCtrl}},
      {"Ctrl+c", Key{3, 46, kShiftCtrl}},
  };
  for (const Case& c : cases) {
    const auto k = KeyFromName(c.name);
    ASSERT_TRUE(k) << c.name;
    EXPECT_EQ(k->ch, c.key.ch) << c.name;
    EXPECT_EQ(k->scan, c.key.scan) << c.name;
  }
  EXPECT_EQ(KeyFromName("Alt")->scan, scan::kAltAlone);
  EXPECT_EQ(KeyFromName("Ctrl+c")->shift, kShiftCtrl);
  EXPECT_EQ(KeyFromName("Alt+F")->shift, kShiftAlt);
  for (const char* bad : {"F0", "F11", "Enterr", "Alt+1", "Ctrl+", "ab", "", "\x7f"})
    EXPECT_FALSE(KeyFromName(bad)) << bad;
}

TEST(KeyScript, ParsesEveryCommand) {
  const auto script = ParseKeyScript(
      "# a comment\n\nkey Alt F7  # trailing comment\ntype a b#c\r\nclick 3 40\nclick 25 80 right\n"
      "wait 2.5\nscreen text a.txt\nscreen colors b.col\nscreen png c.png\n");
  ASSERT_EQ(script.size(), 8u);
  EXPECT_EQ(script[0].keys.size(), 2u);
  EXPECT_EQ(script[0].line, 3);
  ASSERT_EQ(script[1].keys.size(), 5u) << "type keeps blanks and # characters";
  EXPECT_EQ(script[1].keys[1].ch, ' ');
  EXPECT_EQ(script[1].keys[3].ch, '#');
  EXPECT_EQ(script[2].kind, ScriptCommand::Kind::Click);
  EXPECT_EQ(script[2].row, 3);
  EXPECT_EQ(script[2].col, 40);
  EXPECT_FALSE(script[2].right);
  EXPECT_TRUE(script[3].right);
  EXPECT_EQ(script[4].kind, ScriptCommand::Kind::Wait);
  EXPECT_DOUBLE_EQ(script[4].seconds, 2.5);
  EXPECT_EQ(script[5].kind, ScriptCommand::Kind::ScreenText);
  EXPECT_EQ(script[6].kind, ScriptCommand::Kind::ScreenColors);
  EXPECT_EQ(script[7].kind, ScriptCommand::Kind::ScreenPng);
  EXPECT_EQ(script[7].file, "c.png");
}

TEST(KeyScript, RefusedLinesNameTheirLineNumber) {
  const char* bad[] = {"press Enter", "key", "key Enterr", "click 0 5", "click 3 81",
                       "click 3 5 left", "wait", "wait -1", "wait x", "screen", "screen jpg a",
                       "screen text"};
  for (const char* line : bad) {
    try {
      ParseKeyScript(std::string("key Enter\n# fine\n") + line + "\n");
      ADD_FAILURE() << "accepted: " << line;
    } catch (const ScriptError& e) {
      EXPECT_EQ(e.Line(), 3) << line;
      EXPECT_NE(std::string(e.what()).find("line 3"), std::string::npos);
    }
  }
}

}  // namespace
}  // namespace lobemap
