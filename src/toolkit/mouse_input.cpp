// Input for the modal loops: keys, and the left mouse button as presses,
// drags and releases.
#include "toolkit/toolkit.h"

namespace lobemap {

std::optional<Toolkit::Input> Toolkit::PollButton() {
  const MouseState m = pc_.PollMouse();
  if (m.left) {
    const bool was_down = mouse_was_down_;
    const bool moved = m.row != mouse_row_ || m.col != mouse_col_;
    mouse_was_down_ = true;
    mouse_row_ = m.row;
    mouse_col_ = m.col;
    // The PC reports a press that was already let go as down once, so a
    // button that seems still down but sits on another cell has either been
    // dragged there or released and pressed again; the loops that care
    // about the difference (the menus) take it as a drag.
    if (!was_down) return Input{std::nullopt, true, false, false, m.row, m.col};
    if (moved) return Input{std::nullopt, false, true, false, m.row, m.col};
    return std::nullopt;
  }
  if (mouse_was_down_) {
    mouse_was_down_ = false;
    return Input{std::nullopt, false, false, true, m.row, m.col};
  }
  return std::nullopt;
}

Toolkit::Input Toolkit::NextInput(bool with_drag) {
  auto wanted = [with_drag](std::optional<Input>& in) {
    if (!in) return false;
    if (with_drag) return true;
    if (in->drag) {
      in->drag = false;
      in->click = true;
    }
    return in->click;
  };
  for (;;) {
    if (auto key = pc_.ReadKey()) return Input{key, false, false, false, 0, 0};
    std::optional<Input> in = PollButton();
    if (wanted(in)) return *in;
    // Look at the mouse again straight after the wait, while the pointer is
    // still where the button went down.
    pc_.Idle();
    in = PollButton();
    if (wanted(in)) return *in;
  }
}

}  // namespace lobemap
