#include "shell/run_nec_command.h"

#include <cmath>
#include <string>

#include "core/display_text.h"
#include "necout/nec_file.h"
#include "platform/engine/nec_engine.h"
#include "shell/commands.h"
#include "shell/error_alert.h"
#include "shell/error_messages.h"
#include "shell/file_selection.h"
#include "shell/key_hint.h"
#include "shell/output_file.h"
#include "shell/program.h"
#include "toolkit/modal_loop.h"

namespace lobemap {

namespace {
constexpr int kWorkingColumn = 36;
constexpr int kSecondsEnd = 34;  // the seconds end just before "<WORKING>"
constexpr int kSecondsWidth = 14;
// What fits in the error alert's one line.
constexpr std::size_t kLongestMessage = 70;

void ShowRunStatus(Program& p, int seconds) {
  TextScreen& t = p.Machine.Text();
  std::string text = std::to_string(seconds) + " s";
  text.insert(0, static_cast<std::size_t>(kSecondsWidth) - text.size(), ' ');
  p.Machine.HideMouse();
  t.SetColors(0, p.State.ScreenFore);
  t.Locate(25, kSecondsEnd - kSecondsWidth + 1);
  t.Print(text);
  t.Locate(25, kWorkingColumn);
  t.Print("<WORKING>");
  p.Machine.ShowMouse();
  t.SetColors(p.State.ScreenFore, p.State.ScreenBack);
}

// The engine's words go into an alert as one line of plain characters ("|"
// would start a new line of the alert).
void ShowFailure(Program& p, std::string message) {
  for (char& c : message) {
    const auto u = static_cast<unsigned char>(c);
    if (u < 32 || u == 127 || c == '|') c = '?';
  }
  if (message.size() > kLongestMessage) message = message.substr(0, kLongestMessage - 3) + "...";
  ShowErrorAlert(p, message);
}

// Seconds since `start` on the clock of the day (which wraps at midnight).
double ElapsedSince(Pc& pc, double start) {
  double elapsed = pc.Timer() - start;
  if (elapsed < 0) elapsed += 86400.0;
  return elapsed;
}

// Waits for the engine, showing the time; false when Esc stopped it.
bool WaitForEngine(Program& p, NecEngineRun& run) {
  ShowKeyHint(p, KeyHint::kBlank);
  const double start = p.Machine.Timer();
  ShowRunStatus(p, 0);
  int shown = 0;
  // The wait ends at input, at the engine's end, or when the seconds shown change.
  const auto next_event = [&] {
    const double elapsed = ElapsedSince(p.Machine, start);
    return p.Machine.NextEventDuring(run.Process(), std::floor(elapsed) + 1 - elapsed);
  };
  return RunModalOn(next_event, [&](const UserInput& in) -> std::optional<bool> {
    if (run.Finished()) return true;
    if (in.What == UserInput::Kind::kKey && in.Pressed.Ch == kEscapeChar) {
      run.Cancel();
      return false;
    }
    const int seconds = static_cast<int>(std::floor(ElapsedSince(p.Machine, start)));
    if (seconds != shown) {
      shown = seconds;
      ShowRunStatus(p, seconds);
    }
    return std::nullopt;
  });
}

// Plots the printout, read once before it was kept, as Plot NEC .OUT File
// plots a file; true when it was loaded.
bool PlotPrintout(Program& p, const std::string& name, const NecFile& file) {
  ProgramState& s = p.State;
  s.FileKind = FileKind::kNecOutput;
  s.CurrentFileName = name;
  p.Pattern.SlotFileName(1) = PlotText(name);
  const NecLoad load = LoadNecOutputFile(p, file);
  if (load == NecLoad::kNotLoaded) {
    s.CurrentFileName.clear();
    return false;
  }
  if (load == NecLoad::kLoaded) ShowPlotCommand(p);
  return true;
}
}  // namespace

bool RunNecCommand(Program& p) {
  ProgramState& s = p.State;
  const std::string deck = s.CurrentFileName;
  // Until a printout is read nothing is loaded that could be saved or re-plotted.
  s.CurrentFileName.clear();
  const std::string output = NecOutputNameFor(deck);
  if (p.Machine.Disk().Exists(output) && !ConfirmOverwrite(p, output)) return false;

  Files& disk = p.Machine.Disk();
  NecEngineRun run(p.Config.NecEngine, PathFrom(disk, deck), PathFrom(disk, output));
  if (run.Start() == EngineStart::kOutputNotWritable) {
    ShowFailure(p, FileWriteMessage(FileWriteErrorCode(run.OutputStatus())));
    return false;
  }
  if (run.Start() != EngineStart::kStarted) {
    ShowFailure(p, run.FailureText());
    return false;
  }
  if (!WaitForEngine(p, run)) return false;
  if (!run.Succeeded()) {
    const std::string line = run.LastLine();
    // The status first: a long line is cut at the end of the alert.
    ShowFailure(p, line.empty() ? run.FailureText()
                                : run.EngineName() + " (" + run.ExitText() + "): " + line);
    return false;
  }
  auto printout = run.OpenOutput();
  if (!printout) {
    ShowFailure(p, run.EngineName() + " wrote no radiation pattern");
    return false;
  }
  const Result<NecFile, NecFileFault> file = ReadNecFile(*printout, {});
  printout.reset();
  const PatternCheck check = CheckNecPattern(file);
  if (!check.Plottable) {
    ShowFailure(p, run.EngineName() + " wrote no radiation pattern" +
                       (check.Why.empty() ? "" : " (" + check.Why + ")"));
    return false;
  }
  if (!run.PrintoutComplete()) {
    ShowFailure(p, run.EngineName() + "'s printout is cut short (a full disk?)");
    return false;
  }
  const FileStatus kept = run.Keep();
  if (kept != FileStatus::kOk) {
    ShowFailure(p, FileWriteMessage(FileWriteErrorCode(kept)));
    return false;
  }
  // Plottable: the file read without a fault.
  return PlotPrintout(p, output, *file);
}

}  // namespace lobemap
