#include "toolkit/modal_loop.h"

namespace lobemap {

std::optional<UserInput> ModalFilter::Take(const Event& event) {
  UserInput in;
  in.row = event.row;
  in.col = event.col;
  switch (event.kind) {
    case Event::Kind::Tick:
      return in;
    case Event::Kind::Key:
      if (!alt_alone_ && event.key.ch == 0 && event.key.scan == scan::kAltAlone)
        return std::nullopt;
      in.kind = UserInput::Kind::Key;
      in.key = event.key;
      return in;
    case Event::Kind::MousePress:
      if (event.right) return std::nullopt;
      pressed_ = true;
      in.kind = UserInput::Kind::Press;
      return in;
    case Event::Kind::MouseMove:
      if (!pressed_) return std::nullopt;
      in.kind = UserInput::Kind::Drag;
      return in;
    case Event::Kind::Wheel:
      if (!wheel_) return std::nullopt;
      in.kind = UserInput::Kind::Wheel;
      in.notches = event.notches;
      return in;
    case Event::Kind::MouseRelease:
      if (event.right || !pressed_) return std::nullopt;
      pressed_ = false;
      in.kind = UserInput::Kind::Release;
      return in;
  }
  return std::nullopt;
}

}  // namespace lobemap
