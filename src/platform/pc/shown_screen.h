#pragma once
// What a front end showed last, so that it draws only real changes: the
// program rewrites unchanged screens often (every poll of the menu, for one),
// and drawing only changes keeps an idle program idle.
#include <cstdint>
#include <vector>

namespace lobemap {

class Pc;

class ShownScreen {
 public:
  // Whether the PC's screen looks as it did at the last call; remembers it if not.
  bool Unchanged(const Pc& pc);

 private:
  // The mode, and the text cells with cursor and pointer (text mode) or the
  // pixels (graphics).
  int mode_ = -1;
  std::vector<std::uint8_t> look_;
};

}  // namespace lobemap
