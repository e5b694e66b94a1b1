#pragma once
// The scripted front end: input comes from a key script, time is virtual (pauses
// cost no real time), tones are recorded, and the script can dump the screen.
// When the script is used up the program gets Ctrl+C; a line of the script
// that cannot be understood ends the session at once.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/headless/key_script.h"
#include "platform/os/files.h"
#include "platform/pc/front_end.h"
#include "platform/pc/text_screen.h"

namespace lobemap {

struct ToneEvent {
  double Hz;
  double Seconds;
};

class HeadlessFrontEnd final : public FrontEnd {
 public:
  // What a wait does once the script has no line left: a session ends as
  // after Ctrl+C; a script still being written (a test's) lets the virtual
  // time pass and looks for new lines at the next wait.
  enum class ScriptEnd { kBreak, kAwaitMore };

  // Screen dumps are written through `output_files` (relative names: its
  // current directory).
  HeadlessFrontEnd(KeyScriptReader script, Files output_files, std::int64_t wall_time = 0,
                   ScriptEnd at_end = ScriptEnd::kBreak);

  void Present(const Pc&) override {}
  void WaitInput(Pc& pc, double timeout) override;
  // A `wait` line met meanwhile also waits up to its seconds of real time for
  // the work; the virtual clock moves by the line's seconds all the same.
  void WaitInputDuring(Pc& pc, double timeout, OutsideWork& work) override;
  void Pause(Pc&, double seconds) override { now_ += seconds; }
  double Clock() override { return now_; }
  std::int64_t WallTime() override;
  void Tone(double hz, double seconds) override;

  const std::vector<ToneEvent>& Tones() const { return tones_; }
  // Whether every line of the script has taken effect.
  bool ScriptDone() const { return script_done_; }
  // The line that ended the session, when one could not be understood
  // (the session then ends with ProgramExit status 2).
  const std::optional<ScriptFault>& RefusedLine() const { return fault_; }
  // Dumps failures are reported here (a dump that cannot be written).
  const std::vector<std::string>& Problems() const { return problems_; }

 private:
  void Dump(const Pc& pc, const ScriptCommand& c);

  // The next command of the script, or nothing at its end.
  std::optional<ScriptCommand> NextCommand();

  KeyScriptReader script_;
  ScriptEnd at_end_;
  bool script_done_ = false;
  std::optional<ScriptFault> fault_;
  int held_x_ = 0, held_y_ = 0;
  bool held_right_ = false;
  OutsideWork* work_ = nullptr;  // during WaitInputDuring
  Files output_files_;
  std::int64_t wall_start_;
  double now_ = 0;
  int breaks_sent_ = 0;
  std::vector<ToneEvent> tones_;
  std::vector<std::string> problems_;
};

// The 25 text rows as UTF-8 lines, and the attributes as 25 lines of 80 hex pairs
// (background, foreground).
std::string TextDump(const Pc& pc);
std::string TextDump(const TextScreen& screen);
std::string ColorDump(const Pc& pc);

}  // namespace lobemap
