// Key scripts: key names, commands, and the lines that are refused.
#include "platform/headless/key_script.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace lobemap {
namespace {

// Plain characters give their own code. Named keys give an ASCII control code or an extended scan
// code. Ctrl with a letter of either case gives that letter's control code and its scan code, as X
// gives 24 and c gives 3.
TEST(KeyScript, KeyNamesGiveThePcCodes) {
  struct Case {
    const char* Name;
    Key Value;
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
  // Only Ch and Scan are compared for every case; Shift is checked for three names below.
  for (const Case& c : cases) {
    const auto k = KeyFromName(c.Name);
    ASSERT_TRUE(k) << c.Name;
    EXPECT_EQ(k->Ch, c.Value.Ch) << c.Name;
    EXPECT_EQ(k->Scan, c.Value.Scan) << c.Name;
  }
  EXPECT_EQ(KeyFromName("Alt")->Scan, scan::kAltAlone);
  EXPECT_EQ(KeyFromName("Ctrl+c")->Shift, kShiftCtrl);
  EXPECT_EQ(KeyFromName("Alt+F")->Shift, kShiftAlt);
  // Refused names: function keys outside 1 to 10, a misspelt name, Alt with a digit, Ctrl with
  // nothing after it, two plain characters, an empty name and the DEL byte.
  for (const char* bad : {"F0", "F11", "Enterr", "Alt+1", "Ctrl+", "ab", "", "\x7f"})
    EXPECT_FALSE(KeyFromName(bad)) << bad;
}

TEST(KeyScript, ParsesEveryCommand) {
  const auto parsed = ParseKeyScript(
      "# a comment\n\nkey Alt F7  # trailing comment\ntype a b#c\r\nclick 3 40\nclick 25 80 right\n"
      "wait 2.5\nscreen text a.txt\nscreen colors b.col\nscreen png c.png\npress 4 9 right\n"
      "release\nwheel 7 12 up\nwheel 25 80 down\n");
  ASSERT_TRUE(parsed) << parsed.Why().Text();
  const std::vector<ScriptCommand>& script = *parsed;
  // Fourteen lines, less the comment line and the blank one, leave twelve commands.
  ASSERT_EQ(script.size(), 12u);
  EXPECT_EQ(script[0].Keys.size(), 2u);
  EXPECT_EQ(script[0].Line, 3);
  // "type a b#c" gives a, blank, b, # and c: after type, # does not start a comment.
  ASSERT_EQ(script[1].Keys.size(), 5u) << "type keeps blanks and # characters";
  EXPECT_EQ(script[1].Keys[1].Ch, ' ');
  EXPECT_EQ(script[1].Keys[3].Ch, '#');
  EXPECT_EQ(script[2].What, ScriptCommand::Kind::kClick);
  EXPECT_EQ(script[2].Row, 3);
  EXPECT_EQ(script[2].Col, 40);
  EXPECT_FALSE(script[2].Right);
  EXPECT_TRUE(script[3].Right);
  EXPECT_EQ(script[4].What, ScriptCommand::Kind::kWait);
  // 86400 is taken while "wait 86400.5" is refused below, so a wait may last up to one day, that
  // day included.
  EXPECT_EQ(ParseKeyScript("wait 86400\n")->at(0).Seconds, 86400);
  EXPECT_DOUBLE_EQ(script[4].Seconds, 2.5);
  EXPECT_EQ(script[5].What, ScriptCommand::Kind::kScreenText);
  EXPECT_EQ(script[6].What, ScriptCommand::Kind::kScreenColors);
  EXPECT_EQ(script[7].What, ScriptCommand::Kind::kScreenPng);
  EXPECT_EQ(script[7].File, "c.png");
  EXPECT_EQ(script[8].What, ScriptCommand::Kind::kPress);
  EXPECT_EQ(script[8].Row, 4);
  EXPECT_EQ(script[8].Col, 9);
  EXPECT_TRUE(script[8].Right);
  EXPECT_EQ(script[9].What, ScriptCommand::Kind::kRelease);
  EXPECT_EQ(script[10].What, ScriptCommand::Kind::kWheel);
  EXPECT_EQ(script[10].Row, 7);
  EXPECT_EQ(script[10].Col, 12);
  // Up turns one notch forward (+1) and down one notch back (-1).
  EXPECT_EQ(script[10].Notches, 1);
  EXPECT_EQ(script[11].Notches, -1);
}

TEST(KeyScript, RefusedLinesNameTheirLineNumber) {
  const char* bad[] = {"press Enter",
                       "key",
                       "key Enterr",
                       "click 0 5",
                       "click 3 81",
                       "click 3 5 left",
                       "wait",
                       "wait -1",
                       "wait x",
                       "wait 1e308",
                       "wait inf",
                       "wait 86400.5",
                       "screen",
                       "screen jpg a",
                       "screen text",
                       "press 26 1",
                       "release",
                       "release 3 4",
                       "press 2 2\npress 3 3",
                       "press 2 2\nclick 3 3",
                       "wheel 3 4",
                       "wheel 3 4 left",
                       "wheel 0 4 up",
                       "wheel 3 81 down",
                       "wheel up",
                       "wheel 3 4 up 2"};
  for (const char* line : bad) {
    const auto parsed = ParseKeyScript(std::string("key Enter\n# fine\n") + line + "\n");
    ASSERT_FALSE(parsed) << "accepted: " << line;
    // The line number expected is 4 when the case holds a newline, else 3.
    const int expected = std::string(line).find('\n') == std::string::npos ? 3 : 4;
    EXPECT_EQ(parsed.Why().Line, expected) << line;
    // rfind with position 0 checks that the message begins with "script line N: ".
    EXPECT_EQ(parsed.Why().Text().rfind("script line " + std::to_string(expected) + ": ", 0), 0u)
        << parsed.Why().Text();
  }
}

}  // namespace
}  // namespace lobemap

