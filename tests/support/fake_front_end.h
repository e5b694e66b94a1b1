#pragma once
// A front end for unit tests: input is queued by the test beforehand, time is
// virtual, tones are recorded. When the queue is empty and the program waits,
// it throws ProgramExit so a test can never hang.
#include <deque>
#include <string>
#include <vector>

#include "platform/front_end.h"
#include "platform/pc.h"
#include "support/printers.h"

namespace lobemap::testing {

struct ToneRecord {
  double hz;
  double seconds;
};

class FakeFrontEnd : public FrontEnd {
 public:
  void QueueKey(Key key) { events_.push_back(InputEvent{InputEvent::Kind::Key, key, 0, 0, false}); }
  void QueueText(const std::string& text) {
    for (char c : text) QueueKey(CharKey(static_cast<unsigned char>(c)));
  }
  // A left click on text cell (row, col), 1-based.
  void QueueClick(int row, int col, bool right = false) {
    const int x = (col - 1) * 8 + 4, y = (row - 1) * 16 + 8;
    events_.push_back(InputEvent{InputEvent::Kind::MouseMove, {}, x, y, false});
    events_.push_back(InputEvent{InputEvent::Kind::MouseDown, {}, x, y, right});
    events_.push_back(InputEvent{InputEvent::Kind::MouseUp, {}, x, y, right});
  }

  // The pointer moves to text cell (row, col) and the wheel turns (above 0 up).
  void QueueWheel(int row, int col, int notches) {
    events_.push_back(
        InputEvent{InputEvent::Kind::MouseMove, {}, (col - 1) * 8 + 4, (row - 1) * 16 + 8, false});
    InputEvent wheel{InputEvent::Kind::Wheel, {}, 0, 0, false};
    wheel.notches = notches;
    events_.push_back(wheel);
  }

  void Present(const Pc&) override { ++presents; }
  void WaitInput(Pc& pc, double timeout) override {
    if (events_.empty()) {
      if (++idle_polls > 1000) throw ProgramExit{99};
      now_ += timeout;
      return;
    }
    idle_polls = 0;
    InputEvent e = events_.front();
    events_.pop_front();
    pc.Deliver(e);
  }
  void Pause(Pc&, double seconds) override { now_ += seconds; }
  double Clock() override { return now_; }
  std::int64_t WallTime() override { return 1700000000; }
  void Tone(double hz, double seconds) override {
    tones.push_back({hz, seconds});
    now_ += seconds;
  }
  bool Pending() const { return !events_.empty(); }

  std::vector<ToneRecord> tones;
  int presents = 0;
  int idle_polls = 0;

 private:
  std::deque<InputEvent> events_;
  double now_ = 1000.0;
};

// The text of row `row` (1-based) of the text screen, as stored bytes.
inline std::string RowText(const TextScreen& screen, int row) {
  std::string s;
  for (int c = 1; c <= TextScreen::kCols; ++c) s += static_cast<char>(screen.At(row, c).ch);
  return s;
}

}  // namespace lobemap::testing
