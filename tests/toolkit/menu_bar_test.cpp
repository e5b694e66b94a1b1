/*
 * Exercises the toolkit's menu bar against the program's own menus, which the fixture defines and
 * draws before each test. It covers title layout and colours, keyboard, mouse and shortcut
 * choices, grey and hidden items, the drawn pull-down, and the commands items carry. Drive plays
 * scripted input lines into the headless PC and polls PollMenuBar until they are used up,
 * collecting each choice in choices_; Choice then reads and clears it. If the test front end ends
 * a poll with ProgramExit, the input ran out while a menu still waited, and Drive fails with the
 * top rows of the screen.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include "toolkit_fixture.h"

namespace lobemap::testing {
namespace {

class MenuBarTest : public ToolkitTest {
 protected:
  void SetUp() override { DefineProgramMenus(); }

  // Feeds the lines to the main loop's poll until they are used up.
  void Drive(const std::string& lines) {
    Play(lines);
    try {
      while (Pending()) {
        // Each poll yields at most one choice, and polls that only move the highlight yield
        // nothing, so one script can produce several choices, as the F7 x F6 test shows.
        if (const std::optional<MenuChoice> c = tk_.PollMenuBar()) choices_.push_back(*c);
      }
    } catch (const ProgramExit&) {
      std::string dump;
      // Rows 1 to 10 hold the bar and every pull-down these tests open, so the dump shows which
      // menu was left open.
      for (int r = 1; r <= 10; ++r) dump += RowText(pc_.Text(), r) + "\n";
      FAIL() << "the menu still waits for input:\n" << dump;
    }
  }

  // The choice made since the last look as "menu/item", or "none".
  std::string Choice() {
    // Each script should make at most one choice; a second would be hidden behind back(), so the
    // count is checked first.
    EXPECT_LE(choices_.size(), 1u) << "one choice at a time";
    if (choices_.empty()) return "none";
    const MenuChoice c = choices_.back();
    // Clearing lets the next case, which shares this fixture, start from nothing.
    choices_.clear();
    return std::to_string(c.Menu) + "/" + std::to_string(c.Item);
  }

  std::vector<MenuChoice> choices_;
};

TEST_F(MenuBarTest, TitlesStartAtColumnTwoWithAccessLettersInTheirColour) {
  struct Title {
    int Menu, Col;
    std::string Text;
    int AccessOffset;
  };
  // Each title starts two columns after the one before ends: Files at 2 + 5 letters + 2 gives 9,
  // Polarization 9 + 12 + 2 = 23, and so on to Help at 45. AccessOffset is the position given to
  // DefineMenuItem minus one, so Plot's 2 marks 'l'.
  const Title titles[] = {{1, 2, "Files", 0},  {2, 9, "Polarization", 0}, {3, 23, "Plot", 1},
                          {4, 29, "Plane", 2}, {5, 36, "Monitor", 0},     {6, 45, "Help", 0}};
  const TextScreen& s = pc_.Text();
  for (const Title& t : titles) {
    SCOPED_TRACE(t.Text);
    EXPECT_EQ(tk_.MenuTitleColumn(t.Menu), t.Col);
    EXPECT_EQ(TextAt(s, 1, t.Col, static_cast<int>(t.Text.size())), t.Text);
    for (int i = 0; i < static_cast<int>(t.Text.size()); ++i) {
      const Cell cell = s.At(1, t.Col + i);
      // Only the access letter takes 4, the access colour passed to SetMenuColors; the rest of the
      // title stays 0 on 7.
      EXPECT_EQ(cell.Fore, i == t.AccessOffset ? 4 : 0) << "offset " << i;
      EXPECT_EQ(cell.Back, 7);
    }
  }
  // The bar runs across the whole row.
  EXPECT_EQ(s.At(1, 80), (Cell{' ', 0, 7}));
  EXPECT_EQ(s.At(1, 1), (Cell{' ', 0, 7}));
}

TEST_F(MenuBarTest, LayoutRefusesTitlesWiderThanTheScreen) {
  // InitMenus drops the fixture's menus, so only the ten headings below exist; item 0 of each menu
  // defines its title.
  tk_.InitMenus();
  for (int m = 1; m <= 10; ++m)
    tk_.DefineMenuItem(m, 0, ItemState::kEnabled, "Heading" + std::to_string(m), 1);
  // Ten titles of eight or nine letters, plus two-column gaps, need more than 80 columns, so
  // layout throws length_error.
  EXPECT_THROW(tk_.LayoutMenuBar(), std::length_error);
}

TEST_F(MenuBarTest, KeyboardChoices) {
  struct Case {
    const char* Name;
    std::string Lines;
    std::string Choice;
  };
  // Alt alone highlights the first title. Enter or Down on a title opens its pull-down with item 1
  // highlighted, and a letter on the bar opens the title it is the access letter of. Inside a
  // pull-down, a letter unique to it chooses at once. Grey item 4 can hold the highlight but
  // separator 6 is stepped over, and Up and Left wrap round.
  const Case cases[] = {
      {"Alt, Enter opens Files, two down", "key Alt Enter Down Down Enter", "1/3"},
      {"Alt+F then an item letter", "key Alt+F d", "1/5"},
      {"letters without regard to case", "key Alt+p v", "2/2"},
      {"a letter on the bar opens its title", "key Alt l R", "3/2"},
      {"the second letter of a title", "key Alt A Enter", "4/1"},
      {"down passes the grey item", "key Alt+F Down Down Down Down Enter", "1/5"},
      {"down skips the separator", "key Alt+F Down Down Down Down Down Enter", "1/7"},
      {"up from the first item wraps", "key Alt+F Up Enter", "1/7"},
      {"right opens the next pull-down", "key Alt+F Right Enter", "2/1"},
      {"left from the first title wraps", "key Alt Left Down Down Enter", "6/2"},
      {"Alt+letter while a menu is open", "key Alt+F Alt+M Down Enter", "5/2"},
      {"Enter on a checked item", "key Alt+P Up Enter", "2/3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    Drive(c.Lines);
    EXPECT_EQ(Choice(), c.Choice);
  }
  // No case here touches a grey item, so no tone is expected.
  EXPECT_TRUE(front_.Tones.empty());
}

TEST_F(MenuBarTest, AccessLetterSharedByItemsMovesBeforeItChooses) {
  // Items 2 and 4 of Help are redefined so both have N as their access letter, while item 3 keeps
  // C.
  tk_.DefineMenuItem(6, 2, ItemState::kEnabled, "Notes", 1);  // N
  tk_.DefineMenuItem(6, 4, ItemState::kEnabled, "News", 1);   // N as well
  // The first n only moves the highlight to item 2, the second moves on to item 4, and Enter
  // chooses; a shared letter does not choose by itself.
  Drive("key Alt+H n n Enter");
  EXPECT_EQ(Choice(), "6/4");
}

TEST_F(MenuBarTest, ChosenItemClosesTheMenuAndGivesTheScreenBack) {
  // The cursor is placed and shown before the menu opens, so the test can see both come back after
  // the choice.
  pc_.Text().Locate(12, 30);
  pc_.Text().SetCursorVisible(true);
  const auto before = Snapshot(pc_.Text());
  Drive("key Alt+H Down Down Enter");
  EXPECT_EQ(Choice(), "6/3");
  // Every cell, the pull-down, its shadow and the bar's highlighted title alike, must match the
  // snapshot taken before Alt+H.
  EXPECT_EQ(Snapshot(pc_.Text()), before);
  EXPECT_TRUE(pc_.Text().CursorVisible());
  EXPECT_EQ(pc_.Text().Row(), 12);
  EXPECT_EQ(pc_.Text().Col(), 30);
}

TEST_F(MenuBarTest, ClosingWithoutChoiceGivesTheScreenBack) {
  struct Case {
    const char* Name;
    std::string Lines;
  };
  // Clicks use screen rows and columns: column 3 is inside Files (2 to 6), columns 10 and 12 are
  // both inside Polarization (9 to 20), and column 70 lies past Help's end at 48.
  const Case cases[] = {
      {"Esc on the bar", "key Alt Esc"},
      {"Esc in a pull-down closes everything", "key Alt+F Right Esc"},
      {"Alt again", "key Alt+F Alt"},
      {"click outside the pull-down", "click 1 3\nclick 15 70"},
      {"click on the open title", "click 1 10\nclick 1 12"},
      {"click on the bar away from titles", "key Alt\nclick 1 70"},
  };
  // One snapshot serves every case, so each case must also leave nothing open for the next.
  const auto before = Snapshot(pc_.Text());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    Drive(c.Lines);
    EXPECT_EQ(Choice(), "none");
    EXPECT_EQ(Snapshot(pc_.Text()), before);
  }
}

TEST_F(MenuBarTest, GreyItemIsRefusedWithABeep) {
  struct Case {
    const char* Name;
    std::string Lines;
  };
  // Item 4 of Files is grey: S is its access letter, three Downs reach it, and it sits on row 6
  // because the frame top is row 2. The trailing Esc closes the pull-down that stays open after
  // the beep; without it Drive would report a menu still waiting.
  const Case cases[] = {
      {"access letter", "key Alt+F s Esc"},
      {"Enter on it", "key Alt+F Down Down Down Enter Esc"},
      {"click on it", "click 1 2\nclick 6 10\nkey Esc"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    // Tones are cleared per case so each refusal must give exactly one beep.
    front_.Tones.clear();
    Drive(c.Lines);
    EXPECT_EQ(Choice(), "none");
    EXPECT_EQ(front_.Tones.size(), 1u);
  }
  // Once enabled, the same letter chooses it.
  tk_.SetMenuItemState(1, 4, ItemState::kEnabled);
  Drive("key Alt+F s");
  EXPECT_EQ(Choice(), "1/4");
}

TEST_F(MenuBarTest, ShortcutKeysChooseEnabledItemsOnly) {
  struct Case {
    const char* Name;
    std::string Lines;
    std::string Choice;
  };
  // Ctrl+X is bound in the fixture as character 24. F5 belongs to grey item 4 and yields no
  // choice; unbound keys and plain letters are ignored with the menus closed.
  const Case cases[] = {
      {"F7", "key F7", "1/1"},
      {"F6", "key F6", "1/5"},
      {"Ctrl+X as the keyboard sends it", "key Ctrl+X", "1/7"},
      {"F5 of a grey item", "key F5", "none"},
      {"an unbound key", "key F2", "none"},
      {"a plain letter", "key x", "none"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    Drive(c.Lines);
    EXPECT_EQ(Choice(), c.Choice);
  }
  // Unlike the grey item's access letter, its shortcut is dropped without a beep.
  EXPECT_TRUE(front_.Tones.empty());
  tk_.SetMenuItemState(1, 4, ItemState::kEnabled);
  Drive("key F5");
  EXPECT_EQ(Choice(), "1/4");
}

TEST_F(MenuBarTest, MouseChoices) {
  struct Case {
    const char* Name;
    std::string Lines;
    std::string Choice;
  };
  // Pull-downs hang below their title with the frame top on row 2 and item 1 on row 3. Plot spans
  // columns 23 to 26, so row 4 column 26 is its item 2. Monitor spans 36 to 42. In Files the
  // separator is row 8 and Exit row 9.
  const Case cases[] = {
      {"title then item", "click 1 24\nclick 4 26", "3/2"},
      {"another title while one is open", "click 1 3\nclick 1 40\nclick 3 40", "5/1"},
      {"the separator cannot be chosen", "click 1 3\nclick 8 10\nkey Esc", "none"},
      {"nor the frame", "click 1 3\nclick 2 10\nkey Esc", "none"},
      {"click after keys", "key Alt Down\nclick 9 4", "1/7"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    Drive(c.Lines);
    EXPECT_EQ(Choice(), c.Choice);
  }
}

TEST_F(MenuBarTest, PullDownShowsMarksSelectionFrameAndShadow) {
  // The poll waits past the last key until the test front end ends it with ProgramExit, leaving
  // the pull-down drawn for inspection.
  Play("key Alt+P");
  RunUntilInputEnds([&] { tk_.PollMenuBar(); });
  const TextScreen& s = pc_.Text();
  // Title highlighted with a blank on each side.
  EXPECT_EQ(TextAt(s, 1, 8, 14), " Polarization ");
  EXPECT_EQ(s.At(1, 8).Back, 0);
  EXPECT_EQ(s.At(1, 9).Fore, 12);  // selected access letter
  EXPECT_EQ(s.At(1, 21).Back, 0);
  // Frame from column 8: mark cell, 10 characters of text, one blank.
  EXPECT_EQ(s.At(2, 8).Ch, 218);
  // The frame is 14 columns wide (frame, mark, the ten letters of Horizontal, a blank, frame), so
  // it runs from column 8 to 21, and from row 2 to 6 for three items.
  EXPECT_EQ(s.At(2, 21).Ch, 191);
  EXPECT_EQ(s.At(6, 8).Ch, 192);
  EXPECT_EQ(s.At(6, 21).Ch, 217);
  EXPECT_EQ(TextAt(s, 3, 9, 12), " Horizontal ");
  EXPECT_EQ(TextAt(s, 4, 9, 12), " Vertical   ");
  EXPECT_EQ(s.At(5, 9).Ch, Toolkit::kCheckMark);
  EXPECT_EQ(TextAt(s, 5, 10, 8), "Combined");
  // First item selected, its access letter in the selected access colour.
  EXPECT_EQ(s.At(3, 11).Back, 0);
  EXPECT_EQ(s.At(3, 10), (Cell{'H', 12, 0}));
  EXPECT_EQ(s.At(4, 10), (Cell{'V', 4, 7}));
  EXPECT_EQ(s.At(4, 11), (Cell{'e', 0, 7}));
  // Shadow: two columns to the right, one row below, characters kept.
  const Cell shadow = s.At(4, 22);
  // Shadow cells keep their character but are recoloured 8 on 0.
  EXPECT_EQ(shadow.Fore, 8);
  EXPECT_EQ(shadow.Back, 0);
  // Row 7 is shadowed from column 10, two right of the frame's left edge, so column 12 is shadowed
  // and column 9 is not; row 2 column 22 shows the shadow starts one row below the frame top.
  EXPECT_EQ(s.At(7, 12).Back, 0);
  EXPECT_EQ(s.At(7, 9).Back, 1);
  EXPECT_EQ(s.At(2, 22).Back, 1);
}

TEST_F(MenuBarTest, FilesPullDownShowsSeparatorGreyItemAndHidesHiddenOnes) {
  // Hiding item 2 removes its row, so the items after it move up one.
  tk_.SetMenuItemState(1, 2, ItemState::kHidden);
  Play("key Alt+F");
  RunUntilInputEnds([&] { tk_.PollMenuBar(); });
  const TextScreen& s = pc_.Text();
  // Items 1, 3, 4, 5, separator, 7 on rows 3..8; frame columns 1 and 28.
  EXPECT_EQ(TextAt(s, 3, 3, 24), "Plot NEC .OUT File    F7");
  EXPECT_EQ(TextAt(s, 4, 3, 24), "Create NEC Input File F8");
  EXPECT_EQ(s.At(5, 3), (Cell{'S', 8, 7}));  // grey: no access colour
  EXPECT_EQ(s.At(7, 1).Ch, 195);
  EXPECT_EQ(s.At(7, 2).Ch, 196);
  EXPECT_EQ(s.At(7, 28).Ch, 180);
  EXPECT_EQ(TextAt(s, 8, 3, 24), "Exit              Ctrl-X");
  EXPECT_EQ(s.At(8, 4).Fore, 4);
  EXPECT_EQ(s.At(9, 1).Ch, 192);
}

TEST_F(MenuBarTest, PullDownNearTheRightEdgeStaysOnScreen) {
  // A seventh title after Help: 45 + 4 + 2 puts Wide at column 51.
  tk_.DefineMenuItem(7, 0, ItemState::kEnabled, "Wide", 1);
  tk_.DefineMenuItem(7, 1, ItemState::kEnabled, std::string(30, 'w'), 1);
  tk_.LayoutMenuBar();
  tk_.DrawMenuBar();
  ASSERT_EQ(tk_.MenuTitleColumn(7), 51);
  Play("key Alt+W");
  RunUntilInputEnds([&] { tk_.PollMenuBar(); });
  // 30 characters + mark + blank inside the frame, shadow in columns 79-80.
  EXPECT_EQ(pc_.Text().At(2, 78).Ch, 191);
  // The frame is 34 columns wide; starting under the title it would run off the screen, so it
  // moves left until its shadow ends at column 80, putting the left edge at 78 − 33 = 45.
  EXPECT_EQ(pc_.Text().At(2, 45).Ch, 218);
  EXPECT_EQ(pc_.Text().At(3, 80).Fore, 8);
}

TEST_F(MenuBarTest, AChoiceIsReturnedOnceAndNotAfterInitMenus) {
  // The x between the two shortcuts is ignored, and each choice comes back once, in order.
  Drive("key F7 x F6");
  ASSERT_EQ(choices_.size(), 2u);
  EXPECT_EQ(choices_[0], (MenuChoice{1, 1}));
  EXPECT_EQ(choices_[1], (MenuChoice{1, 5}));
  choices_.clear();
  // InitMenus clears the menus with their shortcut bindings, so F7 afterwards chooses nothing.
  tk_.InitMenus();
  Drive("key F7");
  EXPECT_EQ(Choice(), "none");
}

// Items carry the program's own commands, of any type; the menu hands back
// the command of the item chosen or highlighted, and its state follows it.
TEST_F(MenuBarTest, ItemsHandBackTheCommandsTheyWereDefinedWith) {
  enum class Pick { kPolar, kRectangular };
  // The title's command is a string and the items' are Pick values, so a lookup by the other type
  // finds nothing.
  tk_.DefineMenuItem(3, 0, ItemState::kEnabled, "Plot", 2, std::string("plot menu"));
  tk_.DefineMenuItem(3, 1, ItemState::kChecked, "Polar", 1, Pick::kPolar);
  tk_.DefineMenuItem(3, 2, ItemState::kEnabled, "Rectangular", 1, Pick::kRectangular);
  tk_.SetShortcutKey(3, 2, ExtendedKey(scan::kF10));
  std::vector<std::optional<Pick>> picks;
  auto drive = [&](const std::string& lines) {
    Play(lines);
    while (Pending()) {
      // Between polls the menus are closed, so nothing is highlighted under either command type.
      if (tk_.HighlightedCommand<Pick>() || tk_.HighlightedCommand<std::string>()) ADD_FAILURE();
      if (const auto pick = tk_.PollMenuCommand<Pick>()) picks.push_back(pick);
    }
  };
  // Alt+L opens Plot by its access letter and Down moves to Rectangular; F10 is Rectangular's
  // shortcut, and F7 chooses item 1/1, which has no command.
  drive("key Alt+L Down Enter");
  drive("key F10");
  drive("key F7");  // an item without a Pick: nothing
  EXPECT_EQ(picks, (std::vector<std::optional<Pick>>{Pick::kRectangular, Pick::kRectangular}));
  // With no input played, the poll returns nullopt, and the int type matches no item anyway.
  EXPECT_EQ(tk_.PollMenuCommand<int>(), std::nullopt);

  // SetCommandState finds items by their command, so checked Polar becomes enabled and Rectangular
  // turns grey.
  tk_.SetCommandState(Pick::kRectangular, ItemState::kGrey);
  tk_.SetCommandState(Pick::kPolar, ItemState::kEnabled);
  EXPECT_EQ(tk_.MenuItemState(3, 2), ItemState::kGrey);
  EXPECT_EQ(tk_.MenuItemState(3, 1), ItemState::kEnabled);
  drive("key F10");
  EXPECT_EQ(picks.size(), 2u) << "a grey item's key chooses nothing";
}

// While the menus are open the key traps see what the highlight stands for.
TEST_F(MenuBarTest, TheHighlightedItemOrTitleTellsItsCommand) {
  // Only the Plot title and Rectangular get string commands; Polar, from the fixture, has none.
  tk_.DefineMenuItem(3, 0, ItemState::kEnabled, "Plot", 2, std::string("plot menu"));
  tk_.DefineMenuItem(3, 2, ItemState::kEnabled, "Rectangular", 1, std::string("rectangular"));
  std::vector<std::string> seen;
  // The first trap runs on F1; the second, for Ctrl+C, does nothing here.
  pc_.SetKeyTraps(
      [&] {
        seen.push_back(tk_.HighlightedCommand<std::string>().value_or("none"));
        EXPECT_FALSE(tk_.HighlightedCommand<int>());
      },
      [] {});
  // F1 is pressed with Polar highlighted, then Rectangular, then after Esc with nothing open.
  Drive("key Alt+L\nkey F1\nkey Down\nkey F1\nkey Esc\nkey F1");
  EXPECT_EQ(seen, (std::vector<std::string>{"none", "rectangular", "none"}));
  // Alt highlights Files and two Rights move the bar's highlight to Plot without opening it, so
  // the title's own command is seen.
  Drive("key Alt Right Right\nkey F1\nkey Esc");
  EXPECT_EQ(seen.back(), "plot menu");
}

}  // namespace
}  // namespace lobemap::testing
