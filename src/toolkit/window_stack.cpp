// Framed windows that give back the screen under them, and printing in them.
#include <algorithm>
#include <stdexcept>
#include <string>

#include "toolkit/toolkit.h"

namespace lobemap {

Toolkit::Toolkit(Pc& pc) : pc_(pc) {}

// Resets every window, button and field to its default-built value and empties the stacking order.
// It puts back no saved screen, so whatever was drawn stays on the display.
void Toolkit::InitWindows() {
  windows_ = {};
  buttons_ = {};
  fields_ = {};
  window_order_.clear();
}

// Handles run from 1 to kWindows and index windows_ directly, so slot 0 is never handed out.
// Handle 0 or kWindows + 1 throws std::out_of_range.
Toolkit::Window& Toolkit::WindowAt(int handle) {
  if (handle < 1 || handle > kWindows) throw std::out_of_range("window handle");
  return windows_[static_cast<std::size_t>(handle)];
}

// The current window is the last handle left in window_order_, which is the most recently opened
// window that is still open.
Toolkit::Window& Toolkit::Current() {
  if (window_order_.empty()) throw std::logic_error("no window is open");
  return windows_[static_cast<std::size_t>(window_order_.back())];
}

void Toolkit::OpenWindow(int handle, Area area, const WindowStyle& style, std::string_view title) {
  Window& w = WindowAt(handle);
  // Reopening an open handle closes it first. That puts its old screen back before the new area is
  // saved, and it keeps the handle from appearing twice in window_order_.
  if (w.Open) CloseWindow(handle);
  TextScreen& screen = pc_.Text();
  w = Window{};
  w.Open = true;
  w.Top = area.Top;
  w.Left = area.Left;
  // A reversed area is clamped to one row or column rather than rejected. For example, Top 5 with
  // Bottom 3 gives Bottom 5.
  w.Bottom = std::max(area.Bottom, area.Top);
  w.Right = std::max(area.Right, area.Left);
  w.TextFore = style.TextFore;
  w.TextBack = style.TextBack;
  w.Fore = style.Fore;
  w.Back = style.Back;
  w.Highlight = style.Highlight;
  w.Frame = style.Frame;
  const int fore = style.Fore, back = style.Back;
  // The frame sits one cell outside the area on every side. The saved, filled and boxed rectangle
  // is this larger one.
  const int ft = w.Top - 1, fl = w.Left - 1, fb = w.Bottom + 1, fr = w.Right + 1;
  w.Saved = SaveBoxArea(screen, ft, fl, fb, fr);
  FillBox(screen, ft, fl, fb, fr, fore, back);
  DrawBox(screen, ft, fl, fb, fr, w.Frame, fore, back);
  if (!title.empty()) {
    const std::string shown = " " + std::string(title) + " ";
    // The title is clipped to the frame's inner width and centred in it. For example, Left 10 and
    // Right 29 give a width of 20, so a 7-character shown title starts at column 10 + (20 - 7) / 2
    // = 16.
    const int width = fr - fl - 1;
    const int len = std::min(static_cast<int>(shown.size()), width);
    PutText(screen, ft, fl + 1 + (width - len) / 2, shown, fore, back, len);
  }
  CastShadow(screen, ft, fl, fb, fr);
  window_order_.push_back(handle);
}

void Toolkit::CloseWindow(int handle) {
  Window& w = WindowAt(handle);
  // Closing a handle that is not open does nothing. Otherwise the window's buttons and fields are
  // cleared first, so none stays open pointing at a freed window.
  if (!w.Open) return;
  for (auto& b : buttons_)
    if (b.Open && b.Window == handle) b = Button{};
  for (auto& f : fields_)
    if (f.Open && f.Window == handle) f = Field{};
  w.Saved.Restore(pc_.Text());
  w = Window{};
  // The erase-remove drops the handle wherever it sits, so closing a window that is not on top
  // leaves the current window unchanged.
  window_order_.erase(std::remove(window_order_.begin(), window_order_.end(), handle),
                      window_order_.end());
}

void Toolkit::SetWindowCursor(int row, int col) {
  Window& w = Current();
  w.PrintRow = row;
  w.PrintCol = col;
}

void Toolkit::PrintInWindow(PrintMode mode, std::string_view text) {
  Window& w = Current();
  // PrintRow and PrintCol are 1-based inside the window. For example, Top 5 and PrintRow 3 print
  // on screen row 7.
  const int row = w.Top + w.PrintRow - 1;
  const int width = w.Right - w.Left + 1;
  if (row >= w.Top && row <= w.Bottom) {
    if (mode == PrintMode::kCentred) {
      const int len = std::min(static_cast<int>(text.size()), width);
      PutText(pc_.Text(), row, w.Left + (width - len) / 2, text, w.TextFore, w.TextBack, len);
    } else if (w.PrintCol >= 1 && w.PrintCol <= width) {
      const int col = w.Left + w.PrintCol - 1;
      // The length limit clips the text at the window's right edge. Centred text is clipped to the
      // whole width instead.
      PutText(pc_.Text(), row, col, text, w.TextFore, w.TextBack, w.Right - col + 1);
    }
  }
  // The cursor moves to the next row and column 1 even when nothing was printed, so rows beyond
  // Bottom are skipped without error.
  ++w.PrintRow;
  w.PrintCol = 1;
}

void Toolkit::DrawWindowRule(int row) {
  Window& w = Current();
  // The rule runs from column Left - 1 to Right + 1, onto the frame itself, so it can join the
  // frame's sides.
  DrawJoinedRule(pc_.Text(), w.Top + row - 1, w.Left - 1, w.Right + 1, w.Frame, w.Fore, w.Back);
}

void Toolkit::DrawWindowFrame(int top, int left, int bottom, int right) {
  // The corners are 1-based and relative to the window's top-left cell. The box is always
  // single-lined, whatever frame the window has.
  Window& w = Current();
  DrawBox(pc_.Text(), w.Top + top - 1, w.Left + left - 1, w.Top + bottom - 1, w.Left + right - 1,
          Border::kSingle, w.Fore, w.Back);
}

}  // namespace lobemap
