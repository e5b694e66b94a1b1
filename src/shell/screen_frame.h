#pragma once
namespace lobemap {
struct Program;

// Text mode, the scheme's colours from ColorMonitor, screen cleared.
void ResetTextScreen(Program& p);
// The whole menu screen rebuilt in the colour or the monochrome scheme.
void SetupColorScreen(Program& p);
void SetupMonoScreen(Program& p);
// Graphics mode of the plots from adapter and monitor, then the screen rebuilt.
void ApplyMonitorChoice(Program& p);
// The menu screen rebuilt from the program state after a command.
void ReturnToMenuScreen(Program& p);
// "File: " and the current file name on row 1 from column 63.
void ShowFileName(Program& p);
// 80 blanks on a row in the work-area colours; the cursor stays where it was.
void ClearRow(Program& p, int row);
// Error sound, " > > > Hit any key to continue < < < " on row 25, and a wait
// for a key or the left mouse button.
void WaitForAnyKey(Program& p);
}  // namespace lobemap
