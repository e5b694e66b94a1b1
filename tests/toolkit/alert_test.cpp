/*
 * Tests of ShowAlert. Each case queues key-script lines with Play before the call, because the
 * alert reads them while it waits. It then checks the answer: the chosen button counted from 1, or
 * 0 for Esc with no cancel button. Layout cases instead run the alert inside RunUntilInputEnds and
 * look at the screen it left.
 */
#include <string>
#include <vector>

#include "toolkit_fixture.h"

namespace lobemap::testing {
namespace {

using Buttons = std::vector<std::string>;

class AlertTest : public ToolkitTest {
 protected:
  // Queues the keys, then shows the same centred alert on rows 9..11, columns 25..55, with YES and
  // NO, and returns its answer.
  int Quit(const std::string& keys) {
    Play(keys);
    return tk_.ShowAlert(AlertStyle::kCentred, "Quit?", {9, 25, 11, 55}, {"YES", "NO"});
  }
};

TEST_F(AlertTest, KeysAnswerWithTheHighlightedButton) {
  struct Case {
    const char* Name;
    std::string Keys;
    int Answer;
  };
  // The highlight starts on YES. For example, Tab Tab goes YES, NO, YES, so the answer is 1. Esc
  // answers 0 here because neither button is a cancel button.
  const Case cases[] = {
      {"Enter takes the first", "key Enter", 1},
      {"Space takes the first", "key Space", 1},
      {"Tab moves on", "key Tab Enter", 2},
      {"Tab wraps round", "key Tab Tab Enter", 1},
      {"Shift+Tab wraps back", "key ShiftTab Enter", 2},
      {"Right and Left", "key Right Left Enter", 1},
      {"other keys do nothing", "key n Down Space", 1},
      {"Esc without a CANCEL button", "key Tab Esc", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(Quit(c.Keys), c.Answer);
  }
}

// An alert has only buttons: no text cursor over it while it waits, and the
// cursor as it was afterwards.
TEST_F(AlertTest, HidesTheTextCursorWhileItWaits) {
  // A visible cursor at 10,30 lets the checks tell whether the alert hid it and then put it back.
  auto show_cursor = [this] {
    pc_.Text().Locate(10, 30);
    pc_.Text().SetCursorVisible(true);
  };
  show_cursor();
  // No key is queued, so the alert waits until input ends, and LastScreen is what was shown while
  // it waited.
  RunUntilInputEnds([&] { Quit(""); });
  EXPECT_FALSE(front_.LastScreen().CursorVisible());
  show_cursor();  // the alert cut short by the end of input gave nothing back
  EXPECT_EQ(Quit("key Enter"), 1);
  EXPECT_TRUE(pc_.Text().CursorVisible());
  EXPECT_EQ(pc_.Text().Row(), 10);
  EXPECT_EQ(pc_.Text().Col(), 30);
}

TEST_F(AlertTest, EscAnswersTheCancelButton) {
  struct Case {
    Buttons Shown;
    int Answer;
  };
  // Esc picks the button whose whole text is cancel in any letter case, counted from 1, so the
  // third case gives 3. "CANCEL IT" does not count, so that case answers 0, as with no buttons.
  const Case cases[] = {
      {{"CHANGE DIRECTORY", "CANCEL"}, 2},
      {{"Cancel", "OK"}, 1},
      {{"YES", "NO", "cancel"}, 3},
      {{"CANCEL IT"}, 0},
      {{}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Shown.empty() ? "no buttons" : c.Shown[0]);
    Play("key Esc");
    EXPECT_EQ(tk_.ShowAlert(AlertStyle::kCentred, "No .OUT files could be found.", {10, 10, 12, 70},
                            c.Shown),
              c.Answer);
  }
}

TEST_F(AlertTest, ClickOnAButtonAnswersIt) {
  // "<YES>   <NO>" (12 cells) centred in columns 25..55 starts at column 34.
  Play("click 10 45");  // not a button
  // The click at 10,45 lands on no button, so the alert keeps waiting for this one: "<NO>" covers
  // columns 42..45.
  Play("click 11 43");
  EXPECT_EQ(tk_.ShowAlert(AlertStyle::kCentred, "Quit?", {9, 25, 11, 55}, {"YES", "NO"}), 2);
  Play("click 11 34");
  EXPECT_EQ(tk_.ShowAlert(AlertStyle::kCentred, "Quit?", {9, 25, 11, 55}, {"YES", "NO"}), 1);
}

TEST_F(AlertTest, AnsweredAlertGivesTheScreenBack) {
  pc_.Text().Locate(5, 6);
  const auto before = Snapshot(pc_.Text());
  EXPECT_EQ(Quit("key Tab Enter"), 2);
  EXPECT_EQ(Snapshot(pc_.Text()), before);
  EXPECT_EQ(pc_.Text().Row(), 5);
  EXPECT_EQ(pc_.Text().Col(), 6);
}

TEST_F(AlertTest, CentredTextAndButtonsInsideADoubleFrame) {
  RunUntilInputEnds([&] {
    tk_.ShowAlert(AlertStyle::kCentred, "Quit?", {9, 25, 11, 55}, {"YES", "NO"});
  });
  const TextScreen& s = pc_.Text();
  // The frame lies one cell outside the window rectangle, at row 8, column 24 and at row 12,
  // column 56.
  EXPECT_EQ(s.At(8, 24).Ch, 201);
  EXPECT_EQ(s.At(12, 56).Ch, 188);
  // "Quit?" is 5 cells, centred in 31 columns, which leaves 13 blanks on each side.
  EXPECT_EQ(TextAt(s, 9, 25, 31), std::string(13, ' ') + "Quit?" + std::string(13, ' '));
  EXPECT_EQ(TextAt(s, 10, 25, 31), std::string(31, ' '));
  EXPECT_EQ(TextAt(s, 11, 34, 12), "<YES>   <NO>");
  EXPECT_EQ(s.At(11, 35), (Cell{'Y', 15, 0}));  // highlighted
  EXPECT_EQ(s.At(11, 42), (Cell{'<', 0, 7}));
  EXPECT_EQ(s.At(10, 57).Back, 0);  // shadow
}

TEST_F(AlertTest, HelpScreenLinesFillTheRowsAboveTheButton) {
  // 19 lines on rows 3..21 of a window of rows 3..22; the last is empty.
  std::string text;
  for (int i = 1; i <= 18; ++i) text += "Line " + std::to_string(i) + "|";
  // 72 characters is one more than the 71 inside columns 5..75, so the last one is cut.
  text += std::string(72, 'x') + "|";
  RunUntilInputEnds([&] { tk_.ShowAlert(AlertStyle::kLeft, text, {3, 5, 22, 75}); });
  const TextScreen& s = pc_.Text();
  EXPECT_EQ(TextAt(s, 3, 5, 7), "Line 1 ");
  EXPECT_EQ(TextAt(s, 20, 5, 8), "Line 18 ");
  EXPECT_EQ(TextAt(s, 21, 5, 71), std::string(71, 'x'));  // cut at the window width
  EXPECT_EQ(s.At(21, 76).Ch, 186);
  // "<OK>" is 4 cells, centred in 71 columns: 5 + (71 - 4) / 2 = 38.
  EXPECT_EQ(TextAt(s, 22, 38, 4), "<OK>");
  EXPECT_EQ(s.At(2, 4).Ch, 201);
  EXPECT_EQ(s.At(23, 76).Ch, 188);
}

TEST_F(AlertTest, LinesThatReachTheButtonRowAreNotShown) {
  // The error alert: rows 7..9, the message, an empty line, the button.
  RunUntilInputEnds([&] {
    // Lines split at '|'. Line "b" would land on row 9, the button row, so it is dropped.
    tk_.ShowAlert(AlertStyle::kLeft, "  Loading error |a|b", {7, 31, 9, 49});
  });
  const TextScreen& s = pc_.Text();
  EXPECT_EQ(TextAt(s, 7, 31, 19), "  Loading error    ");
  EXPECT_EQ(TextAt(s, 8, 31, 19), "a                  ");
  // Centred in 19 columns, "<OK>" starts at 31 + (19 - 4) / 2 = 38, after seven blanks.
  EXPECT_EQ(TextAt(s, 9, 31, 19), "       <OK>        ");
}

}  // namespace
}  // namespace lobemap::testing
