// The input a wait sees: the left button's moves and release only after a
// press made during the wait, Alt alone only where the menu bar asks for it.
#include "toolkit/modal_loop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lobemap {
namespace {

Event Mouse(Event::Kind kind, bool right = false) {
  Event e;
  e.kind = kind;
  e.row = 3;
  e.col = 7;
  e.right = right;
  return e;
}
Event KeyEvent(Key key) {
  Event e;
  e.kind = Event::Kind::Key;
  e.key = key;
  return e;
}

// What the filter passes on, one letter each: K key, P press, D drag,
// R release, T tick, - nothing.
std::string Filtered(ModalFilter filter, const std::vector<Event>& events) {
  std::string out;
  for (const Event& e : events) {
    const auto in = filter.Take(e);
    out += !in                                    ? '-'
           : in->kind == UserInput::Kind::Key     ? 'K'
           : in->kind == UserInput::Kind::Press   ? 'P'
           : in->kind == UserInput::Kind::Drag    ? 'D'
           : in->kind == UserInput::Kind::Release ? 'R'
           : in->kind == UserInput::Kind::Wheel   ? 'W'
                                                  : 'T';
  }
  return out;
}

TEST(ModalFilter, ButtonMovesAndReleaseCountOnlyAfterAPressInTheWait) {
  using K = Event::Kind;
  const Event move = Mouse(K::MouseMove), press = Mouse(K::MousePress),
              release = Mouse(K::MouseRelease), right_press = Mouse(K::MousePress, true),
              right_release = Mouse(K::MouseRelease, true), tick{};
  struct Case {
    const char* name;
    ModalOptions options;
    std::vector<Event> events;
    std::string expected;
  };
  const Case cases[] = {
      {"held from before the wait", {}, {move, release, move}, "---"},
      {"pressed in the wait", {}, {move, press, move, release, move}, "-PDR-"},
      {"right button", {}, {right_press, move, right_release}, "---"},
      {"held over from the menu bar", {.press_held = true}, {move, release, move}, "DR-"},
      {"ticks pass", {}, {tick, press, tick}, "TPT"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Filtered(ModalFilter(c.options), c.events), c.expected) << c.name;
}

TEST(ModalFilter, AltAloneBelongsToTheMenuBarOnly) {
  const std::vector<Event> keys = {KeyEvent(AltAloneKey()), KeyEvent(AltLetterKey('F')),
                                   KeyEvent(CharKey('a'))};
  EXPECT_EQ(Filtered(ModalFilter(), keys), "-KK");
  EXPECT_EQ(Filtered(ModalFilter({.alt_alone = true}), keys), "KKK");
  const auto in = ModalFilter().Take(Mouse(Event::Kind::MousePress));
  ASSERT_TRUE(in);
  EXPECT_EQ(in->row, 3);
  EXPECT_EQ(in->col, 7);
}

TEST(ModalFilter, TheWheelReachesOnlyAWaitThatScrolls) {
  Event up = Mouse(Event::Kind::Wheel);
  up.notches = 1;
  EXPECT_EQ(Filtered(ModalFilter(), {up, KeyEvent(CharKey('a'))}), "-K");
  const auto in = ModalFilter({.wheel = true}).Take(up);
  ASSERT_TRUE(in);
  EXPECT_EQ(in->kind, UserInput::Kind::Wheel);
  EXPECT_EQ(in->notches, 1);
  EXPECT_EQ(in->row, 3);
}

}  // namespace
}  // namespace lobemap
