// Framed windows that give back the screen under them, and printing in them.
#include <algorithm>
#include <stdexcept>
#include <string>

#include "toolkit/toolkit.h"

namespace lobemap {

Toolkit::Toolkit(Pc& pc) : pc_(pc) {}

void Toolkit::InitWindows() {
  windows_ = {};
  buttons_ = {};
  fields_ = {};
  window_order_.clear();
}

Toolkit::Window& Toolkit::WindowAt(int handle) {
  if (handle < 1 || handle > kWindows) throw std::out_of_range("window handle");
  return windows_[static_cast<std::size_t>(handle)];
}

Toolkit::Window& Toolkit::Current() {
  if (window_order_.empty()) throw std::logic_error("no window is open");
  return windows_[static_cast<std::size_t>(window_order_.back())];
}

void Toolkit::OpenWindow(int handle, Area area, const WindowStyle& style, std::string_view title) {
  Window& w = WindowAt(handle);
  if (w.open) CloseWindow(handle);
  TextScreen& screen = pc_.Text();
  w = Window{};
  w.open = true;
  w.top = area.top;
  w.left = area.left;
  w.bottom = std::max(area.bottom, area.top);
  w.right = std::max(area.right, area.left);
  w.text_fore = style.text_fore;
  w.text_back = style.text_back;
  w.fore = style.fore;
  w.back = style.back;
  w.highlight = style.highlight;
  w.border = style.border;
  const int fore = style.fore, back = style.back;
  const int ft = w.top - 1, fl = w.left - 1, fb = w.bottom + 1, fr = w.right + 1;
  w.saved = SaveBoxArea(screen, ft, fl, fb, fr);
  FillBox(screen, ft, fl, fb, fr, fore, back);
  DrawBox(screen, ft, fl, fb, fr, w.border, fore, back);
  if (!title.empty()) {
    const std::string shown = " " + std::string(title) + " ";
    const int width = fr - fl - 1;
    const int len = std::min(static_cast<int>(shown.size()), width);
    PutText(screen, ft, fl + 1 + (width - len) / 2, shown, fore, back, len);
  }
  CastShadow(screen, ft, fl, fb, fr);
  window_order_.push_back(handle);
}

void Toolkit::CloseWindow(int handle) {
  Window& w = WindowAt(handle);
  if (!w.open) return;
  for (auto& b : buttons_)
    if (b.open && b.window == handle) b = Button{};
  for (auto& f : fields_)
    if (f.open && f.window == handle) f = Field{};
  w.saved.Restore(pc_.Text());
  w = Window{};
  window_order_.erase(std::remove(window_order_.begin(), window_order_.end(), handle),
                      window_order_.end());
}

void Toolkit::SetWindowCursor(int row, int col) {
  Window& w = Current();
  w.print_row = row;
  w.print_col = col;
}

void Toolkit::PrintInWindow(PrintMode mode, std::string_view text) {
  Window& w = Current();
  const int row = w.top + w.print_row - 1;
  const int width = w.right - w.left + 1;
  if (row >= w.top && row <= w.bottom) {
    if (mode == PrintMode::kCentred) {
      const int len = std::min(static_cast<int>(text.size()), width);
      PutText(pc_.Text(), row, w.left + (width - len) / 2, text, w.text_fore, w.text_back, len);
    } else if (w.print_col >= 1 && w.print_col <= width) {
      const int col = w.left + w.print_col - 1;
      PutText(pc_.Text(), row, col, text, w.text_fore, w.text_back, w.right - col + 1);
    }
  }
  ++w.print_row;
  w.print_col = 1;
}

void Toolkit::DrawWindowRule(int row) {
  Window& w = Current();
  DrawJoinedRule(pc_.Text(), w.top + row - 1, w.left - 1, w.right + 1, w.border, w.fore, w.back);
}

void Toolkit::DrawWindowFrame(int top, int left, int bottom, int right) {
  Window& w = Current();
  DrawBox(pc_.Text(), w.top + top - 1, w.left + left - 1, w.top + bottom - 1, w.left + right - 1,
          Border::kSingle, w.fore, w.back);
}

}  // namespace lobemap
