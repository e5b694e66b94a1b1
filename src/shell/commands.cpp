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
  p.pattern.AntennaHeight = 0;
  p.state.CurrentFileName.clear();
  p.pattern.ResetOverlay();
  p.pattern.MaxGain = -99;
  p.nec = NecPattern{};
  p.state.FileKind = kind;
  p.state.PlotFigures.reset();
}

// What a command that reads a plot replaces before the user has chosen
// anything; put back when it reads none (Esc, a failed read or run), so the
// program is as it was before the command.
struct LoadedPlot {
  PatternSet pattern;
  NecPattern nec;
  std::string name;
  FileKind kind;
  std::optional<Plane> plane;
  std::optional<Figures> figures;

  static LoadedPlot Of(const Program& p) {
    const ProgramState& s = p.state;
    return {p.pattern, p.nec, s.CurrentFileName, s.FileKind, s.PlaneLetter, s.PlotFigures};
  }
  void RestoreTo(Program& p) const {
    ProgramState& s = p.state;
    p.pattern = pattern;
    p.nec = nec;
    s.CurrentFileName = name;
    s.FileKind = kind;
    s.PlaneLetter = plane;
    s.PlotFigures = figures;
  }
};

// What a command that reads a plot did: how it ends, and whether a plot was
// read (and so replaces the one loaded before).
struct ReadEnd {
  CommandEnd end = CommandEnd::ReturnToMenu;
  bool plot_read = false;
};

// Runs a command that reads a plot; when it read none, what was loaded
// before comes back and the menu screen is drawn afresh from it.
template <typename Command>
CommandEnd KeepingThePlotUnlessOneIsRead(Program& p, Command command) {
  const LoadedPlot before = LoadedPlot::Of(p);
  const ReadEnd read = command();
  if (read.plot_read) return read.end;
  before.RestoreTo(p);
  return CommandEnd::ReturnToMenu;
}

void ChangeDirectoryCommand(Program& p) {
  p.state.FullDirectory = p.state.CurrentDrive + p.state.CurrentDirectory;
  ChangeDirectory(p);
}
}  // namespace

PlotEnd ShowPlotCommand(Program& p, const PlotSteps& steps) {
  PlotContext context;
  context.FileKind = p.state.FileKind;
  context.CurrentFileName = PlotText(p.state.CurrentFileName);
  context.GraphicsMode = p.state.GraphicsMode;
  context.PlotType = p.state.PlotType;
  if (p.state.FileKind == FileKind::kNecOutput) {
    context.PlotFigures = p.state.PlotFigures;
    context.Solution = &p.nec.Facts;
    context.Structure = &p.nec.Header.Structure;
  }
  if (context.PlotFigures) ReferTo(*context.PlotFigures, p.state.Z0Ohms);
  // F1 in the views explains their keys.
  const HelpTopic help = p.state.HelpContext;
  if (context.PlotType == PlotType::kPattern3d || context.PlotType == PlotType::kStructure) {
    p.state.HelpContext = HelpTopic::kViews;
  }
  const PlotEnd end = ShowPlot(
      p.pc, p.pattern, context, [&p](const Pc::HardCopyResult& r) { ReportHardCopy(p, r); }, steps);
  p.state.HelpContext = help;
  return end;
}

namespace {

// Lets the user pick and read a file of FileKind, then runs `then` on it
// (also on a file that is not read here, a deck, when `any_status` is set);
// `then` tells whether it read a plot itself.
ReadEnd SelectThen(Program& p, bool any_status, bool (*then)(Program&)) {
  const Selection selection = SelectAndLoadFile(p);
  const LoadStatus status = selection.status;
  ReadEnd read{CommandEnd::ReturnToMenu,
               status == LoadStatus::kLoaded || selection.plotted_from_list};
  if (status == LoadStatus::kCancelled || status == LoadStatus::kDeclined) {
    read.end = CommandEnd::BackToWait;
  } else if (status == LoadStatus::kChangeDirectory) {
    ChangeDirectoryCommand(p);
  } else if (any_status || status == LoadStatus::kLoaded) {
    read.plot_read = then(p) || read.plot_read;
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
  p.state.CurrentFileName.clear();
  return false;
}

bool CreateNecInputFromDesign(Program& p) {
  CreateNecInputCommand(p);
  return false;
}

}  // namespace

CommandEnd RunFilesCommand(Program& p, FilesCommand command) {
  ProgramState& s = p.state;
  ShowKeyHint(p, KeyHint::kHitAlt);
  switch (command) {
    case FilesCommand::kPlotOut:
      s.HelpContext = HelpTopic::kNecOutput;
      return KeepingThePlotUnlessOneIsRead(p, [&p] {
        p.state.PlaneLetter.reset();
        p.pattern.MaxAngle = 0;
        PrepareRead(p, FileKind::kNecOutput);
        return SelectThen(p, true, ShowLoadedPlot);
      });
    case FilesCommand::kPlotOverlays:
      s.HelpContext = HelpTopic::kOverlays;
      return KeepingThePlotUnlessOneIsRead(p, [&p] {
        p.state.PlaneLetter.reset();
        PrepareRead(p, FileKind::kPlotData);
        return SelectThen(p, false, ShowOverlayPlot);
      });
    case FilesCommand::kCreateNec: {
      s.HelpContext = HelpTopic::kCreatingNec;
      // A design file is no plot: Save Plot Data and the Plot menu's redraw
      // keep the pattern plotted before, which the dialogue borrows fields of.
      const PatternSet plotted = p.pattern;
      const std::string plotted_name = s.CurrentFileName;
      const FileKind plotted_kind = s.FileKind;
      p.pattern.AntennaHeight = 0;
      s.FileKind = FileKind::kDesign;
      const CommandEnd end = SelectThen(p, true, CreateNecInputFromDesign).end;
      p.pattern = plotted;
      s.CurrentFileName = plotted_name;
      s.FileKind = plotted_kind;
      return end;
    }
    case FilesCommand::kRunNec:
      s.HelpContext = HelpTopic::kRunningNec;
      // Until a printout is plotted, the pattern plotted before stays.
      return KeepingThePlotUnlessOneIsRead(p, [&p] {
        p.state.PlaneLetter.reset();
        p.pattern.MaxAngle = 0;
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
      return CommandEnd::Quit;
    default:
      break;
  }
  return CommandEnd::ReturnToMenu;
}

}  // namespace lobemap
