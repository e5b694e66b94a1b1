#pragma once
#include "shell/menu_bar.h"
#include "shell/show_plot.h"

namespace lobemap {
struct Program;

// How a command ends: the menu screen drawn afresh, the menu waiting on as it
// is, or the menu screen and then the question whether to quit.
enum class CommandEnd { kReturnToMenu, kBackToWait, kQuit };

// The commands of the Files menu.
CommandEnd RunFilesCommand(Program& p, FilesCommand command);
// Draws the loaded pattern as the current plot type and waits for the user;
// `steps` lets PgUp and PgDn leave it for a neighbouring frequency.
PlotEnd ShowPlotCommand(Program& p, const PlotSteps& steps = {});
}  // namespace lobemap
