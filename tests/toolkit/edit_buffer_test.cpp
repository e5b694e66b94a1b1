/*
 * Tests EditBuffer on its own, with no screen. Each buffer is built from a start text, a maximum
 * length and a number of visible cells. The tests apply edits through its methods and check the
 * text, the cursor index, the visible cells and the cursor's cell. They also check what EditKey
 * reports, which tells a caller whether the key edited and which cells to redraw.
 */
#include "toolkit/edit_buffer.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace lobemap {
namespace {

TEST(EditBufferTest, Editing) {
  struct Case {
    const char* Name;
    std::string Start;
    std::function<void(EditBuffer&)> Edit;
    std::string Text;
    int Cursor;
  };
  // Each character goes through Type, one at a time, as keystrokes would.
  auto type = [](EditBuffer& b, const std::string& s) {
    for (char c : s) b.Type(c);
  };
  const Case cases[] = {
      {"typing appends at the end", "C:\\", [&](EditBuffer& b) { type(b, "NEC"); }, "C:\\NEC", 6},
      {"typing inserts at the cursor", "ace",
       [&](EditBuffer& b) {
         b.Home();
         b.Right();
         type(b, "b");
       },
       "abce", 2},
      {"overwrite mode replaces", "abc",
       [&](EditBuffer& b) {
         b.Home();
         b.ToggleInsert();
         type(b, "XYZW");
       },
       "XYZW", 4},
      {"backspace removes before the cursor", "abc",
       [](EditBuffer& b) {
         b.Left();
         b.Backspace();
       },
       "ac", 1},
      {"backspace at the start does nothing", "abc",
       [](EditBuffer& b) {
         b.Home();
         b.Backspace();
       },
       "abc", 0},
      {"del removes at the cursor", "abc",
       [](EditBuffer& b) {
         b.Home();
         b.Delete();
       },
       "bc", 0},
      {"del at the end does nothing", "abc", [](EditBuffer& b) { b.Delete(); }, "abc", 3},
      {"left and right stop at the ends", "ab",
       [](EditBuffer& b) {
         b.Right();
         b.Home();
         b.Left();
       },
       "ab", 0},
      {"end after home", "abc",
       [](EditBuffer& b) {
         b.Home();
         b.End();
       },
       "abc", 3},
      {"no room beyond the maximum", "12345678",
       [&](EditBuffer& b) {
         b.Home();
         type(b, "xy");
       },
       "x12345678", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    // A maximum of 9 characters in 20 cells, so no case scrolls. Only the last case reaches the
    // maximum, where 'y' is refused once 'x' makes nine.
    EditBuffer b(c.Start, 9, 20);
    c.Edit(b);
    EXPECT_EQ(b.Text(), c.Text);
    EXPECT_EQ(b.Cursor(), c.Cursor);
  }
}

TEST(EditBufferTest, TextLongerThanTheFieldScrolls) {
  // A maximum of 10 characters in 4 cells. The cell after the text is kept for the cursor, so
  // after seven characters only "efg" and the cursor cell show.
  EditBuffer b("", 10, 4);
  for (char c : std::string("abcdefg")) EXPECT_TRUE(b.Type(c));
  EXPECT_EQ(b.Shown(), "efg ");
  EXPECT_EQ(b.CursorCell(), 3);
  b.Home();
  EXPECT_EQ(b.Shown(), "abcd");
  EXPECT_EQ(b.CursorCell(), 0);
  b.End();
  EXPECT_EQ(b.Shown(), "efg ");
  for (char c : std::string("hij")) EXPECT_TRUE(b.Type(c));
  // An eleventh character is refused, and Type reports it with false.
  EXPECT_FALSE(b.Type('k'));
  EXPECT_EQ(b.Text(), "abcdefghij");
  EXPECT_EQ(b.Shown(), "hij ");
  // PointAt takes a visible cell. With "hij" shown from text index 7, cell 1 is index 8.
  b.PointAt(1);
  EXPECT_EQ(b.Cursor(), 8);
  EXPECT_EQ(b.CursorCell(), 1);
}

TEST(EditBufferTest, InitialTextIsCutToTheMaximum) {
  // The 28-character start text is cut to 22, and the cursor stands after it.
  EditBuffer b("C:\\A\\VERY\\LONG\\DIRECTORY\\NAME", 22, 23);
  EXPECT_EQ(b.Text(), "C:\\A\\VERY\\LONG\\DIRECTO");
  EXPECT_EQ(b.Cursor(), 22);
}

// What a key reports to the one drawing the field: whether it edits, and
// from which visible cell the field must be drawn again.
TEST(EditBufferTest, KeysReportWhatTheyChanged) {
  struct Case {
    const char* Name;
    std::string Start;
    Key Pressed;
    EditEffect::Kind What;
    int ChangedFrom;
    bool ModeChanged;
  };
  const Case cases[] = {
      {"a character from where it went", "ab", CharKey('c'), EditEffect::Kind::kEdited, 2, false},
      {"a character that scrolls: all", "abc", CharKey('d'), EditEffect::Kind::kEdited, 0, false},
      {"Backspace from the cursor", "ab", CharKey(kBackspace), EditEffect::Kind::kEdited, 1, false},
      {"Del from the cursor", "ab", ExtendedKey(scan::kDel), EditEffect::Kind::kEdited, 2, false},
      {"a move changes no cell", "ab", ExtendedKey(scan::kLeft), EditEffect::Kind::kEdited, -1,
       false},
      {"Ins changes the mode", "ab", ExtendedKey(scan::kIns), EditEffect::Kind::kEdited, -1, true},
      {"a character not allowed", "ab", CharKey('x'), EditEffect::Kind::kRefused, -1, false},
      {"Enter is no editing key", "ab", CharKey(kEnter), EditEffect::Kind::kNotEditing, -1, false},
      {"nor is Up", "ab", ExtendedKey(scan::kUp), EditEffect::Kind::kNotEditing, -1, false},
      {"nor is character 255", "ab", CharKey(255), EditEffect::Kind::kNotEditing, -1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    // Only "abcd" may be typed, in 4 cells. Adding 'd' to "abc" makes four characters plus the
    // cursor cell, so the view scrolls and must be redrawn from cell 0. A ChangedFrom of -1 means
    // no cell needs drawing.
    EditBuffer b(c.Start, 10, 4, {.Allowed = "abcd"});
    const EditEffect effect = b.EditKey(c.Pressed);
    EXPECT_EQ(effect.What, c.What);
    EXPECT_EQ(effect.ChangedFrom, c.ChangedFrom);
    EXPECT_EQ(effect.ModeChanged, c.ModeChanged);
  }
}

}  // namespace
}  // namespace lobemap
