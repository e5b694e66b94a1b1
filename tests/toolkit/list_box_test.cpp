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

class ListBoxTest : public ToolkitTest {
 protected:
  int Choose(const std::vector<Key>& keys, const std::vector<std::string>& names = kNames) {
    for (const Key& k : keys) fe.QueueKey(k);
    return tk.ChooseFromList(names, static_cast<int>(names.size()) - 1, 14);
  }
};

TEST_F(ListBoxTest, KeyboardChoices) {
  struct Case {
    const char* name;
    std::vector<Key> keys;
    int answer;
  };
  const Key enter = CharKey(kEnter), tab = CharKey(kTab), down = ExtendedKey(scan::kDown),
            up = ExtendedKey(scan::kUp);
  const Case cases[] = {
      {"Enter takes the first", {enter}, 1},
      {"Down, Down, Enter", {down, down, enter}, 3},
      {"Up stops at the top", {up, enter}, 1},
      {"End and Home", {ExtendedKey(scan::kEnd), enter}, 5},
      {"Down stops at the bottom", {ExtendedKey(scan::kEnd), down, enter}, 5},
      {"PgDn to the end of a short list", {ExtendedKey(scan::kPgDn), enter}, 5},
      {"a letter jumps to the next name", {CharKey('b'), enter}, 2},
      {"the same letter again goes on", {CharKey('b'), CharKey('B'), enter}, 3},
      {"and wraps round", {CharKey('b'), CharKey('b'), CharKey('b'), enter}, 2},
      {"a letter nobody starts with", {down, CharKey('z'), enter}, 2},
      {"Tab to OK, Enter", {down, tab, enter}, 2},
      {"Tab to OK, Space", {down, tab, CharKey(' ')}, 2},
      {"Tab to Cancel, Enter", {down, tab, tab, enter}, 0},
      {"Shift+Tab to Cancel, Space", {ExtendedKey(scan::kShiftTab), CharKey(' ')}, 0},
      {"Tab round to the list", {tab, tab, tab, down, enter}, 2},
      {"Esc", {down, CharKey(kEsc)}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Choose(c.keys), c.answer);
    EXPECT_FALSE(fe.Pending());
  }
}

TEST_F(ListBoxTest, MouseChoices) {
  // Two clicks on the same entry choose it.
  fe.QueueClick(kFirstEntryRow + 3, kEntryCol + 2);
  fe.QueueClick(kFirstEntryRow + 3, kEntryCol + 5);
  EXPECT_EQ(Choose({}), 4);
  // A click selects; Enter takes it.
  fe.QueueClick(kFirstEntryRow + 2, kEntryCol);
  EXPECT_EQ(Choose({CharKey(kEnter)}), 3);
  // Clicks on two different entries do not choose.
  fe.QueueClick(kFirstEntryRow, kEntryCol);
  fe.QueueClick(kFirstEntryRow + 1, kEntryCol);
  EXPECT_EQ(Choose({CharKey(kEnter)}), 2);
  // The buttons: "<OK>   <Cancel>" centred on row 16 from column 33.
  fe.QueueClick(kFirstEntryRow + 4, kEntryCol);
  fe.QueueClick(16, 35);
  EXPECT_EQ(Choose({}), 5);
  fe.QueueClick(16, 42);
  EXPECT_EQ(Choose({}), 0);
  // A click outside the box cancels.
  fe.QueueClick(3, 3);
  EXPECT_EQ(Choose({}), 0);
}

TEST_F(ListBoxTest, SlowSecondClickOnlySelects) {
  // A second passes between the clicks (F1's handler pauses).
  pc.SetKeyTraps([&] { pc.Delay(1.0); }, nullptr);
  fe.QueueClick(kFirstEntryRow + 1, kEntryCol);
  fe.QueueKey(ExtendedKey(scan::kF1));
  fe.QueueClick(kFirstEntryRow + 1, kEntryCol);
  EXPECT_EQ(Choose({ExtendedKey(scan::kDown), CharKey(kEnter)}), 3);
}

TEST_F(ListBoxTest, LooksLikeAFramedListWithTheHighlight) {
  const auto before = Snapshot(pc.Text());
  EXPECT_EQ(Choose({ExtendedKey(scan::kDown), CharKey(kEsc)}), 0);
  EXPECT_EQ(Snapshot(pc.Text()), before);

  fe.QueueKey(ExtendedKey(scan::kDown));
  RunUntilInputEnds([&] { tk.ChooseFromList(kNames, 5, 14); });
  const TextScreen& s = pc.Text();
  EXPECT_EQ(s.At(8, 32).ch, 201);  // outer frame
  EXPECT_EQ(s.At(9, 33).ch, 218);  // list frame
  EXPECT_EQ(s.At(15, 48).ch, 217);
  EXPECT_EQ(TextAt(s, kFirstEntryRow, kEntryCol, 14), " ALPHA.OUT    ");
  EXPECT_EQ(TextAt(s, kFirstEntryRow + 4, kEntryCol, 14), " ECHO.OUT     ");
  EXPECT_EQ(s.At(kFirstEntryRow, kEntryCol + 1), (Cell{'A', 0, 7}));
  EXPECT_EQ(s.At(kFirstEntryRow + 1, kEntryCol + 1), (Cell{'B', 15, 0}));
  EXPECT_EQ(TextAt(s, 16, 33, 15), "<OK>   <Cancel>");
  EXPECT_EQ(s.At(18, 40).back, 0);  // shadow below
}

