#include "shell/screen_frame.h"

#include <string>

#include "core/display_text.h"
#include "shell/error_sound.h"
#include "shell/menu_bar.h"
#include "shell/program.h"
#include "shell/status_line.h"
#include "toolkit/modal_loop.h"

namespace lobemap {

namespace {
void SetupScreen(Program& p, bool color) {
  p.state.ColorMonitor = color;
  p.pc.HideMouse();
  BuildMenuBar(p);
  MarkMonitor(p);
  ResetTextScreen(p);
  p.tk.DrawMenuBar();
  ShowFileName(p);
  p.pc.ShowMouse();
}
}  // namespace

void ResetTextScreen(Program& p) {
  p.pc.HideMouse();
  p.pc.SetScreenMode(0);
  ProgramState& s = p.state;
  if (s.ColorMonitor) {
    s.ScreenFore = 15, s.ScreenBack = 1, s.ScreenAccent = 4;
  } else {
    s.ScreenFore = 15, s.ScreenBack = 0, s.ScreenAccent = 0;
  }
  p.pc.Text().SetColors(s.ScreenFore, s.ScreenBack);
  p.pc.Text().Clear();
  p.pc.ShowMouse();
}

void SetupColorScreen(Program& p) { SetupScreen(p, true); }
void SetupMonoScreen(Program& p) { SetupScreen(p, false); }

void ApplyMonitorChoice(Program& p) {
  ProgramState& s = p.state;
  s.GraphicsMode = GraphicsModeFor(s.AdapterClass, s.ColorMonitor, s.GraphicsMode);
  if (s.ColorMonitor) {
    SetupColorScreen(p);
  } else {
    SetupMonoScreen(p);
  }
}

void ReturnToMenuScreen(Program& p) {
  p.pc.HideMouse();
  if (p.state.ColorMonitor) {
    SetupColorScreen(p);
  } else {
    SetupMonoScreen(p);
  }
  p.pc.ShowMouse();
  ShowFileName(p);
  MarkPolarization(p);
  MarkPlotType(p);
  MarkPlane(p);
  std::string directory, drive;
  DrawStatusLine(p, p.state.ScreenAccent, directory, drive);
}

void ShowFileName(Program& p) {
  if (p.state.CurrentFileName.empty()) return;
  // A shorter name must not leave the end of a longer one standing.
  p.tk.DrawMenuBar();
  TextScreen& t = p.pc.Text();
  t.Locate(1, 63);
  t.SetColors(p.state.ScreenAccent, p.state.ScreenFore);
  // Cut at column 80 so a long name cannot wrap onto the work area.
  t.Print(("File: " + ScreenText(p.state.CurrentFileName)).substr(0, 18));
  t.SetColors(p.state.ScreenFore, p.state.ScreenBack);
}

void ClearRow(Program& p, int row) {
  TextScreen& t = p.pc.Text();
  t.SetColors(p.state.ScreenFore, p.state.ScreenBack);
  const int r = t.Row(), c = t.Col();
  t.Locate(row, 1);
  t.Print(std::string(80, ' '));
  t.Locate(r, c);
}

void WaitForAnyKey(Program& p) {
  ErrorSound(p.pc);
  TextScreen& t = p.pc.Text();
  const int r = t.Row(), c = t.Col();
  ProgramState& s = p.state;
  t.SetColors(s.ScreenBack, s.ScreenFore);
  t.Locate(25, 2);
  t.Print(std::string(78, ' '));
  t.Locate(25, 22);
  t.SetColors(s.ScreenAccent, s.ScreenFore);
  t.Print(" > > > Hit any key to continue < < < ");
  p.pc.LimitMouse(1, 1, 25, 80);
  RunModal(p.pc, [](const UserInput& in) {
    const bool any = in.kind == UserInput::Kind::Key || in.kind == UserInput::Kind::Press;
    return any ? std::optional(true) : std::nullopt;
  });
  t.Locate(r, c);
  t.SetColors(s.ScreenFore, s.ScreenBack);
  p.pc.LimitMouse(1, 1, 24, 80);
  DrawStatusLine(p, s.ScreenAccent, s.CurrentDirectory, s.CurrentDrive);
}

}  // namespace lobemap
