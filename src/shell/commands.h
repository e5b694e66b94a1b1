#pragma once
namespace lobemap {
struct Program;

enum class CommandEnd { ReturnToMenu, BackToWait };

// The commands of the Files menu (items 1..8).
CommandEnd RunFilesCommand(Program& p, int item);
// Draws the loaded pattern as the current plot type and waits for the user.
void ShowPlotCommand(Program& p);
}  // namespace lobemap
