#pragma once
// The emulated PC the program runs on: text screen, graphics screen,
// keyboard with the two key traps, mouse, speaker, clock, display adapter,
// files and hard copy. Every wait of the program goes through it.
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "platform/os/configuration.h"
#include "platform/os/files.h"
#include "platform/pc/canvas.h"
#include "platform/pc/front_end.h"
#include "platform/pc/keys.h"
#include "platform/pc/text_screen.h"
#include "platform/program_exit.h"

namespace lobemap {

struct MouseState {
  int Row = 1, Col = 1;  // text cell (text mode)
  int X = 0, Y = 0;      // pixel (graphics modes; in text mode the cell's pixel)
  bool Left = false;
  bool Right = false;
};

// One piece of input as the program receives it. Mouse positions are text
// cells in text mode and pixels (with the cell they fall in) in graphics modes.
struct Event {
  enum class Kind { kKey, kMousePress, kMouseRelease, kMouseMove, kWheel, kTick };
  Kind What = Kind::kTick;
  Key Pressed;  // Kind::Key
  int Row = 1, Col = 1;
  int X = 0, Y = 0;
  bool Right = false;  // press and release: the right button
  int Notches = 0;     // wheel: above 0 turned up (away from the user)
};

// The local clock's reading at `wall_time` (seconds since 1970 UTC), as
// seconds since 1970-01-01 00:00 on that clock, or the fixed moment `fixed`
// (read as UTC) when there is one, so that pictures can be made reproducible.
std::int64_t LocalSecondsAt(std::int64_t wall_time, std::optional<std::int64_t> fixed);
// The same for the wall clock now (for work done without a Pc).
std::int64_t CurrentLocalSeconds(std::optional<std::int64_t> fixed);

class Pc {
 public:
  // `fixed_time` (seconds since 1970), when given, is the date and time Now()
  // always tells.
  Pc(FrontEnd& front_end, Files files, AdapterType adapter_type = AdapterType::kVga,
     std::optional<std::int64_t> fixed_time = std::nullopt);

  // --- screens
  TextScreen& Text() { return text_; }
  const TextScreen& Text() const { return text_; }
  Canvas& Graphics() { return canvas_; }
  const Canvas& Graphics() const { return canvas_; }
  // 0 = text mode, else the graphics mode shown.
  int ScreenMode() const { return mode_; }
  // Switches the screen mode. Entering text mode clears the text screen and
  // entering a graphics mode gives a cleared canvas, unless `keep` is set: then
  // the previous contents stay (used to show a text window over a plot and
  // come back to the plot as it was). Throws std::invalid_argument for an
  // unknown mode.
  void SetScreenMode(int mode, bool keep = false);
  std::uint64_t Generation() const;

  // --- input (F1 and Ctrl+C never reach the program: see SetKeyTraps)
  // The next event, in the order they happened. Waits for input, presenting
  // the screen first if it changed; a wait that ends without input (a key
  // script's `wait` line) gives a Tick.
  Event NextEvent();
  // The same while `work` goes on outside the program: its end, or `seconds`
  // passing, also ends the wait (with a Tick). A front end on a virtual clock
  // lets its pauses wait for the work.
  Event NextEventDuring(OutsideWork& work, double seconds);
  // Whether input has arrived that NextEvent has not handed out yet.
  bool InputWaiting() const { return !events_.empty(); }
  // Shift state of the last key handed out.
  int ShiftState() const { return shift_; }

  // Handlers for F1 and Ctrl+C, run at the next poll after the key was pressed
  // (during every NextEvent, Delay and Tone).
  void SetKeyTraps(std::function<void()> on_help, std::function<void()> on_break);
  void PollTraps();

  // --- mouse
  bool HasMouse() const { return front_end_.HasMouse(); }
  void ShowMouse();
  void HideMouse();
  bool MouseVisible() const { return mouse_shown_ > 0; }
  // Where the pointer is and which buttons are down, as far as delivered.
  MouseState Mouse() const { return mouse_; }
  // Keeps the pointer inside text rows top..bottom and columns left..right.
  void LimitMouse(int top, int left, int bottom, int right);

  // --- time and sound
  // Seconds since midnight, with fractions.
  double Timer();
  // Busy-wait for the given seconds (the traps keep working).
  void Delay(double seconds);
  // The local clock as seconds since 1970-01-01 00:00 on it; the fixed
  // time, when there is one, read as UTC.
  std::int64_t LocalSeconds();
  void Tone(double hz, double seconds);
  void Beep() { Tone(800, 0.25); }
  static constexpr double kTickSeconds = 1.0 / 18.2;

  // --- adapter, files, hard copy
  AdapterType Adapter() const { return adapter_; }
  Files& Disk() { return files_; }
  const Files& Disk() const { return files_; }
  // Writes the graphics screen, in the shape it is seen, as a PNG file in the
  // current directory under a new name (LOBE0001.PNG, LOBE0002.PNG, ...),
  // never replacing a file. Exists when all 9999 names are taken.
  struct HardCopyResult {
    FileStatus Status = FileStatus::kOk;
    std::string Name;  // the file written, when status is Ok
  };
  HardCopyResult HardCopy();

  // --- input from the front end
  // Called by front ends for every input event.
  void Deliver(const InputEvent& event);
  FrontEnd& Front() { return front_end_; }

 private:
  Event TakeEvent(OutsideWork* work, double seconds);
  void PresentIfChanged();
  void MovePointer(int x, int y);

  FrontEnd& front_end_;
  Files files_;
  AdapterType adapter_;
  std::optional<std::int64_t> fixed_time_;
  std::int64_t timer_origin_wall_;
  double timer_origin_clock_;
  TextScreen text_;
  Canvas canvas_;
  int mode_ = 0;
  std::uint64_t mode_generation_ = 1;
  std::uint64_t presented_ = 0;

  std::deque<Event> events_;
  int shift_ = 0;
  bool help_pending_ = false, break_pending_ = false, in_help_ = false;
  std::function<void()> on_help_, on_break_;

  MouseState mouse_;
  int mouse_shown_ = 0;
  int limit_top_ = 1, limit_left_ = 1, limit_bottom_ = 25, limit_right_ = 80;
};

}  // namespace lobemap
