#pragma once
// What a front end does for the emulated PC: shows its screen, hands it the
// user's input, keeps time and plays tones. The window front end and the
// headless (scripted) front end implement it; the program never knows which.
#include <cstdint>
#include <limits>

#include "platform/pc/keys.h"
#include "platform/pc/outside_work.h"

namespace lobemap {

class Pc;

// A wait without a timeout: only input (or the work waited for) ends it.
inline constexpr double kUntilInput = std::numeric_limits<double>::infinity();

struct InputEvent {
  enum class Kind { kKey, kMouseMove, kMouseDown, kMouseUp, kWheel };
  Kind What = Kind::kKey;
  Key Pressed;         // Kind::Key
  int X = 0, Y = 0;    // mouse events but Wheel: pixel of the screen shown (text mode: 640 x 400)
  bool Right = false;  // MouseDown / MouseUp: the right button instead of the left
  int Notches = 0;     // Wheel, where the pointer is: above 0 away from the user (up)
};

class FrontEnd {
 public:
  virtual ~FrontEnd() = default;
  // Shows the PC's current screen (called only when it changed).
  virtual void Present(const Pc& pc) = 0;
  // Waits at most `timeout` seconds (kUntilInput: no limit) for input;
  // passes whatever arrived to pc.Deliver(). Returns at once when input is
  // already there.
  virtual void WaitInput(Pc& pc, double timeout) = 0;
  // The same while the program waits for `work` too: the end of the work
  // ends the wait as input does, and a front end on a virtual clock lets its
  // pauses wait for the work in real time.
  virtual void WaitInputDuring(Pc& pc, double timeout, OutsideWork& work) {
    static_cast<void>(work);
    WaitInput(pc, timeout);
  }
  // Lets `seconds` pass (the program's pauses), still passing input on.
  virtual void Pause(Pc& pc, double seconds) = 0;
  // Seconds of a monotonic clock.
  virtual double Clock() = 0;
  // Seconds since 1970 of the wall clock (before SOURCE_DATE_EPOCH is applied).
  virtual std::int64_t WallTime() = 0;
  // A square-wave tone; returns after it has sounded.
  virtual void Tone(double hz, double seconds) = 0;
  // Whether a mouse is present.
  virtual bool HasMouse() const { return true; }
};

}  // namespace lobemap
