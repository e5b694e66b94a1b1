/*
 * Keeps the 80 x 25 cells in one row-major array at index (row - 1) × 80 + (col - 1), and bumps a
 * generation counter on visible changes so front ends know when to redraw. Console output moves a
 * position that Print, NewLine and Scroll advance within the text window.
 */
#include "platform/pc/text_screen.h"

#include <algorithm>

namespace lobemap {

namespace {
bool Inside(int row, int col) {
  return row >= 1 && row <= TextScreen::kRows && col >= 1 && col <= TextScreen::kCols;
}
}  // namespace

Cell TextScreen::At(int row, int col) const {
  if (!Inside(row, col)) return Cell{};
  return cells_[(row - 1) * kCols + (col - 1)];
}

void TextScreen::Put(int row, int col, std::uint8_t ch, int fore, int back) {
  if (!Inside(row, col)) return;
  const Cell cell{ch, static_cast<std::uint8_t>(fore & 15), static_cast<std::uint8_t>(back & 15)};
  Cell& at = cells_[(row - 1) * kCols + (col - 1)];
  // Rewriting a cell with the same character and colours leaves the generation as it is, so
  // redrawing an unchanged screen causes no repaint.
  if (at == cell) return;
  at = cell;
  ++generation_;
}

void TextScreen::Locate(int row, int col) {
  row = std::clamp(row, 1, kRows);
  col = std::clamp(col, 1, kCols);
  if (row != row_ || col != col_) ++generation_;
  row_ = row;
  col_ = col;
}

void TextScreen::Print(std::string_view text) {
  for (char c : text) {
    // Wrapping happens only before the next character, so text that ends exactly at column 80
    // leaves the position at column 81 until more output or a NewLine.
    if (col_ > kCols) NewLine();
    Put(row_, col_, static_cast<std::uint8_t>(c), fore_, back_);
    ++col_;
  }
  if (!text.empty()) ++generation_;  // the cursor moved
}

void TextScreen::NewLine() {
  col_ = 1;
  if (row_ >= window_bottom_) {
    Scroll();
  } else {
    ++row_;
  }
  ++generation_;  // the cursor moved
}

void TextScreen::Scroll() {
  for (int r = window_top_; r < window_bottom_; ++r)
    for (int c = 1; c <= kCols; ++c) cells_[(r - 1) * kCols + c - 1] = cells_[r * kCols + c - 1];
  for (int c = 1; c <= kCols; ++c)
    cells_[(window_bottom_ - 1) * kCols + c - 1] =
        Cell{' ', static_cast<std::uint8_t>(fore_), static_cast<std::uint8_t>(back_)};
  row_ = window_bottom_;
}

void TextScreen::SetTextWindow(int top, int bottom) {
  window_top_ = std::clamp(top, 1, kRows);
  window_bottom_ = std::clamp(bottom, window_top_, kRows);
  row_ = window_top_;
  col_ = 1;
}

void TextScreen::Clear() {
  ClearRows(1, kRows);
  row_ = 1;
  col_ = 1;
}

void TextScreen::ClearRows(int top, int bottom) {
  for (int r = std::max(top, 1); r <= std::min(bottom, kRows); ++r)
    for (int c = 1; c <= kCols; ++c)
      cells_[(r - 1) * kCols + c - 1] =
          Cell{' ', static_cast<std::uint8_t>(fore_), static_cast<std::uint8_t>(back_)};
  ++generation_;
}

}  // namespace lobemap
