#include "shell/main_loop.h"

#include <exception>
#include <optional>

#include "core/run_time_error.h"
#include "necout/nec_pattern.h"
#include "shell/commands.h"
#include "shell/error_alert.h"
#include "shell/error_messages.h"
#include "shell/error_sound.h"
#include "shell/help_screens.h"
#include "shell/key_hint.h"
#include "shell/menu_bar.h"
#include "shell/menu_note.h"
#include "shell/program.h"
#include "shell/screen_frame.h"
#include "shell/status_line.h"

namespace lobemap {

namespace {
// The program-wide error trap: a division by zero is reported on row 23;
// every fault abandons the command and the menu screen comes back.
void MainErrorHandler(Program& p, int code) {
  if (code == error::kDivisionByZero) {
    TextScreen& t = p.Machine.Text();
    t.Locate(23, 22);
    t.SetColors(p.State.ScreenAccent, p.State.ScreenFore);
    t.Print(kDataErrorMessage);
    ErrorSound(p.Machine);
    p.Machine.Delay(2.0);
    ClearRow(p, 23);
  }
}

// A NEC output file on show is read again with the new gain column and
// redrawn, unless that column holds no gain at all.
void SetPolarization(Program& p, Polarization polarization) {
  if (NecOnShow(p)) {
    const std::string why = ShowPolarization(p.Nec, polarization, p.Pattern);
    if (!why.empty()) {
      ShowErrorAlert(p, "Not shown: " + why);
      return;
    }
    p.State.Polarization = polarization;
    ShowPlotCommand(p);
  } else {
    p.State.Polarization = polarization;
  }
}

void SetPlotType(Program& p, PlotType type) {
  if (!PlotTypeOffered(p, type)) return;
  p.State.PlotType = type;
  if (!p.State.CurrentFileName.empty()) ShowPlotCommand(p);
}

// A NEC output file offers only the cuts it has (the other item is grey) and
// switches to the other one at once; a single cut keeps the plane it was read
// as. Otherwise the plane only changes the shape.
void SetPlane(Program& p, Plane plane) {
  const Plane cut = plane == Plane::kE ? Plane::kE : Plane::kH;
  const bool nec = NecOnShow(p);
  if (nec && p.Nec.Offers(cut) && p.Nec.Shown != cut) {
    ShowCut(p.Nec, cut, p.Pattern);
    ShowPlotCommand(p);
  } else if (!nec) {
    p.Pattern.Plane = plane;
  }
}

void SetMonitor(Program& p, MonitorChoice monitor) {
  p.State.ColorMonitor = monitor == MonitorChoice::kColor;
  ApplyMonitorChoice(p);
}

CommandEnd RunCommand(Program& p, const MenuCommand& command) {
  CommandEnd end = CommandEnd::kReturnToMenu;
  if (const auto* files = std::get_if<FilesCommand>(&command)) {
    end = RunFilesCommand(p, *files);
    if (end == CommandEnd::kBackToWait) {
      ShowKeyHint(p, KeyHint::kHitAlt);
      return end;
    }
  } else if (const auto* polarization = std::get_if<Polarization>(&command)) {
    SetPolarization(p, *polarization);
  } else if (const auto* type = std::get_if<PlotType>(&command)) {
    SetPlotType(p, *type);
  } else if (const auto* plane = std::get_if<Plane>(&command)) {
    SetPlane(p, *plane);
  } else if (const auto* monitor = std::get_if<MonitorChoice>(&command)) {
    SetMonitor(p, *monitor);
  } else if (const auto* topic = std::get_if<HelpTopic>(&command)) {
    ShowHelpScreen(p, *topic);
  }
  ReturnFromCommand(p);
  return end;
}
}  // namespace

void ReturnFromCommand(Program& p) {
  ReturnToMenuScreen(p);
  p.Machine.Text().SetColors(p.State.ScreenFore, p.State.ScreenBack);
  p.Machine.ShowMouse();
  ShowKeyHint(p, KeyHint::kHitAlt);
  ShowMenuNote(p);
}

CommandEnd DispatchMenuCommand(Program& p, const MenuCommand& command) {
  p.Machine.Text().SetCursorShape(6, 6);
  p.Machine.Text().SetCursorVisible(true);
  p.State.HelpContext = HelpTopic::kUsing;
  try {
    return RunCommand(p, command);
  } catch (const RunTimeError& e) {
    MainErrorHandler(p, e.Code());
    p.State.HelpContext = HelpTopic::kUsing;
    ReturnFromCommand(p);
    return CommandEnd::kReturnToMenu;
  }
}

void ConfirmQuit(Program& p) {
  p.Machine.Text().SetCursorShape(6, 6);
  p.Machine.Text().SetCursorVisible(true);
  ShowKeyHint(p, KeyHint::kUseTab);
  const int answer = p.Tk.ShowAlert(AlertStyle::kCentred, "Quit?", {9, 25, 11, 55}, {"YES", "NO"});
  if (answer == 1) FarewellScreen(p);
}

void StartUp(Program& p) {
  ProgramState& s = p.State;
  p.Tk.InitMenus();
  p.Tk.InitWindows();
  p.Machine.SetKeyTraps([&p] { ShowContextHelp(p); }, [&p] { FarewellScreen(p); });
  s.AdapterType = p.Tk.DetectAdapter();
  s.AdapterClass = AdapterClassOf(s.AdapterType);
  p.Machine.LimitMouse(1, 1, 24, 80);
  p.Machine.ShowMouse();
  s.ColorMonitor = true;
  ReturnToMenuScreen(p);
  BuildMenuBar(p);
  ApplyMonitorChoice(p);
  s.Polarization = Polarization::kTotal;
  MarkPolarization(p);
  s.PlotType = PlotType::kPolar;
  MarkPlotType(p);
  p.Pattern.Plane = Plane::kE;
  MarkPlane(p);
  DrawStatusLine(p, s.ScreenAccent, s.CurrentDirectory, s.CurrentDrive);
  p.Machine.ShowMouse();
}

int Main(Pc& pc, const Configuration& config) {
  Program p(pc, config);
  try {
    StartUp(p);
    for (;;) {
      ShowKeyHint(p, KeyHint::kHitAlt);
      for (CommandEnd end = CommandEnd::kReturnToMenu; end != CommandEnd::kQuit;) {
        // At the menu screen F1 gives the general help, whatever ran before.
        p.State.HelpContext = HelpTopic::kUsing;
        p.Machine.Text().SetCursorVisible(false);
        if (const std::optional<MenuCommand> command = p.Tk.PollMenuCommand<MenuCommand>())
          end = DispatchMenuCommand(p, *command);
      }
      ConfirmQuit(p);
    }
  } catch (const ProgramExit& e) {
    return e.Status;
  } catch (...) {
    // Anything but the program's own errors is a fault: the program cannot go
    // on, but it still says goodbye before the fault is reported.
    const std::exception_ptr fault = std::current_exception();
    try {
      FarewellScreen(p);
    } catch (...) {
    }
    std::rethrow_exception(fault);
  }
}

}  // namespace lobemap
