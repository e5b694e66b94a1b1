#pragma once
// The one way the program waits for the user: the PC's events, filtered into
// what a dialog, list, prompt, plot or menu reacts to, handed to the wait
// until it has its answer.
#include <optional>
#include <utility>

#include "platform/pc/keys.h"
#include "platform/pc/pc.h"

namespace lobemap {

// Input as a modal wait sees it.
struct UserInput {
  enum class Kind { kKey, kPress, kDrag, kRelease, kWheel, kTick };
  Kind What = Kind::kTick;
  Key Pressed;           // Kind::Key
  int Row = 0, Col = 0;  // the left button's text cell (graphics modes: its 8 x 8 cell)
  int Notches = 0;       // Kind::Wheel: above 0 turned up
};

struct ModalOptions {
  // Alt pressed on its own belongs to the menu bar; everywhere else it does nothing.
  bool AltAlone = false;
  // The left button went down in the wait that handed over to this one (a
  // press on a menu title): its moves and its release belong to this wait.
  bool PressHeld = false;
  // The wait scrolls with the mouse wheel; other waits never see it turn.
  bool Wheel = false;
};

// Turns the PC's events into the input of one wait. Only the left button
// counts, and its moves and its release only while a press made during the
// wait is held: a button already down when the wait began never acts on it.
class ModalFilter {
 public:
  explicit ModalFilter(ModalOptions options = {})
      : alt_alone_(options.AltAlone), pressed_(options.PressHeld), wheel_(options.Wheel) {}
  std::optional<UserInput> Take(const Event& event);

 private:
  bool alt_alone_;
  bool pressed_;
  bool wheel_;
};

// Hands each piece of input that `next_event` brings to `handle` until it
// returns a result (a std::optional with a value), which RunModalOn returns.
template <typename NextEvent, typename Handle>
auto RunModalOn(NextEvent&& next_event, Handle&& handle, ModalOptions options = {}) {
  ModalFilter filter(options);
  for (;;) {
    if (const std::optional<UserInput> in = filter.Take(next_event())) {
      if (auto result = handle(*in)) return *result;
    }
  }
}

// The same with the PC's events: the wait of a dialog, list, prompt or plot.
template <typename Handle>
auto RunModal(Pc& pc, Handle&& handle, ModalOptions options = {}) {
  return RunModalOn([&pc] { return pc.NextEvent(); }, std::forward<Handle>(handle), options);
}

}  // namespace lobemap
