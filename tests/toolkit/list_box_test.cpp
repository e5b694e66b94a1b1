#include <cstdlib>
#include <string>
#include <vector>

#include "toolkit_fixture.h"

namespace lobemap::testing {
namespace {

// Entries 1..count as in the program's file list; entry 0 is not shown.
const std::vector<std::string> kNames = {"",          "ALPHA.OUT", "BETA.OUT",
                                         "BRAVO.OUT", "DELTA.OUT", "ECHO.OUT"};

// Geometry for five entries and width 14: inside rows 9..16 (list frame on
// 9 and 15, entries on 10..14, buttons on 16), columns 33..48.
constexpr int kFirstEntryRow = 10, kEntryCol = 34;

std::string Click(int row, int col) {
  return "click " + std::to_string(row) + " " + std::to_string(col) + "\n";
}
// The wheel turned `notches` notches (above 0 up) with the pointer on row, col.
std::string Wheel(int row, int col, int notches) {
  std::string lines;
  for (int i = 0; i < std::abs(notches); ++i)
    lines += "wheel " + std::to_string(row) + " " + std::to_string(col) +
             (notches > 0 ? " up\n" : " down\n");
  return lines;
}

class ListBoxTest : public ToolkitTest {
 protected:
  int Choose(const std::string& keys, const std::vector<std::string>& names = kNames) {
    Play(keys);
    return tk_.ChooseFromList(names, static_cast<int>(names.size()) - 1, 14);
  }
};

TEST_F(ListBoxTest, KeyboardChoices) {
  struct Case {
    const char* Name;
    std::string Keys;
    int Answer;
  };
  const Case cases[] = {
      {"Enter takes the first", "key Enter", 1},
      {"Down, Down, Enter", "key Down Down Enter", 3},
      {"Up stops at the top", "key Up Enter", 1},
      {"End and Home", "key End Enter", 5},
      {"Down stops at the bottom", "key End Down Enter", 5},
      {"PgDn to the end of a short list", "key PgDn Enter", 5},
      {"a letter jumps to the next name", "key b Enter", 2},
      {"the same letter again goes on", "key b B Enter", 3},
      {"and wraps round", "key b b b Enter", 2},
      {"a letter nobody starts with", "key Down z Enter", 2},
      {"Tab to OK, Enter", "key Down Tab Enter", 2},
      {"Tab to OK, Space", "key Down Tab Space", 2},
      {"Tab to Cancel, Enter", "key Down Tab Tab Enter", 0},
      {"Shift+Tab to Cancel, Space", "key ShiftTab Space", 0},
      {"Tab round to the list", "key Tab Tab Tab Down Enter", 2},
      {"Esc", "key Down Esc", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(Choose(c.Keys), c.Answer);
    EXPECT_FALSE(Pending());
  }
}

TEST_F(ListBoxTest, MouseChoices) {
  // Two clicks on the same entry choose it.
  Play(Click(kFirstEntryRow + 3, kEntryCol + 2));
  Play(Click(kFirstEntryRow + 3, kEntryCol + 5));
  EXPECT_EQ(Choose(""), 4);
  // A click selects; Enter takes it.
  Play(Click(kFirstEntryRow + 2, kEntryCol));
  EXPECT_EQ(Choose("key Enter"), 3);
  // Clicks on two different entries do not choose.
  Play(Click(kFirstEntryRow, kEntryCol));
  Play(Click(kFirstEntryRow + 1, kEntryCol));
  EXPECT_EQ(Choose("key Enter"), 2);
  // The buttons: "<OK>   <Cancel>" centred on row 16 from column 33.
  Play(Click(kFirstEntryRow + 4, kEntryCol));
  Play("click 16 35");
  EXPECT_EQ(Choose(""), 5);
  Play("click 16 42");
  EXPECT_EQ(Choose(""), 0);
  // A click outside the box cancels.
  Play("click 3 3");
  EXPECT_EQ(Choose(""), 0);
}

TEST_F(ListBoxTest, SlowSecondClickOnlySelects) {
  // A second passes between the clicks (F1's handler pauses).
  pc_.SetKeyTraps([&] { pc_.Delay(1.0); }, nullptr);
  Play(Click(kFirstEntryRow + 1, kEntryCol));
  Play("key F1");
  Play(Click(kFirstEntryRow + 1, kEntryCol));
  EXPECT_EQ(Choose("key Down Enter"), 3);
}

TEST_F(ListBoxTest, LooksLikeAFramedListWithTheHighlight) {
  const auto before = Snapshot(pc_.Text());
  EXPECT_EQ(Choose("key Down Esc"), 0);
  EXPECT_EQ(Snapshot(pc_.Text()), before);

  Play("key Down");
  RunUntilInputEnds([&] { tk_.ChooseFromList(kNames, 5, 14); });
  const TextScreen& s = pc_.Text();
  EXPECT_EQ(s.At(8, 32).Ch, 201);  // outer frame
  EXPECT_EQ(s.At(9, 33).Ch, 218);  // list frame
  EXPECT_EQ(s.At(15, 48).Ch, 217);
  EXPECT_EQ(TextAt(s, kFirstEntryRow, kEntryCol, 14), " ALPHA.OUT    ");
  EXPECT_EQ(TextAt(s, kFirstEntryRow + 4, kEntryCol, 14), " ECHO.OUT     ");
  EXPECT_EQ(s.At(kFirstEntryRow, kEntryCol + 1), (Cell{'A', 0, 7}));
  EXPECT_EQ(s.At(kFirstEntryRow + 1, kEntryCol + 1), (Cell{'B', 15, 0}));
  EXPECT_EQ(TextAt(s, 16, 33, 15), "<OK>   <Cancel>");
  EXPECT_EQ(s.At(18, 40).Back, 0);  // shadow below
}

TEST_F(ListBoxTest, StartsOnTheEntryAskedForAndSpaceMarksUpToTheLimit) {
  // From entry 2 on, two at most: a third beeps; Space again unmarks.
  std::vector<int> marks;
  const ListOptions options{.Initial = 4, .Marks = &marks, .FirstMarkable = 2, .MarkLimit = 2};
  Play("key Space Up Space Up Space Up Space Down Down Space Enter");
  EXPECT_EQ(tk_.ChooseFromList(kNames, 5, 14, options), 3);
  EXPECT_EQ(marks, (std::vector<int>{4}));
  EXPECT_EQ(front_.AtBeep.size(), 1u);

  // The marks show as a check mark in front of their entries.
  Play("key Down");
  RunUntilInputEnds([&] { tk_.ChooseFromList(kNames, 5, 14, options); });
  const TextScreen& s = pc_.Text();
  EXPECT_EQ(s.At(kFirstEntryRow + 3, kEntryCol).Ch, 251);
  EXPECT_EQ(s.At(kFirstEntryRow + 2, kEntryCol).Ch, ' ');
  EXPECT_EQ(s.At(kFirstEntryRow + 4, kEntryCol + 1), (Cell{'E', 15, 0})) << "started on 4";

  // Without marks Space on the list does nothing.
  EXPECT_EQ(Choose("key Down Space Enter"), 2);
}

TEST_F(ListBoxTest, LongListScrollsWithTheHighlight) {
  std::vector<std::string> names{""};
  for (int i = 1; i <= 30; ++i) names.push_back("FILE" + std::to_string(i) + ".PLD");
  // Twelve rows are shown.
  Play("key PgDn PgDn");
  RunUntilInputEnds([&] { tk_.ChooseFromList(names, 30, 14); });
  const TextScreen& s = pc_.Text();
  int highlighted_row = 0;
  for (int r = 1; r <= 25; ++r)
    if (TextAt(s, r, 34, 11) == " FILE25.PLD") highlighted_row = r;
  ASSERT_NE(highlighted_row, 0);
  EXPECT_EQ(s.At(highlighted_row, 35).Back, 0);
  EXPECT_EQ(TextAt(s, highlighted_row - 11, 34, 11), " FILE14.PLD");
  EXPECT_EQ(s.At(highlighted_row - 11, 48).Ch, 24);  // scroll arrows on the list frame
  EXPECT_EQ(s.At(highlighted_row, 48).Ch, 25);

  const auto ends_at = [&](const std::string& keys) {
    Play(keys);
    Play("key Enter");
    return tk_.ChooseFromList(names, 30, 14);
  };
  EXPECT_EQ(ends_at("key PgDn PgDn PgDn"), 30);
  EXPECT_EQ(ends_at("key End PgUp"), 18);
}

TEST_F(ListBoxTest, WheelScrollsAndTheTrackPages) {
  std::vector<std::string> names{""};
  for (int i = 1; i <= 30; ++i) names.push_back("FILE" + std::to_string(i) + ".PLD");
  // Thirty entries: rows 7..18 show twelve of them; the scroll bar is column
  // 48, its track rows 8..17 with the thumb on 8 for the first entry.
  constexpr int kBar = 48, kTrackTop = 8, kTrackBottom = 17;
  struct Case {
    const char* Name;
    std::string Script;
    int Answer;
  };
  const Case cases[] = {
      {"a notch down shows entries 4 to 15", Wheel(10, 40, -1), 4},
      {"and up again, the selection kept", Wheel(10, 40, -2) + Wheel(3, 3, 1), 7},
      {"not beyond the last twelve", Wheel(10, 40, -20), 19},
      {"nor above the first", Wheel(10, 40, 5), 1},
      {"the selection stays where it is shown", "key Down\n" + Wheel(10, 40, -1), 4},
      {"a click below the thumb pages down", Click(12, kBar), 13},
      {"above it pages up", "key End\n" + Click(kTrackTop + 1, kBar), 18},
      {"on the thumb nothing", "key End\n" + Click(kTrackBottom, kBar), 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    Play(c.Script);
    Play("key Enter");
    EXPECT_EQ(tk_.ChooseFromList(names, 30, 14), c.Answer);
    EXPECT_FALSE(Pending());
  }
  // A list that fits has nothing to scroll.
  Play(Wheel(10, 40, -1));
  Play("key Enter");
  EXPECT_EQ(tk_.ChooseFromList(kNames, 5, 14), 1);
}

TEST_F(ListBoxTest, WidthFollowsTheLongestNameWithinLimits) {
  const std::vector<std::string> wide = {"", std::string(30, 'L'), "S"};
  RunUntilInputEnds([&] { tk_.ChooseFromList(wide, 2, 14); });
  // 30 characters, a blank before and after: 32 columns of list.
  int row = 0;
  for (int r = 1; r <= 25 && row == 0; ++r)
    if (RowText(pc_.Text(), r).find(std::string(30, 'L')) != std::string::npos) row = r;
  ASSERT_NE(row, 0);
  const std::string line = RowText(pc_.Text(), row);
  const auto start = line.find(std::string(30, 'L'));
  EXPECT_EQ(line.substr(start - 1, 32), " " + std::string(30, 'L') + " ");

  const std::vector<std::string> huge = {"", std::string(70, 'H')};
  Play("key Enter");
  EXPECT_EQ(tk_.ChooseFromList(huge, 1, 14), 1);
}

TEST_F(ListBoxTest, NoEntriesGiveZeroAtOnce) {
  EXPECT_EQ(tk_.ChooseFromList({""}, 0, 14), 0);
  EXPECT_EQ(tk_.ChooseFromList({""}, 3, 14), 0);  // count beyond the texts
  Play("key Enter");
  EXPECT_EQ(tk_.ChooseFromList({"", "ONLY.OUT"}, 7, 14), 1);
}

}  // namespace
}  // namespace lobemap::testing
