/*
 * Runs the NEC engine on a deck and keeps its printout only if the engine succeeded, the printout
 * holds a plottable pattern, and the printout is complete. The deck is checked readable before
 * anything starts, and the interrupt catcher exists before the engine starts. The wait loop polls
 * the engine once a second, drawing a progress line on a terminal. Keep is the last step and comes
 * only after every check has passed. Each refusal is thrown as ProgramExit or one of its
 * subclasses, so the caller decides the exit status.
 */
#include "cli/run_command.h"

#include "cli/arguments.h"
#include "cli/cli_error.h"
#include "cli/input_file.h"
#include "necout/nec_file.h"
#include "platform/engine/nec_engine.h"
#include "platform/pc/console.h"

namespace lobemap {

namespace {
// The status of a command ended by Ctrl+C, as shells report it.
constexpr int kInterrupted = 130;

// Turns the status of a failed write into the phrase printed after the output's name; any status
// not listed gets the bare phrase.
std::string WriteFailure(FileStatus status) {
  switch (status) {
    case FileStatus::kNotFound:
      return "cannot be written (no such directory)";
    case FileStatus::kPermission:
      return "cannot be written (permission denied)";
    case FileStatus::kNoSpace:
      return "cannot be written (disk full)";
    case FileStatus::kBadName:
      return "cannot be written (not a plain file name)";
    case FileStatus::kIoError:
      return "cannot be written (input/output error)";
    default:
      return "cannot be written";
  }
}
}  // namespace

void RunRunCommand(const std::vector<std::string>& args, const Files& files,
                   const std::string& engine, std::ostream& err) {
  const Arguments a(args, {{"-o", true}});
  if (a.Names().size() != 1) throw UsageError("run takes one NEC input deck");
  const std::string& deck_name = a.Names()[0];
  // Only the error this may throw is wanted, so the opened source is dropped: a missing or
  // unreadable deck stops the command before the engine is started.
  OpenInput(files, deck_name);  // refuses a deck that cannot be read
  // Without -o, the output name comes from NecOutputNameFor applied to the deck's name.
  const std::string output_name = a.Value("-o").value_or(NecOutputNameFor(deck_name));

  // Held before the engine starts: a signal at any moment of its run stops it.
  InterruptCatcher interrupts;
  NecEngineRun run(engine, PathFrom(files, deck_name), PathFrom(files, output_name));
  // Start() is compared with each outcome in turn; the two outcomes named here get messages of
  // their own, and any other outcome except kStarted is reported with the engine's failure text.
  if (run.Start() == EngineStart::kOutputIsInput) {
    throw UsageError(output_name + ": the printout would replace the deck " + deck_name +
                     "; name another output with -o");
  }
  if (run.Start() == EngineStart::kOutputNotWritable)
    throw FileError(output_name, WriteFailure(run.OutputStatus()));
  if (run.Start() != EngineStart::kStarted)
    throw ProgramExit{ProgramExit::kFileStatus, run.FailureText()};

  const bool progress = StandardErrorIsTerminal();
  int seconds = 0;
  // Each pass in which WaitEnd returns false counts as one second, and the catcher is asked after
  // each pass.
  while (!run.Process().WaitEnd(1.0, interrupts.Fd())) {
    if (interrupts.Caught()) {
      run.Cancel();
      // Ends the progress line, which was drawn with a carriage return, so the message starts on a
      // fresh line.
      if (progress) err << '\n';
      throw ProgramExit{kInterrupted,
                        "interrupted: " + run.EngineName() + " stopped, nothing written"};
    }
    if (progress) {
      // The leading carriage return redraws the same terminal line each second instead of adding
      // lines.
      err << "\rlobemap: " << run.EngineName() << " running on " << BaseName(deck_name) << ", "
          << ++seconds << " s" << std::flush;
    }
  }
  if (progress) {
    err << "\rlobemap: " << run.EngineName() << " ended (" << run.ExitText() << "), " << seconds
        << " s\n";
  }
  if (!run.Succeeded()) throw FileError(deck_name, run.FailureText());
  auto printout = run.OpenOutput();
  // A printout that cannot be opened is judged by a default PatternCheck.
  const PatternCheck check = printout ? CheckNecPattern(*printout) : PatternCheck{};
  if (!check.Plottable) {
    throw FileError(deck_name, run.EngineName() + " ended (" + run.ExitText() +
                                   ") without writing a radiation pattern" +
                                   (check.Why.empty() ? "" : " (" + check.Why + ")"));
  }
  // This is checked after the pattern, so a printout that was cut short is refused even when the
  // part written held a pattern.
  if (!run.PrintoutComplete())
    throw FileError(deck_name, run.EngineName() + " ended (" + run.ExitText() +
                                   ") with its printout cut short (a full disk?); " + output_name +
                                   " is left as it was");
  // Keep is reached only when every check above passed; its status is reported against the
  // output's name.
  const FileStatus kept = run.Keep();
  if (kept != FileStatus::kOk) throw FileError(output_name, WriteFailure(kept));
}

}  // namespace lobemap
