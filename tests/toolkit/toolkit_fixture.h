#pragma once
// Shared set-up of the toolkit tests: a toolkit on a headless PC, screen
// snapshots, and the program's own menu bar as a realistic fixture.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/pc/pc.h"
#include "support/test_pc.h"
#include "toolkit/toolkit.h"

namespace lobemap::testing {

inline std::vector<Cell> Snapshot(const TextScreen& screen) {
  std::vector<Cell> cells;
  for (int r = 1; r <= TextScreen::kRows; ++r)
    for (int c = 1; c <= TextScreen::kCols; ++c) cells.push_back(screen.At(r, c));
  return cells;
}

// Text of `len` cells of a row from column `col`.
inline std::string TextAt(const TextScreen& screen, int row, int col, int len) {
  return RowText(screen, row)
      .substr(static_cast<std::size_t>(col - 1), static_cast<std::size_t>(len));
}

class ToolkitTest : public ::testing::Test {
 protected:
  ToolkitTest() {
    // A busy background, so that anything not given back shows.
    TextScreen& s = pc_.Text();
    for (int r = 1; r <= TextScreen::kRows; ++r)
      for (int c = 1; c <= TextScreen::kCols; ++c)
        s.Put(r, c, static_cast<std::uint8_t>('a' + (r * 7 + c) % 26), 15, 1);
  }

  // The program's menu bar (colour scheme), with "Save Plot Data" grey.
  void DefineProgramMenus() {
    tk_.InitMenus();
    tk_.SetShortcutKey(1, 1, ExtendedKey(scan::kF7));
    tk_.SetShortcutKey(1, 2, ExtendedKey(scan::kF3));
    tk_.SetShortcutKey(1, 3, ExtendedKey(scan::kF8));
    tk_.SetShortcutKey(1, 4, ExtendedKey(scan::kF5));
    tk_.SetShortcutKey(1, 5, ExtendedKey(scan::kF6));
    tk_.SetShortcutKey(1, 7, CharKey(24));
    tk_.DefineMenuItem(1, 0, ItemState::kEnabled, "Files", 1);
    tk_.DefineMenuItem(1, 1, ItemState::kEnabled, "Plot NEC .OUT File    F7", 11);
    tk_.DefineMenuItem(1, 2, ItemState::kEnabled, "Plot NEC Overlays     F3", 6);
    tk_.DefineMenuItem(1, 3, ItemState::kEnabled, "Create NEC Input File F8", 1);
    tk_.DefineMenuItem(1, 4, ItemState::kGrey, "Save Plot Data        F5", 1);
    tk_.DefineMenuItem(1, 5, ItemState::kEnabled, "Change Directory      F6", 8);
    tk_.DefineMenuItem(1, 6, ItemState::kEnabled, "-", 0);
    tk_.DefineMenuItem(1, 7, ItemState::kEnabled, "Exit              Ctrl-X", 2);
    tk_.DefineMenuItem(2, 0, ItemState::kEnabled, "Polarization", 1);
    tk_.DefineMenuItem(2, 1, ItemState::kEnabled, "Horizontal", 1);
    tk_.DefineMenuItem(2, 2, ItemState::kEnabled, "Vertical", 1);
    tk_.DefineMenuItem(2, 3, ItemState::kChecked, "Combined", 1);
    tk_.DefineMenuItem(3, 0, ItemState::kEnabled, "Plot", 2);
    tk_.DefineMenuItem(3, 1, ItemState::kChecked, "Polar", 1);
    tk_.DefineMenuItem(3, 2, ItemState::kEnabled, "Rectangular", 1);
    tk_.DefineMenuItem(4, 0, ItemState::kEnabled, "Plane", 3);
    tk_.DefineMenuItem(4, 1, ItemState::kChecked, "E-Plane", 1);
    tk_.DefineMenuItem(4, 2, ItemState::kEnabled, "H-Plane", 1);
    tk_.DefineMenuItem(5, 0, ItemState::kEnabled, "Monitor", 1);
    tk_.DefineMenuItem(5, 1, ItemState::kChecked, "Color", 1);
    tk_.DefineMenuItem(5, 2, ItemState::kEnabled, "Monochrome", 1);
    tk_.DefineMenuItem(6, 0, ItemState::kEnabled, "Help", 1);
    tk_.DefineMenuItem(6, 1, ItemState::kEnabled, "About LOBEMAP", 1);
    tk_.DefineMenuItem(6, 2, ItemState::kEnabled, "NEC .OUT Files", 1);
    tk_.DefineMenuItem(6, 3, ItemState::kEnabled, "Creating .NEC Files", 1);
    tk_.DefineMenuItem(6, 4, ItemState::kEnabled, "Plotting Overlays", 1);
    tk_.DefineMenuItem(6, 5, ItemState::kEnabled, "Saving Plots", 1);
    tk_.SetMenuColors(0, 7, 4, 8, 15, 0, 12);
    tk_.LayoutMenuBar();
    tk_.DrawMenuBar();
  }

  // Runs `action` on the lines played; the test front end ends it with
  // ProgramExit once they are used up while something still waits.
  template <typename F>
  void RunUntilInputEnds(F action) {
    EXPECT_THROW(action(), ProgramExit);
  }

  void Play(std::string_view lines) { test_pc_.Play(lines); }
  bool Pending() const { return test_pc_.Pending(); }

  TestPc test_pc_;
  TestFrontEnd& front_ = test_pc_.Front;
  Pc& pc_ = test_pc_.Machine;
  Toolkit tk_{pc_};
};

}  // namespace lobemap::testing
