/*
 * Tests the toolkit's numbered windows on the fixture's busy background. It covers the frame,
 * title and shadow drawn around a given inside area, and the screen and cursor given back on
 * close, even with windows stacked. It also covers printing, rules and inner frames placed by
 * positions inside the window. The nested test closes windows newest first and checks each step
 * against the snapshot taken before that window opened.
 */
#include <string>

#include "toolkit_fixture.h"

namespace lobemap::testing {
namespace {

class WindowTest : public ToolkitTest {
 protected:
  // The change-directory window: inside rows 8..15, columns 20..60.
  void OpenDirectoryWindow(int handle = 1) {
    // The frame lies one cell outside the inside area: rows 7 and 16, columns 19 and 61.
    tk_.OpenWindow(handle, {8, 20, 15, 60}, {}, "Change DIR");
  }
};

TEST_F(WindowTest, FrameSitsAroundTheInsideAreaWithTitleAndShadow) {
  OpenDirectoryWindow();
  const TextScreen& s = pc_.Text();
  EXPECT_EQ(s.At(7, 19).Ch, 218);
  EXPECT_EQ(s.At(7, 61).Ch, 191);
  EXPECT_EQ(s.At(16, 19).Ch, 192);
  EXPECT_EQ(s.At(16, 61).Ch, 217);
  EXPECT_EQ(s.At(12, 19).Ch, 179);
  // The title is centred over the 41 inside columns: (41 − 12) / 2 = 14, so it starts at 20 + 14 =
  // 34.
  EXPECT_EQ(TextAt(s, 7, 34, 12), " Change DIR ");
  // The inside is cleared in the window colours.
  EXPECT_EQ(s.At(8, 20), (Cell{' ', 0, 7}));
  EXPECT_EQ(s.At(15, 60), (Cell{' ', 0, 7}));
  // Shadow: columns 62-63 from row 8, row 17 from column 21; characters kept.
  const Cell under = s.At(10, 62);
  EXPECT_EQ(under.Fore, 8);
  EXPECT_EQ(under.Back, 0);
  EXPECT_NE(under.Ch, ' ');
  EXPECT_EQ(s.At(17, 21).Back, 0);
  EXPECT_EQ(s.At(17, 63).Back, 0);
  EXPECT_EQ(s.At(17, 20).Back, 1);
  // Cells just past the shadow keep background colour 1: above it on row 7, below it on row 18.
  EXPECT_EQ(s.At(7, 62).Back, 1);
  EXPECT_EQ(s.At(18, 30).Back, 1);
}

TEST_F(WindowTest, DoubleBorderAndNoBorder) {
  tk_.OpenWindow(1, {5, 10, 6, 20}, {.Frame = Border::kDouble});
  EXPECT_EQ(pc_.Text().At(4, 9).Ch, 201);
  EXPECT_EQ(pc_.Text().At(7, 21).Ch, 188);
  tk_.OpenWindow(2, {12, 10, 13, 20}, {.Frame = Border::kNone});
  // With no border, the ring where the frame would be is still cleared in the window colours.
  EXPECT_EQ(pc_.Text().At(11, 9), (Cell{' ', 0, 7}));
}

TEST_F(WindowTest, ClosingGivesBackScreenAndCursorEvenWhenNested) {
  TextScreen& s = pc_.Text();
  s.Locate(3, 4);
  s.SetCursorVisible(true);
  const auto original = Snapshot(s);
  OpenDirectoryWindow(1);
  tk_.PrintInWindow(PrintMode::kLeft, "first window");
  const auto with_first = Snapshot(s);
  // The second window overlaps the first and the background.
  tk_.OpenWindow(2, {12, 40, 20, 75}, {15, 4, 14, 4, 15, Border::kDouble}, "Two");
  tk_.PrintInWindow(PrintMode::kCentred, "second");
  s.Locate(20, 50);
  s.SetCursorVisible(false);
  // The cursor is moved and hidden while window 2 is open; closing window 1 restores the cursor as
  // it was when window 1 opened.
  tk_.CloseWindow(2);
  EXPECT_EQ(Snapshot(s), with_first);
  tk_.CloseWindow(1);
  EXPECT_EQ(Snapshot(s), original);
  EXPECT_EQ(s.Row(), 3);
  EXPECT_EQ(s.Col(), 4);
  EXPECT_TRUE(s.CursorVisible());
  // Closing again, or a handle never opened, changes nothing.
  tk_.CloseWindow(1);
  tk_.CloseWindow(5);
  EXPECT_EQ(Snapshot(s), original);
}

TEST_F(WindowTest, ReopeningAnOpenHandleRestoresFirst) {
  const auto original = Snapshot(pc_.Text());
  OpenDirectoryWindow(1);
  // Reopening handle 1 first gives back the screen under the directory window, so one close
  // returns the original.
  tk_.OpenWindow(1, {3, 3, 4, 10});
  tk_.CloseWindow(1);
  EXPECT_EQ(Snapshot(pc_.Text()), original);
}

TEST_F(WindowTest, PrintRuleAndFrameUseWindowPositions) {
  OpenDirectoryWindow();
  const TextScreen& s = pc_.Text();
  tk_.SetWindowCursor(2, 4);
  tk_.PrintInWindow(PrintMode::kCentred, "Enter Comment Lines:");  // 20 characters centred in 41
  // (41 − 20) / 2 = 10, so the text starts at column 20 + 10 = 30 on window row 2, screen row 9;
  // centring ignores the column 4 given.
  EXPECT_EQ(TextAt(s, 9, 30, 20), "Enter Comment Lines:");
  EXPECT_EQ(s.At(9, 29).Ch, ' ');
  tk_.PrintInWindow(PrintMode::kLeft, "next row");  // continues at column 1 of the next row
  EXPECT_EQ(TextAt(s, 10, 20, 8), "next row");
  tk_.SetWindowCursor(6, 35);
  // Window row 6, column 35 is screen row 13, column 54, and only the seven cells up to column 60
  // fit.
  tk_.PrintInWindow(PrintMode::kLeft, "cut at the edge");
  EXPECT_EQ(TextAt(s, 13, 54, 7), "cut at ");
  EXPECT_EQ(s.At(13, 61).Ch, 179);  // the frame is not overwritten
  // Window row 7 is screen row 14, and the rule spans from frame column 19 to 61.
  tk_.DrawWindowRule(7);
  EXPECT_EQ(s.At(14, 19).Ch, 195);
  EXPECT_EQ(s.At(14, 40).Ch, 196);
  EXPECT_EQ(s.At(14, 61).Ch, 180);
  // The arguments are window rows and columns of the corners: rows 3 and 5 map to 10 and 12,
  // columns 4 and 38 to 23 and 57.
  tk_.DrawWindowFrame(3, 4, 5, 38);
  EXPECT_EQ(s.At(10, 23).Ch, 218);
  EXPECT_EQ(s.At(10, 57).Ch, 191);
  EXPECT_EQ(s.At(11, 23).Ch, 179);
  EXPECT_EQ(s.At(12, 57).Ch, 217);
}

TEST_F(WindowTest, PrintingWithoutAWindowIsRefused) {
  EXPECT_THROW(tk_.PrintInWindow(PrintMode::kLeft, "x"), std::logic_error);
  // Handle 11 is outside what OpenWindow accepts.
  EXPECT_THROW(tk_.OpenWindow(11, {5, 5, 6, 6}), std::out_of_range);
}

}  // namespace
}  // namespace lobemap::testing
