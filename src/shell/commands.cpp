#include "shell/commands.h"

#include <optional>
#include <string>

#include "core/display_text.h"
#include "shell/change_directory.h"
#include "shell/error_alert.h"
#include "shell/error_messages.h"
#include "shell/file_selection.h"
#include "shell/help_screens.h"
#include "shell/key_hint.h"
#include "shell/menu_bar.h"
#include "shell/nec_input_command.h"
#include "shell/program.h"
#include "shell/run_nec_command.h"
#include "shell/show_plot.h"
#include "shell/sweep_view.h"

namespace lobemap {

namespace {
// The overlay part of the pattern data is discarded before a new read.
void PrepareRead(Program& p, FileKind kind) {
  p.Pattern.AntennaHeight = 0;
  p.State.CurrentFileName.clear();
  p.Pattern.ResetOverlay();
  p.Pattern.MaxGain = -99;
  p.Nec = NecPattern{};
  p.State.FileKind = kind;
  p.State.PlotFigures.reset();
}

// What a command that reads a plot replaces before the user has chosen
// anything; put back when it reads none (Esc, a failed read or run), so the
// program is as it was before the command.
struct LoadedPlot {
  PatternSet Pattern;
  NecPattern Nec;
  std::string Name;
  FileKind Kind;
  std::optional<Plane> PlaneLetter;
  std::optional<Figures> PlotFigures;

