#include <string>
#include <vector>

#include "toolkit_fixture.h"

namespace lobemap::testing {
namespace {

// The change-directory dialog: a boxed edit field on window row 4 (screen
// row 11, from column 24) and the default button "OK" on window row 8
// (screen row 15, columns 36..39).
class DialogTest : public ToolkitTest {
 protected:
  void OpenDialog(const std::string& text = "C:\\NEC", int width = 23, int max_length = 22) {
    tk_.OpenWindow(1, {8, 20, 15, 60}, {}, "Change DIR");
    tk_.SetWindowCursor(2, 1);
    tk_.PrintInWindow(PrintMode::kCentred, "Enter new drive/directory specs.:");
    tk_.DrawWindowFrame(3, 4, 5, 38);
    tk_.OpenEditField(1, text, 4, 5, 0, 0, width, max_length);
    tk_.DrawWindowRule(7);
    tk_.OpenButton(1, ButtonState::kDefault, "OK", 8, 17);
  }
};

TEST_F(DialogTest, KeysEndTheDialogWithTheirEvents) {
  struct Case {
    const char* Name;
    std::string Keys;
    int Button, Field;  // focus
    DialogEvent Event;
    std::string Text;
  };
  const Case cases[] = {
      {"Enter in the field", "key Enter", 0, 1, DialogEvent::kEnterPressed, "C:\\NEC"},
      {"Enter on the button", "key Enter", 1, 0, DialogEvent::kEnterPressed, "C:\\NEC"},
      {"Tab", "key Tab", 0, 1, DialogEvent::kTabPressed, "C:\\NEC"},
      {"Shift+Tab", "key ShiftTab", 1, 0, DialogEvent::kShiftTabPressed, "C:\\NEC"},
      {"Esc", "key Esc", 0, 1, DialogEvent::kEscPressed, "C:\\NEC"},
      {"Space on the button", "key Space", 1, 0, DialogEvent::kSpacePressed, "C:\\NEC"},
      {"Space in the field is typed", "key Space Enter", 0, 1, DialogEvent::kEnterPressed,
       "C:\\NEC "},
      {"typing on the button is ignored", "key a Enter", 1, 0, DialogEvent::kEnterPressed,
       "C:\\NEC"},
      {"editing keys", "key \\ X Backspace Home Del End Y Enter", 0, 1, DialogEvent::kEnterPressed,
       ":\\NEC\\Y"},
      {"left, right and overwrite", "key Left Left Right Ins x Enter", 0, 1,
       DialogEvent::kEnterPressed, "C:\\NEx"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    OpenDialog();
    Play(c.Keys);
    EXPECT_EQ(tk_.RunDialog(c.Button, c.Field).Event, c.Event);
    EXPECT_EQ(tk_.EditFieldText(1), c.Text);
    EXPECT_FALSE(Pending());
    tk_.CloseWindow(1);
  }
}

TEST_F(DialogTest, ClicksOnButtonAndField) {
  OpenDialog();
  Play("click 12 30");  // inside the window, on nothing
  Play("click 15 38");
  const DialogResult button = tk_.RunDialog(0, 1);
  EXPECT_EQ(button.Event, DialogEvent::kButtonClicked);
  EXPECT_EQ(button.Button, 1);

  // A click in the field puts the cursor where it was clicked.
  Play("click 11 26");
  const DialogResult field = tk_.RunDialog(1, 0);
  EXPECT_EQ(field.Event, DialogEvent::kFieldClicked);
  EXPECT_EQ(field.Field, 1);
  Play("key Z Enter");
  tk_.RunDialog(0, 1);
  EXPECT_EQ(tk_.EditFieldText(1), "C:Z\\NEC");
}

TEST_F(DialogTest, FocusIsShownOnFieldOrButton) {
  OpenDialog();
  const TextScreen& s = pc_.Text();
  EXPECT_EQ(TextAt(s, 11, 24, 7), "C:\\NEC ");
  EXPECT_EQ(TextAt(s, 15, 36, 4), "<OK>");
  RunUntilInputEnds([&] { tk_.RunDialog(0, 1); });
  // Field focused: text cursor after the text, the default button bright.
  EXPECT_TRUE(s.CursorVisible());
  EXPECT_EQ(s.Row(), 11);
  EXPECT_EQ(s.Col(), 30);
  EXPECT_EQ(s.At(15, 37), (Cell{'O', 15, 7}));
  RunUntilInputEnds([&] { tk_.RunDialog(1, 0); });
  EXPECT_FALSE(s.CursorVisible());
  EXPECT_EQ(s.At(15, 37), (Cell{'O', 15, 0}));
}

TEST_F(DialogTest, FieldKeepsItsMaximumLength) {
  OpenDialog("");
  Play("type " + std::string(25, 'd'));
  Play("key Enter");
  tk_.RunDialog(0, 1);
  EXPECT_EQ(tk_.EditFieldText(1), std::string(22, 'd'));
  EXPECT_EQ(front_.Tones.size(), 3u);
}

TEST_F(DialogTest, LongTextScrollsInsideTheVisibleWidth) {
  OpenDialog("", 33, 50);
  std::string typed;
  for (int i = 0; i < 40; ++i) typed += static_cast<char>('A' + i % 26);
  Play("type " + typed);
  RunUntilInputEnds([&] { tk_.RunDialog(0, 1); });
  const TextScreen& s = pc_.Text();
  // 33 cells from column 24: the last 32 characters and the cursor cell.
  EXPECT_EQ(TextAt(s, 11, 24, 33), typed.substr(8) + " ");
  EXPECT_EQ(s.At(11, 57).Ch, 179);  // the box around the field is intact
  EXPECT_EQ(s.Col(), 24 + 32);
  EXPECT_EQ(tk_.EditFieldText(1), typed);
}

// Pins how the dialog's edit field edits, key by key, where the answer field
// of the shell behaves otherwise: a text as long as typed, the cursor after
// it at the start and never beyond its end, a full text that refuses more,
// Backspace that removes in overwrite mode too, and cells that scroll.
TEST_F(DialogTest, FieldAsShownWhileEditing) {
  struct Case {
    const char* Name;
    std::string Keys;
    std::string Text;
    std::string Cells;  // the 5 cells from column 24
    int CursorCol;
    int Beeps;
  };
  const Case cases[] = {
      {"the cursor starts after the text", "", "AB", "AB   ", 26, 0},
      {"typing adds to the text", "key X", "ABX", "ABX  ", 27, 0},
      {"the cells scroll with the cursor", "type CDEFG", "ABCDEFG", "DEFG ", 28, 0},
      {"a full text refuses more", "type CDEFGHI", "ABCDEFGH", "EFGH ", 28, 1},
      {"insert in a full text is refused", "type CDEFGH\nkey Home X", "ABCDEFGH", "ABCDE", 24, 1},
      {"overwrite in a full text replaces", "type CDEFGH\nkey Home Ins X", "XBCDEFGH", "XBCDE", 25,
       0},
      {"overwrite after the text adds", "key Ins X", "ABX", "ABX  ", 27, 0},
      {"Backspace in overwrite removes", "key Left Ins Backspace", "B", "B    ", 24, 0},
      {"Backspace brings hidden text back", "type CDEFG\nkey Backspace", "ABCDEF", "CDEF ", 28, 0},
      {"Right stops after the text", "key Right Right", "AB", "AB   ", 26, 0},
      {"End goes after trailing blanks", "key Space Home End", "AB ", "AB   ", 27, 0},
      {"Del after the text changes nothing", "key Del", "AB", "AB   ", 26, 0},
      {"Home shows the start again", "type CDEFG\nkey Home", "ABCDEFG", "ABCDE", 24, 0},
      {"other keys mean nothing", "key Up PgDn F2 Ctrl+X Alt+X X", "ABX", "ABX  ", 27, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    OpenDialog("AB", 5, 8);
    const int beeps = front_.Beeps();
    if (!c.Keys.empty()) Play(c.Keys);
    RunUntilInputEnds([&] { tk_.RunDialog(0, 1); });
    const TextScreen& shown = front_.LastScreen();
    EXPECT_EQ(tk_.EditFieldText(1), c.Text);
    EXPECT_EQ(TextAt(shown, 11, 24, 5), c.Cells);
    EXPECT_EQ(shown.Row(), 11);
    EXPECT_EQ(shown.Col(), c.CursorCol);
    EXPECT_EQ(front_.Beeps() - beeps, c.Beeps);
    // Ins leaves the cursor's shape alone.
    EXPECT_EQ(shown.CursorStart(), 6);
    EXPECT_EQ(shown.CursorEnd(), 7);
    tk_.CloseWindow(1);
  }
}

TEST_F(DialogTest, ClosingTheWindowClosesItsFields) {
  OpenDialog();
  tk_.CloseWindow(1);
  EXPECT_EQ(tk_.EditFieldText(1), "");
}

}  // namespace
}  // namespace lobemap::testing
