/*
 * Tells a front end whether to redraw by comparing a byte snapshot of what the PC shows with the
 * one kept from the last call that saw a change. The first call always reports a change because
 * the stored mode starts at -1.
 */
#include "platform/pc/shown_screen.h"

#include "platform/pc/pc.h"

namespace lobemap {

bool ShownScreen::Unchanged(const Pc& pc) {
  std::vector<std::uint8_t> now;
  if (pc.ScreenMode() == 0) {
    const TextScreen& text = pc.Text();
    now.reserve(TextScreen::kRows * TextScreen::kCols * 3 + 8);
    for (int row = 1; row <= TextScreen::kRows; ++row)
      for (int col = 1; col <= TextScreen::kCols; ++col) {
        const Cell c = text.At(row, col);
        now.insert(now.end(), {c.Ch, c.Fore, c.Back});
      }
    const bool cursor = text.CursorVisible();
    const bool pointer = pc.MouseVisible() && pc.HasMouse();
    const MouseState mouse = pc.Mouse();
    // Hidden cursor or pointer fields are stored as zero, so showing or hiding either one counts
    // as a change; rows and columns fit in a byte.
    for (int v : {cursor ? text.Row() : 0, cursor ? text.Col() : 0, cursor ? text.CursorStart() : 0,
                  cursor ? text.CursorEnd() : 0, pointer ? mouse.Row : 0, pointer ? mouse.Col : 0})
      now.push_back(static_cast<std::uint8_t>(v));
  } else {
    now = pc.Graphics().Pixels();
  }
  if (pc.ScreenMode() == mode_ && now == look_) return true;
  mode_ = pc.ScreenMode();
  look_ = std::move(now);
  return false;
}

}  // namespace lobemap
