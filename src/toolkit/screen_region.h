#pragma once
// A saved rectangle of the text screen together with the text cursor, put
// back when a window, pull-down or box closes; and the drawing helpers the
// toolkit's boxes are made of (code-page-437 line characters).
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/pc/text_screen.h"

namespace lobemap {

// The text cursor: position, shape and visibility.
struct CursorState {
  int Row = 1, Col = 1;
  bool Visible = false;
  int Start = 6, End = 7;
  static CursorState Of(const TextScreen& screen);
  void Restore(TextScreen& screen) const;
};

class ScreenRegion {
 public:
  ScreenRegion() = default;
  // Saves rows top..bottom, columns left..right, cut to the screen.
  ScreenRegion(const TextScreen& screen, int top, int left, int bottom, int right);
  // Puts the saved cells and the cursor back; a default-made region does nothing.
  void Restore(TextScreen& screen) const;

 private:
  bool saved_ = false;
  int top_ = 0, left_ = 0, bottom_ = -1, right_ = -1;
  std::vector<Cell> cells_;
  CursorState cursor_;
};

// The line a box or a window is framed with, numbered as the program numbers them.
enum class Border : int { kNone = 0, kSingle = 1, kDouble = 2 };

// Frame on rows top..bottom, columns left..right (the corners included).
void DrawBox(TextScreen& screen, int top, int left, int bottom, int right, Border line, int fore,
             int back);
// A horizontal line on `row` from column left to right whose ends join a
// frame of the given kind (the end cells become T pieces).
void DrawJoinedRule(TextScreen& screen, int row, int left, int right, Border frame, int fore,
                    int back);
void FillBox(TextScreen& screen, int top, int left, int bottom, int right, int fore, int back);
// Writes text from (row, col), at most max_cells characters (negative: no limit).
void PutText(TextScreen& screen, int row, int col, std::string_view text, int fore, int back,
             int max_cells = -1);
// Darkens the cells two columns to the right of a frame and one row below it
// (dark grey on black, the characters kept).
void CastShadow(TextScreen& screen, int top, int left, int bottom, int right);

// The area a framed box with a shadow covers: frame rows/columns given.
inline ScreenRegion SaveBoxArea(const TextScreen& screen, int top, int left, int bottom,
                                int right) {
  return ScreenRegion(screen, top, left, bottom + 1, right + 2);
}

}  // namespace lobemap
