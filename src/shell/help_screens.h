#pragma once
#include "shell/help_topic.h"

namespace lobemap {
struct Program;

// A help screen in an alert box, until the user takes it away.
void ShowHelpScreen(Program& p, HelpTopic topic);
inline void HelpUsing(Program& p) { ShowHelpScreen(p, HelpTopic::kUsing); }
inline void HelpNecOutput(Program& p) { ShowHelpScreen(p, HelpTopic::kNecOutput); }
inline void HelpCreatingNec(Program& p) { ShowHelpScreen(p, HelpTopic::kCreatingNec); }
inline void HelpOverlays(Program& p) { ShowHelpScreen(p, HelpTopic::kOverlays); }
inline void HelpSaving(Program& p) { ShowHelpScreen(p, HelpTopic::kSaving); }

// The F1 trap: the help screen of HelpContext (none for kNone).
// Over a plot the help shows on the text screen and the plot comes back as it was.
void ShowContextHelp(Program& p);

// The farewell screen; ends the program (throws ProgramExit).
[[noreturn]] void FarewellScreen(Program& p);
}  // namespace lobemap
