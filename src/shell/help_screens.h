#pragma once
namespace lobemap {
struct Program;

namespace help {
// The screen F1 shows while NEC runs (not on the Help menu).
constexpr int kRunningNec = 6;
}  // namespace help

// Help screen 1..6 in an alert box; the answer goes to LastAnswer.
void ShowHelpScreen(Program& p, int number);
inline void HelpUsing(Program& p) { ShowHelpScreen(p, 1); }
inline void HelpNecOutput(Program& p) { ShowHelpScreen(p, 2); }
inline void HelpCreatingNec(Program& p) { ShowHelpScreen(p, 3); }
inline void HelpOverlays(Program& p) { ShowHelpScreen(p, 4); }
inline void HelpSaving(Program& p) { ShowHelpScreen(p, 5); }

// The F1 trap: the help screen of HelpContext (none when it is not 1..6).
// Over a plot the help shows on the text screen and the plot comes back as it was.
void ShowContextHelp(Program& p);

// The farewell screen; ends the program (throws ProgramExit).
[[noreturn]] void FarewellScreen(Program& p);
}  // namespace lobemap
