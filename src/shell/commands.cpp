#include "shell/commands.h"

#include "shell/change_directory.h"
#include "shell/file_selection.h"
#include "shell/help_screens.h"
#include "shell/key_hint.h"
#include "shell/menu_bar.h"
#include "shell/nec_input_command.h"
#include "shell/program.h"
#include "shell/run_nec_command.h"
#include "shell/show_plot.h"

namespace lobemap {

namespace {
// The overlay part of the pattern data is discarded before a new read.
void PrepareRead(Program& p, const char* kind) {
  p.pattern.AntennaHeight = 0;
  p.state.CurrentFileName.clear();
  p.pattern.ResetOverlay();
  p.pattern.MaxGain = -99;
  p.state.FileKind = kind;
}

void ChangeDirectoryCommand(Program& p) {
  p.state.FullDirectory = p.state.CurrentDrive + p.state.CurrentDirectory;
  ChangeDirectory(p);
}
}  // namespace

void ShowPlotCommand(Program& p) {
  PlotContext context;
  context.FileKind = p.state.FileKind;
  context.CurrentFileName = p.state.CurrentFileName;
  context.GraphicsMode = p.state.GraphicsMode;
  context.PlotType = p.state.PlotType;
  context.Now = p.pc.Now();
  ShowPlot(p.pc, p.pattern, context);
}

namespace {

// Lets the user pick and read a file of FileKind, then runs `loaded` on it
// (also on statuses other than the usual ones when `any_status` is set).
CommandEnd SelectThen(Program& p, bool any_status, void (*loaded)(Program&)) {
  const int status = SelectAndLoadFile(p);
  if (status == load_status::kCancelled || status == load_status::kDeclined)
    return CommandEnd::BackToWait;
  if (status == load_status::kChangeDirectory) {
    ChangeDirectoryCommand(p);
  } else if (any_status || status == load_status::kLoaded) {
    loaded(p);
  }
  return CommandEnd::ReturnToMenu;
}

void ShowOverlayPlot(Program& p) {
  ShowPlotCommand(p);
  // Overlay data can be neither saved nor redrawn.
  p.state.CurrentFileName.clear();
}

}  // namespace

CommandEnd RunFilesCommand(Program& p, int item) {
  ProgramState& s = p.state;
  ShowKeyHint(p, 2);
  switch (item) {
    case menu::kPlotOut:
      s.HelpContext = 2;
      s.PlaneLetter.clear();
      p.pattern.MaxAngle = 0;
      PrepareRead(p, "OUT");
      return SelectThen(p, true, ShowPlotCommand);
    case menu::kPlotOverlays: {
      s.HelpContext = 4;
      s.PlaneLetter.clear();
      PrepareRead(p, "PLD");
      const CommandEnd end = SelectThen(p, false, ShowOverlayPlot);
      if (end == CommandEnd::BackToWait) s.LastAnswer = 0;
      return end;
    }
    case menu::kCreateNec:
      s.HelpContext = 3;
      p.pattern.AntennaHeight = 0;
      s.FileKind = "INP";
      return SelectThen(p, true, CreateNecInputCommand);
    case menu::kRunNec:
      s.HelpContext = help::kRunningNec;
      s.PlaneLetter.clear();
      p.pattern.MaxAngle = 0;
      PrepareRead(p, "NEC");
      return SelectThen(p, true, RunNecCommand);
    case menu::kSavePlotData:
      s.HelpContext = 5;
      if (s.CurrentFileName.empty()) break;
      s.FileKind = "PLD";
      SavePlotDataCommand(p);
      break;
    case menu::kChangeDirectory:
      ChangeDirectoryCommand(p);
      break;
    case menu::kExit:
      s.ExitRequested = true;
      break;
    default:
      break;
  }
  return CommandEnd::ReturnToMenu;
}

}  // namespace lobemap
