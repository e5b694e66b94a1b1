// The text screen: console output with wrapping and a scrolling text window,
// and a change count that moves only when something visible changed (the
// window redraws on it, so a false change costs CPU while idle).
#include "platform/pc/text_screen.h"

#include <gtest/gtest.h>

namespace lobemap {
namespace {

TEST(TextScreen, ChangeCountMovesOnlyOnVisibleChanges) {
  TextScreen t;
  t.Put(3, 4, 'A', 15, 1);
  t.SetCursorVisible(false);
  t.SetCursorShape(6, 6);
  t.Locate(5, 5);
  const auto before = t.Generation();
  t.Put(3, 4, 'A', 15, 1);
  t.SetCursorVisible(false);
  t.SetCursorShape(6, 6);
  t.Locate(5, 5);
  t.Put(0, 4, 'B', 15, 1);  // off the screen
  EXPECT_EQ(t.Generation(), before);
  for (auto change :
       {+[](TextScreen& s) { s.Put(3, 4, 'B', 15, 1); },
        +[](TextScreen& s) { s.Put(3, 4, 'A', 14, 1); },
        +[](TextScreen& s) { s.SetCursorVisible(true); },
        +[](TextScreen& s) { s.SetCursorShape(4, 7); }, +[](TextScreen& s) { s.Locate(6, 5); }}) {
    const auto g = t.Generation();
    change(t);
    EXPECT_NE(t.Generation(), g);
  }
}

TEST(TextScreen, OutputWrapsAndScrollsInsideItsWindow) {
  TextScreen t;
  t.SetColors(15, 1);
  t.Put(1, 1, 'M', 0, 7);
  t.Put(24, 1, 'S', 0, 7);
  t.SetTextWindow(2, 23);
  t.Locate(23, 79);
  t.Print("abc");  // "ab" ends row 23, "c" wraps and scrolls the window
  EXPECT_EQ(t.At(23, 1).Ch, 'c');
  EXPECT_EQ(t.At(22, 79).Ch, 'a');
  EXPECT_EQ(t.At(22, 80).Ch, 'b');
  EXPECT_EQ(t.At(1, 1).Ch, 'M') << "rows outside the window stay";
  EXPECT_EQ(t.At(24, 1).Ch, 'S');
  EXPECT_EQ(t.At(23, 2), (Cell{' ', 15, 1})) << "the new row in the current colours";
}

}  // namespace
}  // namespace lobemap
