/*
 * Keeps the state of a Pc around its front end: the screen mode and the text or graphics surface
 * it selects, mouse position and limits, timers, tones and hard copies. Deliver fills an event
 * queue and TakeEvent drains it. F1 and Ctrl+C never enter the queue; they set flags that
 * PollTraps turns into calls of the registered handlers around each wait, delay step or tone.
 * Presenting is lazy: a fingerprint of generations and mouse state is compared with the last one
 * presented.
 */
#include "platform/pc/pc.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <stdexcept>
#include <string_view>

#include "platform/pc/screen_image.h"
#include "platform/png/png_file.h"

namespace lobemap {

namespace {
// A delay looks at the key traps this often.
constexpr double kTrapInterval = 0.1;

bool IsTextMode(int mode) { return mode == 0; }
}  // namespace

Pc::Pc(FrontEnd& front_end, Files files, AdapterType adapter_type,
       std::optional<std::int64_t> fixed_time)
    : front_end_(front_end),
      files_(std::move(files)),
      adapter_(adapter_type),
      fixed_time_(fixed_time),
      timer_origin_wall_(front_end.WallTime()),
      timer_origin_clock_(front_end.Clock()) {}

// With keep, text mode leaves the text screen as it is, and graphics keeps the canvas only when
// the mode is unchanged. The mode generation is raised either way, so the screen counts as
// changed.
void Pc::SetScreenMode(int mode, bool keep) {
  if (IsTextMode(mode)) {
    if (!keep) {
      text_.SetColors(7, 0);
      text_.ResetTextWindow();
      text_.Clear();
    }
  } else if (!keep || canvas_.Mode() != mode) {
    canvas_ = Canvas(mode);  // throws for an unknown mode
  }
  mode_ = mode;
  ++mode_generation_;
}

std::uint64_t Pc::Generation() const {
  // The multiplier keeps the mode count apart from the surface count, so a mode switch changes the
  // result even when the two surfaces' generations happen to match.
  return mode_generation_ * 1000003u +
         (IsTextMode(mode_) ? text_.Generation() : canvas_.Generation());
}

void Pc::PresentIfChanged() {
  // The mouse cell and visibility are part of the fingerprint, so a pointer move or a show/hide
  // causes a present even when no pixel changed.
  const std::uint64_t g = Generation() * 31 + static_cast<std::uint64_t>(mouse_shown_ > 0) * 7 +
                          static_cast<std::uint64_t>(mouse_.Row * 97 + mouse_.Col);
  if (g != presented_) {
    presented_ = g;
    front_end_.Present(*this);
  }
}

Event Pc::NextEvent() { return TakeEvent(nullptr, kUntilInput); }

Event Pc::NextEventDuring(OutsideWork& work, double seconds) { return TakeEvent(&work, seconds); }

Event Pc::TakeEvent(OutsideWork* work, double seconds) {
  // Traps are polled before and after the wait, so a break or help request that arrives during the
  // wait is handled before an event is returned.
  PollTraps();
  if (events_.empty()) {
    PresentIfChanged();
    if (work != nullptr) {
      front_end_.WaitInputDuring(*this, seconds, *work);
    } else {
      front_end_.WaitInput(*this, seconds);
    }
    PollTraps();
  }
  // A wait that timed out with nothing queued yields a default Event.
  if (events_.empty()) return Event{};
  const Event e = events_.front();
  events_.pop_front();
  if (e.What == Event::Kind::kKey) shift_ = e.Pressed.Shift;
  return e;
}

void Pc::MovePointer(int x, int y) {
  x = std::clamp(x, 0, 639);
  y = std::clamp(y, 0, IsTextMode(mode_) ? 399 : canvas_.Height() - 1);
  if (IsTextMode(mode_)) {
    // Text cells are 8 x 16 pixels, numbered from 1, with X and Y reported in 8-unit steps. For
    // example, pixel (100, 50) gives row 4, column 13, X 96, Y 24.
    mouse_.Row = std::clamp(y / 16 + 1, limit_top_, limit_bottom_);
    mouse_.Col = std::clamp(x / 8 + 1, limit_left_, limit_right_);
    mouse_.X = (mouse_.Col - 1) * 8;
    mouse_.Y = (mouse_.Row - 1) * 8;
  } else {
    mouse_.X = x;
    mouse_.Y = y;
    mouse_.Row = y / 8 + 1;
    mouse_.Col = x / 8 + 1;
  }
}

void Pc::Deliver(const InputEvent& event) {
  Event e;
  switch (event.What) {
    case InputEvent::Kind::kKey: {
      const Key& k = event.Pressed;
      // F1 with at most Shift held asks for help; Ctrl with the C scan code breaks, whatever the
      // character code.
      if (k.Ch == 0 && k.Scan == scan::kF1 && (k.Shift & (kShiftCtrl | kShiftAlt)) == 0) {
        help_pending_ = true;
      } else if ((k.Shift & kShiftCtrl) && k.Scan == scan::kC) {
        break_pending_ = true;
      } else {
        e.What = Event::Kind::kKey;
        e.Pressed = k;
        events_.push_back(e);
      }
      return;
    }
    case InputEvent::Kind::kMouseMove:
    case InputEvent::Kind::kMouseDown:
    case InputEvent::Kind::kMouseUp: {
      if (!HasMouse()) return;
      const MouseState before = mouse_;
      MovePointer(event.X, event.Y);
      e.Row = mouse_.Row;
      e.Col = mouse_.Col;
      e.X = mouse_.X;
      e.Y = mouse_.Y;
      e.Right = event.Right;
      if (event.What == InputEvent::Kind::kMouseMove) {
        // A move that lands on the same position after clamping is dropped.
        if (mouse_.X == before.X && mouse_.Y == before.Y) return;
        e.What = Event::Kind::kMouseMove;
        // Only where the pointer is now matters: a run of moves is one move.
        if (!events_.empty() && events_.back().What == Event::Kind::kMouseMove) events_.pop_back();
      } else {
        const bool down = event.What == InputEvent::Kind::kMouseDown;
        (event.Right ? mouse_.Right : mouse_.Left) = down;
        e.What = down ? Event::Kind::kMousePress : Event::Kind::kMouseRelease;
      }
      events_.push_back(e);
      return;
    }
    case InputEvent::Kind::kWheel:
      if (!HasMouse() || event.Notches == 0) return;
      e.What = Event::Kind::kWheel;
      e.Row = mouse_.Row;
      e.Col = mouse_.Col;
      e.X = mouse_.X;
      e.Y = mouse_.Y;
      e.Notches = event.Notches;
      events_.push_back(e);
      return;
  }
}

void Pc::SetKeyTraps(std::function<void()> on_help, std::function<void()> on_break) {
  on_help_ = std::move(on_help);
  on_break_ = std::move(on_break);
}

void Pc::PollTraps() {
  if (break_pending_) {
    break_pending_ = false;
    if (on_break_) on_break_();
  }
  // The in-help flag keeps help from starting again inside its own handler; a request made
  // meanwhile stays pending. The catch clears the flag so that a throwing handler does not block
  // later help.
  if (help_pending_ && !in_help_) {
    help_pending_ = false;
    if (on_help_) {
      in_help_ = true;
      try {
        on_help_();
      } catch (...) {
        in_help_ = false;
        throw;
      }
      in_help_ = false;
    }
  }
}

void Pc::ShowMouse() {
  // The counter rises at most to 1 but falls without limit, so after two hides three shows are
  // needed before it counts as shown.
  if (mouse_shown_ < 1) ++mouse_shown_;
}
void Pc::HideMouse() { --mouse_shown_; }

void Pc::LimitMouse(int top, int left, int bottom, int right) {
  limit_top_ = std::clamp(top, 1, 25);
  // The lower and right limits are clamped to at least the top and left: LimitMouse(10, 1, 5, 80)
  // allows only row 10.
  limit_bottom_ = std::clamp(bottom, limit_top_, 25);
  limit_left_ = std::clamp(left, 1, 80);
  limit_right_ = std::clamp(right, limit_left_, 80);
  mouse_.Row = std::clamp(mouse_.Row, limit_top_, limit_bottom_);
  mouse_.Col = std::clamp(mouse_.Col, limit_left_, limit_right_);
}

double Pc::Timer() {
  // The time of day at start, advanced by the monotonic clock: it never jumps.
  const double seconds = static_cast<double>(((timer_origin_wall_ % 86400) + 86400) % 86400) +
                         (front_end_.Clock() - timer_origin_clock_);
  return std::fmod(seconds, 86400.0);
}

void Pc::Delay(double seconds) {
  PresentIfChanged();
  const double end = front_end_.Clock() + seconds;
  for (;;) {
    const double left = end - front_end_.Clock();
    if (left <= 0) break;
    // Pauses come in steps of at most 0.1 s so that break and help are handled within that time.
    front_end_.Pause(*this, std::min(left, kTrapInterval));
    PollTraps();
  }
}

std::int64_t Pc::LocalSeconds() { return LocalSecondsAt(front_end_.WallTime(), fixed_time_); }

std::int64_t LocalSecondsAt(std::int64_t wall_time, std::optional<std::int64_t> fixed) {
  if (fixed) return *fixed;
  const std::time_t tt = static_cast<std::time_t>(wall_time);
  std::tm tm{};
  // tm_gmtoff is the local offset east of UTC; when conversion fails, UTC seconds are returned.
  if (localtime_r(&tt, &tm) == nullptr) return wall_time;
  return wall_time + tm.tm_gmtoff;
}

std::int64_t CurrentLocalSeconds(std::optional<std::int64_t> fixed) {
  return LocalSecondsAt(static_cast<std::int64_t>(std::time(nullptr)), fixed);
}

void Pc::Tone(double hz, double seconds) {
  PresentIfChanged();
  front_end_.Tone(hz, seconds);
  PollTraps();
}

Pc::HardCopyResult Pc::HardCopy() {
  const std::string png = EncodePng(canvas_);
  // Names are tried from LOBE0001.PNG upward: an existing file moves on to the next number, and
  // any other failure stops. With all 9999 taken, kExists is returned.
  for (int n = 1; n <= 9999; ++n) {
    char name[16];
    std::snprintf(name, sizeof name, "LOBE%04d.PNG", n);
    const FileStatus status = StatusOf(files_.WriteNewFile(name, png));
    if (status == FileStatus::kOk) return {status, name};
    if (status != FileStatus::kExists) return {status, {}};
  }
  return {FileStatus::kExists, {}};
}

}  // namespace lobemap
