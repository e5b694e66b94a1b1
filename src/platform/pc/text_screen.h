#pragma once
// The 80 x 25 text screen: code-page-437 cells with a colour attribute, a
// cursor with shape and visibility, and the console-style output the program
// writes with (current position, current colours, a scrolling text window).
#include <array>
#include <cstdint>
#include <string_view>

namespace lobemap {

struct Cell {
  std::uint8_t Ch = ' ';
  std::uint8_t Fore = 7;  // 0..15
  std::uint8_t Back = 0;  // 0..15
  bool operator==(const Cell&) const = default;
};

class TextScreen {
 public:
  static constexpr int kRows = 25;
  static constexpr int kCols = 80;

  TextScreen() { Clear(); }

  // Cells, 1-based. Out-of-range positions read as a blank and ignore writes.
  Cell At(int row, int col) const;
  void Put(int row, int col, std::uint8_t ch, int fore, int back);

  // Current colours and position of console output.
  void SetColors(int fore, int back) {
    fore_ = fore & 15;
    back_ = back & 15;
  }
  int Fore() const { return fore_; }
  int Back() const { return back_; }
  void Locate(int row, int col);
  int Row() const { return row_; }
  int Col() const { return col_; }

  // Writes text at the current position in the current colours, advancing the
  // position; at the end of a row output continues on the next one.
  void Print(std::string_view text);
  // Ends the line: column 1 of the next row, scrolling the text window at its bottom.
  void NewLine();
  // Rows that console output is confined to (scrolling happens inside them).
  void SetTextWindow(int top, int bottom);
  void ResetTextWindow() { SetTextWindow(1, kRows); }

  // Clears the whole screen in the current colours; position to 1,1.
  void Clear();
  // Clears rows top..bottom in the current colours.
  void ClearRows(int top, int bottom);

  // Cursor shape (scan lines of the 8 x 16 cell the hardware draws) and visibility.
  void SetCursorVisible(bool visible) {
    if (visible != cursor_visible_) ++generation_;
    cursor_visible_ = visible;
  }
  bool CursorVisible() const { return cursor_visible_; }
  void SetCursorShape(int start, int end) {
    if (start != cursor_start_ || end != cursor_end_) ++generation_;
    cursor_start_ = start;
    cursor_end_ = end;
  }
  int CursorStart() const { return cursor_start_; }
  int CursorEnd() const { return cursor_end_; }

  // Changes when, and only when, something visible changes (a cell, the cursor
  // position, shape or visibility); front ends redraw on a new value.
  std::uint64_t Generation() const { return generation_; }

 private:
  void Scroll();
  std::array<Cell, kRows * kCols> cells_{};
  int fore_ = 7, back_ = 0;
  int row_ = 1, col_ = 1;
  int window_top_ = 1, window_bottom_ = kRows;
  bool cursor_visible_ = false;
  int cursor_start_ = 6, cursor_end_ = 7;
  std::uint64_t generation_ = 1;
};

}  // namespace lobemap
