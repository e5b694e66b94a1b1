// The input a wait sees: the left button's moves and release only after a
// press made during the wait, Alt alone only where the menu bar asks for it.
#include "toolkit/modal_loop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lobemap {
namespace {

// Every mouse event sits at row 3, column 7, so the tests can check the position is carried into
// the filtered input.
Event Mouse(Event::Kind kind, bool right = false) {
  Event e;
  e.What = kind;
  e.Row = 3;
  e.Col = 7;
  e.Right = right;
  return e;
}
Event KeyEvent(Key key) {
  Event e;
  e.What = Event::Kind::kKey;
  e.Pressed = key;
  return e;
}

// What the filter passes on, one letter each: K key, P press, D drag,
// R release, T tick, - nothing.
std::string Filtered(ModalFilter filter, const std::vector<Event>& events) {
  std::string out;
  for (const Event& e : events) {
    // The filter is taken by value, so each call starts from a fresh filter and a press seen in
    // one call does not carry into the next.
    const auto in = filter.Take(e);
    out += !in                                     ? '-'
           : in->What == UserInput::Kind::kKey     ? 'K'
           : in->What == UserInput::Kind::kPress   ? 'P'
           : in->What == UserInput::Kind::kDrag    ? 'D'
           : in->What == UserInput::Kind::kRelease ? 'R'
           : in->What == UserInput::Kind::kWheel   ? 'W'
                                                   : 'T';
  }
  return out;
}

TEST(ModalFilter, ButtonMovesAndReleaseCountOnlyAfterAPressInTheWait) {
  using K = Event::Kind;
  const Event move = Mouse(K::kMouseMove), press = Mouse(K::kMousePress),
              release = Mouse(K::kMouseRelease), right_press = Mouse(K::kMousePress, true),
              right_release = Mouse(K::kMouseRelease, true), tick{};
  struct Case {
    const char* Name;
    ModalOptions Options;
    std::vector<Event> Events;
    std::string Expected;
  };
  // A move or release counts only after a left press this filter has seen, or from the start with
  // PressHeld. After the release the button counts as free again, so the last move is dropped.
  // Right-button events are dropped here. A default Event is expected to come out as a tick.
  const Case cases[] = {
      {"held from before the wait", {}, {move, release, move}, "---"},
      {"pressed in the wait", {}, {move, press, move, release, move}, "-PDR-"},
      {"right button", {}, {right_press, move, right_release}, "---"},
      {"held over from the menu bar", {.PressHeld = true}, {move, release, move}, "DR-"},
      {"ticks pass", {}, {tick, press, tick}, "TPT"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Filtered(ModalFilter(c.Options), c.Events), c.Expected) << c.Name;
}

TEST(ModalFilter, AltAloneBelongsToTheMenuBarOnly) {
  const std::vector<Event> keys = {KeyEvent(AltAloneKey()), KeyEvent(AltLetterKey('F')),
                                   KeyEvent(CharKey('a'))};
  // Alt alone passes only with AltAlone set, while Alt+letter and plain characters pass either
  // way.
  EXPECT_EQ(Filtered(ModalFilter(), keys), "-KK");
  EXPECT_EQ(Filtered(ModalFilter({.AltAlone = true}), keys), "KKK");
  const auto in = ModalFilter().Take(Mouse(Event::Kind::kMousePress));
  ASSERT_TRUE(in);
  EXPECT_EQ(in->Row, 3);
  EXPECT_EQ(in->Col, 7);
}

TEST(ModalFilter, TheWheelReachesOnlyAWaitThatScrolls) {
  Event up = Mouse(Event::Kind::kWheel);
  up.Notches = 1;
  // Without Wheel set the notch is dropped; with it, the notch count and position come through.
  EXPECT_EQ(Filtered(ModalFilter(), {up, KeyEvent(CharKey('a'))}), "-K");
  const auto in = ModalFilter({.Wheel = true}).Take(up);
  ASSERT_TRUE(in);
  EXPECT_EQ(in->What, UserInput::Kind::kWheel);
  EXPECT_EQ(in->Notches, 1);
  EXPECT_EQ(in->Row, 3);
}

}  // namespace
}  // namespace lobemap