  static LoadedPlot Of(const Program& p) {
    const ProgramState& s = p.State;
    return {p.Pattern, p.Nec, s.CurrentFileName, s.FileKind, s.PlaneLetter, s.PlotFigures};
  }
  void RestoreTo(Program& p) const {
    ProgramState& s = p.State;
    p.Pattern = Pattern;
    p.Nec = Nec;
    s.CurrentFileName = Name;
    s.FileKind = Kind;
    s.PlaneLetter = PlaneLetter;
    s.PlotFigures = PlotFigures;
  }
};

// What a command that reads a plot did: how it ends, and whether a plot was
// read (and so replaces the one loaded before).
struct ReadEnd {
  CommandEnd End = CommandEnd::kReturnToMenu;
  bool PlotRead = false;
};

// Runs a command that reads a plot; when it read none, what was loaded
// before comes back and the menu screen is drawn afresh from it.
template <typename Command>
CommandEnd KeepingThePlotUnlessOneIsRead(Program& p, Command command) {
  const LoadedPlot before = LoadedPlot::Of(p);
  const ReadEnd read = command();
  if (read.PlotRead) return read.End;
  before.RestoreTo(p);
  return CommandEnd::kReturnToMenu;
}

void ChangeDirectoryCommand(Program& p) {
  p.State.FullDirectory = p.State.CurrentDrive + p.State.CurrentDirectory;
  ChangeDirectory(p);
}
}  // namespace

PlotEnd ShowPlotCommand(Program& p, const PlotSteps& steps) {
  PlotContext context;
  context.FileKind = p.State.FileKind;
  context.CurrentFileName = PlotText(p.State.CurrentFileName);
  context.GraphicsMode = p.State.GraphicsMode;
  context.PlotType = p.State.PlotType;
  if (p.State.FileKind == FileKind::kNecOutput) {
    context.PlotFigures = p.State.PlotFigures;
    context.Solution = &p.Nec.Facts;
    context.Structure = &p.Nec.Header.Structure;
  }
  if (context.PlotFigures) ReferTo(*context.PlotFigures, p.State.Z0Ohms);
  // F1 in the views explains their keys.
  const HelpTopic help = p.State.HelpContext;
  if (context.PlotType == PlotType::kPattern3d || context.PlotType == PlotType::kStructure) {
    p.State.HelpContext = HelpTopic::kViews;
  }
  const PlotEnd end = ShowPlot(
      p.Machine, p.Pattern, context, [&p](const Pc::HardCopyResult& r) { ReportHardCopy(p, r); },
      steps);
  p.State.HelpContext = help;
  return end;
}

namespace {

// Lets the user pick and read a file of FileKind, then runs `then` on it
// (also on a file that is not read here, a deck, when `any_status` is set);
// `then` tells whether it read a plot itself.
ReadEnd SelectThen(Program& p, bool any_status, bool (*then)(Program&)) {
  const Selection selection = SelectAndLoadFile(p);
  const LoadStatus status = selection.Status;
  ReadEnd read{CommandEnd::kReturnToMenu,
               status == LoadStatus::kLoaded || selection.PlottedFromList};
  if (status == LoadStatus::kCancelled || status == LoadStatus::kDeclined) {
    read.End = CommandEnd::kBackToWait;
  } else if (status == LoadStatus::kChangeDirectory) {
    ChangeDirectoryCommand(p);
  } else if (any_status || status == LoadStatus::kLoaded) {
    read.PlotRead = then(p) || read.PlotRead;
  }
  return read;
}

bool ShowLoadedPlot(Program& p) {
  ShowPlotCommand(p);
  return false;
}

bool ShowOverlayPlot(Program& p) {
  ShowPlotCommand(p);
  // Overlay data can be neither saved nor redrawn.
  p.State.CurrentFileName.clear();
  return false;
}

bool CreateNecInputFromDesign(Program& p) {
  CreateNecInputCommand(p);
  return false;
}

}  // namespace

CommandEnd RunFilesCommand(Program& p, FilesCommand command) {
  ProgramState& s = p.State;
  ShowKeyHint(p, KeyHint::kHitAlt);
  switch (command) {
    case FilesCommand::kPlotOut:
      s.HelpContext = HelpTopic::kNecOutput;
      return KeepingThePlotUnlessOneIsRead(p, [&p] {
        p.State.PlaneLetter.reset();
        p.Pattern.MaxAngle = 0;
        PrepareRead(p, FileKind::kNecOutput);
        return SelectThen(p, true, ShowLoadedPlot);
      });
    case FilesCommand::kPlotOverlays:
      s.HelpContext = HelpTopic::kOverlays;
      return KeepingThePlotUnlessOneIsRead(p, [&p] {
        p.State.PlaneLetter.reset();
        PrepareRead(p, FileKind::kPlotData);
        return SelectThen(p, false, ShowOverlayPlot);
      });
    case FilesCommand::kCreateNec: {
      s.HelpContext = HelpTopic::kCreatingNec;
      // A design file is no plot: Save Plot Data and the Plot menu's redraw
      // keep the pattern plotted before, which the dialogue borrows fields of.
      const LoadedPlot before = LoadedPlot::Of(p);
      p.Pattern.AntennaHeight = 0;
      s.FileKind = FileKind::kDesign;
      const CommandEnd end = SelectThen(p, true, CreateNecInputFromDesign).End;
      before.RestoreTo(p);
      return end;
    }
    case FilesCommand::kRunNec:
      s.HelpContext = HelpTopic::kRunningNec;
      // Until a printout is plotted, the pattern plotted before stays.
      return KeepingThePlotUnlessOneIsRead(p, [&p] {
        p.State.PlaneLetter.reset();
        p.Pattern.MaxAngle = 0;
        PrepareRead(p, FileKind::kNecInput);
        return SelectThen(p, true, RunNecCommand);
      });
    case FilesCommand::kSavePlotData:
      s.HelpContext = HelpTopic::kSaving;
      if (s.CurrentFileName.empty()) break;
      s.FileKind = FileKind::kPlotData;
      SavePlotDataCommand(p);
      break;
    case FilesCommand::kChangeDirectory:
      ChangeDirectoryCommand(p);
      break;
    case FilesCommand::kExit:
      return CommandEnd::kQuit;
    default:
      break;
  }
  return CommandEnd::kReturnToMenu;
}

}  // namespace lobemap
