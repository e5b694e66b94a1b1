#include <stdexcept>
#include <string>
#include <vector>

#include "toolkit_fixture.h"

namespace lobemap::testing {
namespace {

// A key or a left click, so that tables can mix them.
struct Act {
  Key key{};
  int row = 0, col = 0;  // row != 0: a click
};
Act K(Key k) { return Act{k, 0, 0}; }
Act Ch(char c) { return Act{CharKey(static_cast<unsigned char>(c)), 0, 0}; }
Act Click(int row, int col) { return Act{Key{}, row, col}; }
const Act kAlt = K(AltAloneKey()), kEnterKey = K(CharKey(kEnter)), kEscKey = K(CharKey(kEsc)),
          kDown = K(ExtendedKey(scan::kDown)), kUp = K(ExtendedKey(scan::kUp)),
          kLeft = K(ExtendedKey(scan::kLeft)), kRight = K(ExtendedKey(scan::kRight));

class MenuBarTest : public ToolkitTest {
 protected:
  void SetUp() override { DefineProgramMenus(); }

  // Feeds the input to the main loop's poll until it is used up.
  void Drive(const std::vector<Act>& acts) {
    for (const Act& a : acts) {
      if (a.row != 0) {
        fe.QueueClick(a.row, a.col);
      } else {
        fe.QueueKey(a.key);
      }
    }
    try {
      while (fe.Pending()) {
        if (const std::optional<MenuChoice> c = tk.PollMenuBar()) choices_.push_back(*c);
      }
    } catch (const ProgramExit&) {
      std::string dump;
      for (int r = 1; r <= 10; ++r) dump += RowText(pc.Text(), r) + "\n";
      FAIL() << "the menu still waits for input:\n" << dump;
    }
  }

  // The choice made since the last look as "menu/item", or "none".
  std::string Choice() {
    EXPECT_LE(choices_.size(), 1u) << "one choice at a time";
    if (choices_.empty()) return "none";
    const MenuChoice c = choices_.back();
    choices_.clear();
    return std::to_string(c.menu) + "/" + std::to_string(c.item);
  }

