/*
 * Saves and restores rectangles of the text screen along with the cursor, and draws frames, rules,
 * fills, text and shadows cell by cell through TextScreen::Put. A ScreenRegion clamps its
 * rectangle to the screen when made and stores the cells row by row. Restore therefore walks the
 * same clamped bounds in the same order to index cells_. The line helpers pick their characters
 * from one of two line sets chosen by the Border value.
 */
#include "toolkit/screen_region.h"

#include <algorithm>

namespace lobemap {

namespace {
struct LineSet {
  std::uint8_t TopLeft, TopRight, BottomLeft, BottomRight, Horizontal, Vertical, JoinLeft,
      JoinRight;
};
constexpr LineSet kSingle{218, 191, 192, 217, 196, 179, 195, 180};
constexpr LineSet kDouble{201, 187, 200, 188, 205, 186, 199, 182};  // joins take a single rule
constexpr std::uint8_t kSingleHorizontal = 196;
}  // namespace

CursorState CursorState::Of(const TextScreen& screen) {
  return CursorState{screen.Row(), screen.Col(), screen.CursorVisible(), screen.CursorStart(),
                     screen.CursorEnd()};
}

void CursorState::Restore(TextScreen& screen) const {
  screen.Locate(Row, Col);
  screen.SetCursorShape(Start, End);
  screen.SetCursorVisible(Visible);
}

ScreenRegion::ScreenRegion(const TextScreen& screen, int top, int left, int bottom, int right)
    : saved_(true),
      top_(std::max(top, 1)),
      left_(std::max(left, 1)),
      bottom_(std::min(bottom, TextScreen::kRows)),
      right_(std::min(right, TextScreen::kCols)),
      cursor_(CursorState::Of(screen)) {
  for (int r = top_; r <= bottom_; ++r)
    for (int c = left_; c <= right_; ++c) cells_.push_back(screen.At(r, c));
}

void ScreenRegion::Restore(TextScreen& screen) const {
  if (!saved_) return;
  std::size_t i = 0;
  for (int r = top_; r <= bottom_; ++r)
    for (int c = left_; c <= right_; ++c, ++i)
      screen.Put(r, c, cells_[i].Ch, cells_[i].Fore, cells_[i].Back);
  // The cursor goes back last, to where it was when the region was saved.
  cursor_.Restore(screen);
}

void DrawBox(TextScreen& screen, int top, int left, int bottom, int right, Border line, int fore,
             int back) {
  // Edges are drawn before corners, so the four corner cells always end up with corner pieces.
  if (line == Border::kNone || bottom < top || right < left) return;
  const LineSet& s = line == Border::kDouble ? kDouble : kSingle;
  for (int c = left + 1; c < right; ++c) {
    screen.Put(top, c, s.Horizontal, fore, back);
    screen.Put(bottom, c, s.Horizontal, fore, back);
  }
  for (int r = top + 1; r < bottom; ++r) {
    screen.Put(r, left, s.Vertical, fore, back);
    screen.Put(r, right, s.Vertical, fore, back);
  }
  screen.Put(top, left, s.TopLeft, fore, back);
  screen.Put(top, right, s.TopRight, fore, back);
  screen.Put(bottom, left, s.BottomLeft, fore, back);
  screen.Put(bottom, right, s.BottomRight, fore, back);
}

void DrawJoinedRule(TextScreen& screen, int row, int left, int right, Border frame, int fore,
                    int back) {
  for (int c = left + 1; c < right; ++c) screen.Put(row, c, kSingleHorizontal, fore, back);
  // Without a frame the rule runs plain to both ends instead of joining.
  if (frame == Border::kNone) {
    screen.Put(row, left, kSingleHorizontal, fore, back);
    screen.Put(row, right, kSingleHorizontal, fore, back);
    return;
  }
  const LineSet& s = frame == Border::kDouble ? kDouble : kSingle;
  screen.Put(row, left, s.JoinLeft, fore, back);
  screen.Put(row, right, s.JoinRight, fore, back);
}

void FillBox(TextScreen& screen, int top, int left, int bottom, int right, int fore, int back) {
  for (int r = top; r <= bottom; ++r)
    for (int c = left; c <= right; ++c) screen.Put(r, c, ' ', fore, back);
}

void PutText(TextScreen& screen, int row, int col, std::string_view text, int fore, int back,
             int max_cells) {
  // Only a non-negative limit cuts: a limit of 3 writes "Cha" of "Chart". Each character goes out
  // as an unsigned byte, so codes above 127 keep their value.
  if (max_cells >= 0 && static_cast<int>(text.size()) > max_cells) text = text.substr(0, max_cells);
  for (char ch : text) screen.Put(row, col++, static_cast<std::uint8_t>(ch), fore, back);
}

void CastShadow(TextScreen& screen, int top, int left, int bottom, int right) {
  auto darken = [&screen](int r, int c) {
    // Cells off the screen are skipped, so a box at the right or bottom edge casts only part of
    // its shadow.
    if (r < 1 || r > TextScreen::kRows || c < 1 || c > TextScreen::kCols) return;
    screen.Put(r, c, screen.At(r, c).Ch, 8, 0);
  };
  // For a frame on rows 2..6 and columns 10..30, columns 31 and 32 are darkened on rows 3..7, and
  // row 7 from column 12 to 30.
  for (int r = top + 1; r <= bottom + 1; ++r) {
    darken(r, right + 1);
    darken(r, right + 2);
  }
  for (int c = left + 2; c <= right; ++c) darken(bottom + 1, c);
}

}  // namespace lobemap
