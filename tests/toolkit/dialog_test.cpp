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

TEST_F(DialogTest, ClosingTheWindowClosesItsFields) {
  OpenDialog();
  tk_.CloseWindow(1);
  EXPECT_EQ(tk_.EditFieldText(1), "");
}

}  // namespace
}  // namespace lobemap::testing