TEST_F(ListBoxTest, LongListScrollsWithTheHighlight) {
  std::vector<std::string> names{""};
  for (int i = 1; i <= 30; ++i) names.push_back("FILE" + std::to_string(i) + ".PLD");
  // Twelve rows are shown.
  fe.QueueKey(ExtendedKey(scan::kPgDn));
  fe.QueueKey(ExtendedKey(scan::kPgDn));
  RunUntilInputEnds([&] { tk.ChooseFromList(names, 30, 14); });
  const TextScreen& s = pc.Text();
  int highlighted_row = 0;
  for (int r = 1; r <= 25; ++r)
    if (TextAt(s, r, 34, 11) == " FILE25.PLD") highlighted_row = r;
  ASSERT_NE(highlighted_row, 0);
  EXPECT_EQ(s.At(highlighted_row, 35).back, 0);
  EXPECT_EQ(TextAt(s, highlighted_row - 11, 34, 11), " FILE14.PLD");
  EXPECT_EQ(s.At(highlighted_row - 11, 48).ch, 24);  // scroll arrows on the list frame
  EXPECT_EQ(s.At(highlighted_row, 48).ch, 25);

  fe.idle_polls = 0;
  const auto ends_at = [&](std::vector<Key> keys) {
    for (const Key& k : keys) fe.QueueKey(k);
    fe.QueueKey(CharKey(kEnter));
    return tk.ChooseFromList(names, 30, 14);
  };
  EXPECT_EQ(ends_at({ExtendedKey(scan::kPgDn), ExtendedKey(scan::kPgDn), ExtendedKey(scan::kPgDn)}),
            30);
  EXPECT_EQ(ends_at({ExtendedKey(scan::kEnd), ExtendedKey(scan::kPgUp)}), 18);
}

TEST_F(ListBoxTest, WheelScrollsAndTheTrackPages) {
  std::vector<std::string> names{""};
  for (int i = 1; i <= 30; ++i) names.push_back("FILE" + std::to_string(i) + ".PLD");
  // Thirty entries: rows 7..18 show twelve of them; the scroll bar is column
  // 48, its track rows 8..17 with the thumb on 8 for the first entry.
  constexpr int kBar = 48, kTrackTop = 8, kTrackBottom = 17;
  const Key enter = CharKey(kEnter), end = ExtendedKey(scan::kEnd);
  struct Step {
    enum { Wheel, Click } what;
    int row, col, notches;
  };
  struct Case {
    const char* name;
    std::vector<Key> before;
    std::vector<Step> steps;
    int answer;
  };
  const Case cases[] = {
      {"a notch down shows entries 4 to 15", {}, {{Step::Wheel, 10, 40, -1}}, 4},
      {"and up again, the selection kept",
       {},
       {{Step::Wheel, 10, 40, -2}, {Step::Wheel, 3, 3, 1}},
       7},
      {"not beyond the last twelve", {}, {{Step::Wheel, 10, 40, -20}}, 19},
      {"nor above the first", {}, {{Step::Wheel, 10, 40, 5}}, 1},
      {"the selection stays where it is shown",
       {ExtendedKey(scan::kDown)},
       {{Step::Wheel, 10, 40, -1}},
       4},
      {"a click below the thumb pages down", {}, {{Step::Click, 12, kBar, 0}}, 13},
      {"above it pages up", {end}, {{Step::Click, kTrackTop + 1, kBar, 0}}, 18},
      {"on the thumb nothing", {end}, {{Step::Click, kTrackBottom, kBar, 0}}, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const Key& k : c.before) fe.QueueKey(k);
    for (const Step& s : c.steps) {
      if (s.what == Step::Wheel) {
        fe.QueueWheel(s.row, s.col, s.notches);
      } else {
        fe.QueueClick(s.row, s.col);
      }
    }
    fe.QueueKey(enter);
    EXPECT_EQ(tk.ChooseFromList(names, 30, 14), c.answer);
    EXPECT_FALSE(fe.Pending());
  }
  // A list that fits has nothing to scroll.
  fe.QueueWheel(10, 40, -1);
  fe.QueueKey(enter);
  EXPECT_EQ(tk.ChooseFromList(kNames, 5, 14), 1);
}

TEST_F(ListBoxTest, WidthFollowsTheLongestNameWithinLimits) {
  const std::vector<std::string> wide = {"", std::string(30, 'L'), "S"};
  RunUntilInputEnds([&] { tk.ChooseFromList(wide, 2, 14); });
  // 30 characters, a blank before and after: 32 columns of list.
  int row = 0;
  for (int r = 1; r <= 25 && row == 0; ++r)
    if (RowText(pc.Text(), r).find(std::string(30, 'L')) != std::string::npos) row = r;
  ASSERT_NE(row, 0);
  const std::string line = RowText(pc.Text(), row);
  const auto start = line.find(std::string(30, 'L'));
  EXPECT_EQ(line.substr(start - 1, 32), " " + std::string(30, 'L') + " ");

  fe.idle_polls = 0;
  const std::vector<std::string> huge = {"", std::string(70, 'H')};
  fe.QueueKey(CharKey(kEnter));
  EXPECT_EQ(tk.ChooseFromList(huge, 1, 14), 1);
}

TEST_F(ListBoxTest, NoEntriesGiveZeroAtOnce) {
  EXPECT_EQ(tk.ChooseFromList({""}, 0, 14), 0);
  EXPECT_EQ(tk.ChooseFromList({""}, 3, 14), 0);  // count beyond the texts
  fe.QueueKey(CharKey(kEnter));
  EXPECT_EQ(tk.ChooseFromList({"", "ONLY.OUT"}, 7, 14), 1);
}

}  // namespace
}  // namespace lobemap::testing