namespace lobemap {
namespace {

// An endless source of one repeated text, counting what was taken from it.
class Endless final : public ByteSource {
 public:
  // taken_ serves both as the count of bytes handed out and as the position within the repeated
  // unit.
  explicit Endless(std::string unit, std::size_t* taken) : unit_(std::move(unit)), taken_(taken) {}
  std::size_t Read(char* buffer, std::size_t size) override {
    // Each byte comes from the unit cycled on from the total already taken, so reads of any size
    // join up seamlessly.
    for (std::size_t i = 0; i < size; ++i) buffer[i] = unit_[(*taken_ + i) % unit_.size()];
    *taken_ += size;
    return size;
  }

 private:
  std::string unit_;
  std::size_t* taken_;
};

// Ten thousand commands of 6 bytes each are 60000 bytes. The reader may take at most 8192 bytes
// beyond them, so it reads as it goes and not the whole source at once.
TEST(KeyScriptReader, ReadsOnlyAsFarAsTheNextCommand) {
  std::size_t taken = 0;
  KeyScriptReader reader(std::make_unique<Endless>("key a\n", &taken));
  for (int i = 0; i < 10000; ++i) {
    const auto next = reader.Next();
    ASSERT_TRUE(next && *next);
  }
  EXPECT_LT(taken, 10000u * 6 + 8192) << "an endless script is read as it is used";
}

TEST(KeyScriptReader, AnEndlessLineIsRefusedAfterTheLimitAndQuotedShort) {
  // A line of endless x and a line of endless NUL bytes; the NUL case checks that control bytes
  // are escaped in the message.
  for (const char unit : {'x', '\0'}) {
    std::size_t taken = 0;
    KeyScriptReader reader(std::make_unique<Endless>(std::string(1, unit), &taken));
    const auto next = reader.Next();
    ASSERT_FALSE(next) << "an endless line was accepted";
    const std::string message = next.Why().Text();
    EXPECT_EQ(next.Why().Line, 1);
    EXPECT_NE(message.find("longer than 1000 characters"), std::string::npos) << message;
    // The message quotes only a short part of the line, so it stays under 250 characters.
    EXPECT_LT(message.size(), 250u) << message;
    EXPECT_EQ(message.find('\0'), std::string::npos) << "control bytes are written as \\xNN";
    // The reader stops pulling bytes soon after the limit; without that, an endless line would
    // never be refused.
    EXPECT_LE(taken, KeyScriptReader::kMaxLineLength + 8192);
  }
}

TEST(KeyScriptReader, LongestLineIsTakenAndBadWordsAreQuotedCut) {
  // "type " is 5 characters, so this line is exactly kMaxLineLength long; the CR LF after it is
  // not counted, and one more character is refused.
  const std::string longest = "type " + std::string(KeyScriptReader::kMaxLineLength - 5, 'a');
  EXPECT_EQ(ParseKeyScript(longest + "\r\n")->at(0).Keys.size(),
            KeyScriptReader::kMaxLineLength - 5);
  EXPECT_FALSE(ParseKeyScript(longest + "a\n"));
  // A 500-character bad word is quoted as its first 40 characters followed by "...".
  const auto cut = ParseKeyScript("key " + std::string(500, 'Q') + "\x01\n");
  ASSERT_FALSE(cut);
  EXPECT_NE(cut.Why().Message.find("\"" + std::string(40, 'Q') + "...\""), std::string::npos)
      << cut.Why().Message;
  // The escape byte is shown as \x1B, with upper-case hex digits.
  const auto control = ParseKeyScript("\x1b[2J\n");
  ASSERT_FALSE(control);
  EXPECT_NE(control.Why().Message.find("\"\\x1B[2J\""), std::string::npos) << control.Why().Message;
}

}  // namespace
}  // namespace lobemap
