/*
 * Builds and restores the text-mode menu screen: the colour scheme, the menu bar, the file name on
 * row 1 and the status line on row 25. ResetTextScreen sets ScreenFore, ScreenBack and
 * ScreenAccent, which every other routine here reads, so it runs before any drawing. The colour
 * and mono entry points share SetupScreen, and ReturnToMenuScreen adds the marks and the status
 * line after a command. WaitForAnyKey borrows row 25, then puts the cursor, the mouse limits and
 * the status line back.
 */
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
  // Set first, because ResetTextScreen reads it to pick the colour scheme.
  p.State.ColorMonitor = color;
  p.Machine.HideMouse();
  BuildMenuBar(p);
  MarkMonitor(p);
  ResetTextScreen(p);
  p.Tk.DrawMenuBar();
  ShowFileName(p);
  p.Machine.ShowMouse();
}
}  // namespace

void ResetTextScreen(Program& p) {
  p.Machine.HideMouse();
  // Mode 0 is the text mode the plots also return to.
  p.Machine.SetScreenMode(0);
  ProgramState& s = p.State;
  if (s.ColorMonitor) {
    s.ScreenFore = 15, s.ScreenBack = 1, s.ScreenAccent = 4;
  } else {
    // Accent and back are both 0 here, so accent-on-ScreenFore text still shows, as dark on light.
    s.ScreenFore = 15, s.ScreenBack = 0, s.ScreenAccent = 0;
  }
  p.Machine.Text().SetColors(s.ScreenFore, s.ScreenBack);
  p.Machine.Text().Clear();
  p.Machine.ShowMouse();
}

void SetupColorScreen(Program& p) { SetupScreen(p, true); }
void SetupMonoScreen(Program& p) { SetupScreen(p, false); }

void ApplyMonitorChoice(Program& p) {
  ProgramState& s = p.State;
  s.GraphicsMode = GraphicsModeFor(s.AdapterClass, s.ColorMonitor, s.GraphicsMode);
  if (s.ColorMonitor) {
    SetupColorScreen(p);
  } else {
    SetupMonoScreen(p);
  }
}

void ReturnToMenuScreen(Program& p) {
  p.Machine.HideMouse();
  if (p.State.ColorMonitor) {
    SetupColorScreen(p);
  } else {
    SetupMonoScreen(p);
  }
  p.Machine.ShowMouse();
  ShowFileName(p);
  MarkPolarization(p);
  MarkPlotType(p);
  MarkPlane(p);
  // DrawStatusLine fills these; here they are dropped, whereas WaitForAnyKey keeps them in the
  // state.
  std::string directory, drive;
  DrawStatusLine(p, p.State.ScreenAccent, directory, drive);
}

void ShowFileName(Program& p) {
  // With no file name, the menu bar is left untouched.
  if (p.State.CurrentFileName.empty()) return;
  // A shorter name must not leave the end of a longer one standing.
  p.Tk.DrawMenuBar();
  TextScreen& t = p.Machine.Text();
  t.Locate(1, 63);
  t.SetColors(p.State.ScreenAccent, p.State.ScreenFore);
  // Cut at column 80 so a long name cannot wrap onto the work area.
  t.Print(("File: " + ScreenText(p.State.CurrentFileName)).substr(0, 18));
  t.SetColors(p.State.ScreenFore, p.State.ScreenBack);
}

void ClearRow(Program& p, int row) {
  TextScreen& t = p.Machine.Text();
  t.SetColors(p.State.ScreenFore, p.State.ScreenBack);
  // The cursor is saved and restored, so a caller's print position survives the clearing.
  const int r = t.Row(), c = t.Col();
  t.Locate(row, 1);
  t.Print(std::string(80, ' '));
  t.Locate(r, c);
}

void WaitForAnyKey(Program& p) {
  ErrorSound(p.Machine);
  TextScreen& t = p.Machine.Text();
  const int r = t.Row(), c = t.Col();
  ProgramState& s = p.State;
  t.SetColors(s.ScreenBack, s.ScreenFore);
  t.Locate(25, 2);
  // Blanks columns 2 to 79 of row 25 in inverse colours.
  t.Print(std::string(78, ' '));
  // The prompt is 37 characters, so from column 22 it ends at 58, centred on the 80-column row.
  t.Locate(25, 22);
  t.SetColors(s.ScreenAccent, s.ScreenFore);
  t.Print(" > > > Hit any key to continue < < < ");
  p.Machine.LimitMouse(1, 1, 25, 80);
  // Only a key or a mouse press ends the wait; drags and releases are ignored.
  RunModal(p.Machine, [](const UserInput& in) {
    const bool any = in.What == UserInput::Kind::kKey || in.What == UserInput::Kind::kPress;
    return any ? std::optional(true) : std::nullopt;
  });
  t.Locate(r, c);
  t.SetColors(s.ScreenFore, s.ScreenBack);
  p.Machine.LimitMouse(1, 1, 24, 80);
  // The prompt has overwritten the status line, so it is redrawn, this time storing the directory
  // in the state.
  DrawStatusLine(p, s.ScreenAccent, s.CurrentDirectory, s.CurrentDrive);
}

}  // namespace lobemap
