#pragma once
namespace lobemap {

// Something going on outside the program (the NEC engine) that a front end
// can wait for besides the user's input.
class OutsideWork {
 public:
  virtual ~OutsideWork() = default;
  // Waits at most `seconds` of real time (kUntilInput: no limit), or until
  // `interrupt_fd` (when not -1) becomes readable; true once the work is done.
  virtual bool WaitDone(double seconds, int interrupt_fd) = 0;
};

}  // namespace lobemap
