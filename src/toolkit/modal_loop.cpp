/*
 * Converts each PC event into the input of one modal wait, or drops it. The pressed_ flag is set
 * on a left press and cleared on its release, so moves and releases pass only between the two.
 */
#include "toolkit/modal_loop.h"

namespace lobemap {

std::optional<UserInput> ModalFilter::Take(const Event& event) {
  UserInput in;
  in.Row = event.Row;
  in.Col = event.Col;
  switch (event.What) {
    case Event::Kind::kTick:
      // Ticks pass through with the default kTick kind and only the position filled in.
      return in;
    case Event::Kind::kKey:
      // A lone Alt is dropped unless the wait claimed it.
      if (!alt_alone_ && event.Pressed.Ch == 0 && event.Pressed.Scan == scan::kAltAlone)
        return std::nullopt;
      in.What = UserInput::Kind::kKey;
      in.Pressed = event.Pressed;
      return in;
    case Event::Kind::kMousePress:
      if (event.Right) return std::nullopt;
      pressed_ = true;
      in.What = UserInput::Kind::kPress;
      return in;
    case Event::Kind::kMouseMove:
      if (!pressed_) return std::nullopt;
      in.What = UserInput::Kind::kDrag;
      return in;
    case Event::Kind::kWheel:
      if (!wheel_) return std::nullopt;
      in.What = UserInput::Kind::kWheel;
      in.Notches = event.Notches;
      return in;
    case Event::Kind::kMouseRelease:
      if (event.Right || !pressed_) return std::nullopt;
      pressed_ = false;
      in.What = UserInput::Kind::kRelease;
      return in;
  }
  return std::nullopt;
}

}  // namespace lobemap
