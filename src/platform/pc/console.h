#pragma once
// What a long command-line job needs from the console it runs on: whether
// progress can be shown, and Ctrl+C (or a TERM or HUP) turned into something
// it can wait for, so that it can clean up before it ends.
#include <memory>

namespace lobemap {

bool StandardErrorIsTerminal();

class InterruptCatcher {
 public:
  // From here on INT, TERM and HUP are held for Fd() instead of ending the
  // process (those not ignored: an ignored one stays ignored); the destructor
  // gives them back their previous handling.
  InterruptCatcher();
  ~InterruptCatcher();
  InterruptCatcher(const InterruptCatcher&) = delete;
  InterruptCatcher& operator=(const InterruptCatcher&) = delete;

  // Readable once one of them has arrived; -1 when they could not be held.
  int Fd() const;
  // Whether one has arrived (taking it).
  bool Caught();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace lobemap
