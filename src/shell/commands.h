#pragma once
#include "shell/menu_bar.h"

namespace lobemap {
struct Program;

enum class CommandEnd { ReturnToMenu, BackToWait };

// The commands of the Files menu.
CommandEnd RunFilesCommand(Program& p, FilesItem item);
// Draws the loaded pattern as the current plot type and waits for the user.
void ShowPlotCommand(Program& p);
}  // namespace lobemap