  std::vector<MenuChoice> choices_;
};

TEST_F(MenuBarTest, TitlesStartAtColumnTwoWithAccessLettersInTheirColour) {
  struct Title {
    int menu, col;
    std::string text;
    int access_offset;
  };
  const Title titles[] = {{1, 2, "Files", 0},  {2, 9, "Polarization", 0}, {3, 23, "Plot", 1},
                          {4, 29, "Plane", 2}, {5, 36, "Monitor", 0},     {6, 45, "Help", 0}};
  const TextScreen& s = pc.Text();
  for (const Title& t : titles) {
    SCOPED_TRACE(t.text);
    EXPECT_EQ(tk.MenuTitleColumn(t.menu), t.col);
    EXPECT_EQ(TextAt(s, 1, t.col, static_cast<int>(t.text.size())), t.text);
    for (int i = 0; i < static_cast<int>(t.text.size()); ++i) {
      const Cell cell = s.At(1, t.col + i);
      EXPECT_EQ(cell.fore, i == t.access_offset ? 4 : 0) << "offset " << i;
      EXPECT_EQ(cell.back, 7);
    }
  }
  // The bar runs across the whole row.
  EXPECT_EQ(s.At(1, 80), (Cell{' ', 0, 7}));
  EXPECT_EQ(s.At(1, 1), (Cell{' ', 0, 7}));
}

TEST_F(MenuBarTest, LayoutRefusesTitlesWiderThanTheScreen) {
  tk.InitMenus();
  for (int m = 1; m <= 10; ++m)
    tk.DefineMenuItem(m, 0, ItemState::kEnabled, "Heading" + std::to_string(m), 1);
  EXPECT_THROW(tk.LayoutMenuBar(), std::length_error);
}

TEST_F(MenuBarTest, KeyboardChoices) {
  struct Case {
    const char* name;
    std::vector<Act> acts;
    std::string choice;
  };
  const Case cases[] = {
      {"Alt, Enter opens Files, two down", {kAlt, kEnterKey, kDown, kDown, kEnterKey}, "1/3"},
      {"Alt+F then an item letter", {K(AltLetterKey('F')), Ch('d')}, "1/5"},
      {"letters without regard to case", {K(AltLetterKey('p')), Ch('v')}, "2/2"},
      {"a letter on the bar opens its title", {kAlt, Ch('l'), Ch('R')}, "3/2"},
      {"the second letter of a title", {kAlt, Ch('A'), kEnterKey}, "4/1"},
      {"down passes the grey item",
       {K(AltLetterKey('F')), kDown, kDown, kDown, kDown, kEnterKey},
       "1/5"},
      {"down skips the separator",
       {K(AltLetterKey('F')), kDown, kDown, kDown, kDown, kDown, kEnterKey},
       "1/7"},
      {"up from the first item wraps", {K(AltLetterKey('F')), kUp, kEnterKey}, "1/7"},
      {"right opens the next pull-down", {K(AltLetterKey('F')), kRight, kEnterKey}, "2/1"},
      {"left from the first title wraps", {kAlt, kLeft, kDown, kDown, kEnterKey}, "6/2"},
      {"Alt+letter while a menu is open",
       {K(AltLetterKey('F')), K(AltLetterKey('M')), kDown, kEnterKey},
       "5/2"},
      {"Enter on a checked item", {K(AltLetterKey('P')), kUp, kEnterKey}, "2/3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Drive(c.acts);
    EXPECT_EQ(Choice(), c.choice);
  }
  EXPECT_TRUE(fe.tones.empty());
}

TEST_F(MenuBarTest, AccessLetterSharedByItemsMovesBeforeItChooses) {
  tk.DefineMenuItem(6, 2, ItemState::kEnabled, "Notes", 1);  // N
  tk.DefineMenuItem(6, 4, ItemState::kEnabled, "News", 1);   // N as well
  Drive({K(AltLetterKey('H')), Ch('n'), Ch('n'), kEnterKey});
  EXPECT_EQ(Choice(), "6/4");
}

TEST_F(MenuBarTest, ChosenItemClosesTheMenuAndGivesTheScreenBack) {
  pc.Text().Locate(12, 30);
  pc.Text().SetCursorVisible(true);
  const auto before = Snapshot(pc.Text());
  Drive({K(AltLetterKey('H')), kDown, kDown, kEnterKey});
  EXPECT_EQ(Choice(), "6/3");
  EXPECT_EQ(Snapshot(pc.Text()), before);
  EXPECT_TRUE(pc.Text().CursorVisible());
  EXPECT_EQ(pc.Text().Row(), 12);
  EXPECT_EQ(pc.Text().Col(), 30);
}

TEST_F(MenuBarTest, ClosingWithoutChoiceGivesTheScreenBack) {
  struct Case {
    const char* name;
    std::vector<Act> acts;
  };
  const Case cases[] = {
      {"Esc on the bar", {kAlt, kEscKey}},
      {"Esc in a pull-down closes everything", {K(AltLetterKey('F')), kRight, kEscKey}},
      {"Alt again", {K(AltLetterKey('F')), kAlt}},
      {"click outside the pull-down", {Click(1, 3), Click(15, 70)}},
      {"click on the open title", {Click(1, 10), Click(1, 12)}},
      {"click on the bar away from titles", {kAlt, Click(1, 70)}},
  };
  const auto before = Snapshot(pc.Text());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Drive(c.acts);
    EXPECT_EQ(Choice(), "none");
    EXPECT_EQ(Snapshot(pc.Text()), before);
  }
}

TEST_F(MenuBarTest, GreyItemIsRefusedWithABeep) {
  struct Case {
    const char* name;
    std::vector<Act> acts;
  };
  const Case cases[] = {
      {"access letter", {K(AltLetterKey('F')), Ch('s'), kEscKey}},
      {"Enter on it", {K(AltLetterKey('F')), kDown, kDown, kDown, kEnterKey, kEscKey}},
      {"click on it", {Click(1, 2), Click(6, 10), kEscKey}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fe.tones.clear();
    Drive(c.acts);
    EXPECT_EQ(Choice(), "none");
    EXPECT_EQ(fe.tones.size(), 1u);
  }
  // Once enabled, the same letter chooses it.
  tk.SetMenuItemState(1, 4, ItemState::kEnabled);
  Drive({K(AltLetterKey('F')), Ch('s')});
  EXPECT_EQ(Choice(), "1/4");
}

TEST_F(MenuBarTest, ShortcutKeysChooseEnabledItemsOnly) {
  struct Case {
    const char* name;
    Key key;
    std::string choice;
  };
  const Case cases[] = {
      {"F7", ExtendedKey(scan::kF7), "1/1"},
      {"F6", ExtendedKey(scan::kF6), "1/5"},
      {"Ctrl+X as the keyboard sends it", Key{24, 45, kShiftCtrl}, "1/7"},
      {"F5 of a grey item", ExtendedKey(scan::kF5), "none"},
      {"an unbound key", ExtendedKey(scan::kF2), "none"},
      {"a plain letter", CharKey('x'), "none"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Drive({K(c.key)});
    EXPECT_EQ(Choice(), c.choice);
  }
  EXPECT_TRUE(fe.tones.empty());
  tk.SetMenuItemState(1, 4, ItemState::kEnabled);
  Drive({K(ExtendedKey(scan::kF5))});
  EXPECT_EQ(Choice(), "1/4");
}

TEST_F(MenuBarTest, MouseChoices) {
  struct Case {
    const char* name;
    std::vector<Act> acts;
    std::string choice;
  };
  const Case cases[] = {
      {"title then item", {Click(1, 24), Click(4, 26)}, "3/2"},
      {"another title while one is open", {Click(1, 3), Click(1, 40), Click(3, 40)}, "5/1"},
      {"the separator cannot be chosen", {Click(1, 3), Click(8, 10), kEscKey}, "none"},
      {"nor the frame", {Click(1, 3), Click(2, 10), kEscKey}, "none"},
      {"click after keys", {kAlt, kDown, Click(9, 4)}, "1/7"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Drive(c.acts);
    EXPECT_EQ(Choice(), c.choice);
  }
}

TEST_F(MenuBarTest, PullDownShowsMarksSelectionFrameAndShadow) {
  fe.QueueKey(AltLetterKey('P'));
  RunUntilInputEnds([&] { tk.PollMenuBar(); });
  const TextScreen& s = pc.Text();
  // Title highlighted with a blank on each side.
  EXPECT_EQ(TextAt(s, 1, 8, 14), " Polarization ");
  EXPECT_EQ(s.At(1, 8).back, 0);
  EXPECT_EQ(s.At(1, 9).fore, 12);  // selected access letter
  EXPECT_EQ(s.At(1, 21).back, 0);
  // Frame from column 8: mark cell, 10 characters of text, one blank.
  EXPECT_EQ(s.At(2, 8).ch, 218);
  EXPECT_EQ(s.At(2, 21).ch, 191);
  EXPECT_EQ(s.At(6, 8).ch, 192);
  EXPECT_EQ(s.At(6, 21).ch, 217);
  EXPECT_EQ(TextAt(s, 3, 9, 12), " Horizontal ");
  EXPECT_EQ(TextAt(s, 4, 9, 12), " Vertical   ");
  EXPECT_EQ(s.At(5, 9).ch, Toolkit::kCheckMark);
  EXPECT_EQ(TextAt(s, 5, 10, 8), "Combined");
  // First item selected, its access letter in the selected access colour.
  EXPECT_EQ(s.At(3, 11).back, 0);
  EXPECT_EQ(s.At(3, 10), (Cell{'H', 12, 0}));
  EXPECT_EQ(s.At(4, 10), (Cell{'V', 4, 7}));
  EXPECT_EQ(s.At(4, 11), (Cell{'e', 0, 7}));
  // Shadow: two columns to the right, one row below, characters kept.
  const Cell shadow = s.At(4, 22);
  EXPECT_EQ(shadow.fore, 8);
  EXPECT_EQ(shadow.back, 0);
  EXPECT_EQ(s.At(7, 12).back, 0);
  EXPECT_EQ(s.At(7, 9).back, 1);
  EXPECT_EQ(s.At(2, 22).back, 1);
}

TEST_F(MenuBarTest, FilesPullDownShowsSeparatorGreyItemAndHidesHiddenOnes) {
  tk.SetMenuItemState(1, 2, ItemState::kHidden);
  fe.QueueKey(AltLetterKey('F'));
  RunUntilInputEnds([&] { tk.PollMenuBar(); });
  const TextScreen& s = pc.Text();
  // Items 1, 3, 4, 5, separator, 7 on rows 3..8; frame columns 1 and 28.
  EXPECT_EQ(TextAt(s, 3, 3, 24), "Plot NEC .OUT File    F7");
  EXPECT_EQ(TextAt(s, 4, 3, 24), "Create NEC Input File F8");
  EXPECT_EQ(s.At(5, 3), (Cell{'S', 8, 7}));  // grey: no access colour
  EXPECT_EQ(s.At(7, 1).ch, 195);
  EXPECT_EQ(s.At(7, 2).ch, 196);
  EXPECT_EQ(s.At(7, 28).ch, 180);
  EXPECT_EQ(TextAt(s, 8, 3, 24), "Exit              Ctrl-X");
  EXPECT_EQ(s.At(8, 4).fore, 4);
  EXPECT_EQ(s.At(9, 1).ch, 192);
}

TEST_F(MenuBarTest, PullDownNearTheRightEdgeStaysOnScreen) {
  tk.DefineMenuItem(7, 0, ItemState::kEnabled, "Wide", 1);
  tk.DefineMenuItem(7, 1, ItemState::kEnabled, std::string(30, 'w'), 1);
  tk.LayoutMenuBar();
  tk.DrawMenuBar();
  ASSERT_EQ(tk.MenuTitleColumn(7), 51);
  fe.QueueKey(AltLetterKey('W'));
  RunUntilInputEnds([&] { tk.PollMenuBar(); });
  // 30 characters + mark + blank inside the frame, shadow in columns 79-80.
  EXPECT_EQ(pc.Text().At(2, 78).ch, 191);
  EXPECT_EQ(pc.Text().At(2, 45).ch, 218);
  EXPECT_EQ(pc.Text().At(3, 80).fore, 8);
}

TEST_F(MenuBarTest, AChoiceIsReturnedOnceAndNotAfterInitMenus) {
  Drive({K(ExtendedKey(scan::kF7)), Ch('x'), K(ExtendedKey(scan::kF6))});
  ASSERT_EQ(choices_.size(), 2u);
  EXPECT_EQ(choices_[0], (MenuChoice{1, 1}));
  EXPECT_EQ(choices_[1], (MenuChoice{1, 5}));
  choices_.clear();
  tk.InitMenus();
  Drive({K(ExtendedKey(scan::kF7))});
  EXPECT_EQ(Choice(), "none");
}

}  // namespace
}  // namespace lobemap::testing
