#pragma once
#include <string>

#include "shell/commands.h"
#include "shell/menu_bar.h"

namespace lobemap {
struct Program;
class Pc;
struct Configuration;

// Start-up and the main loop; returns the exit status when the program ends.
// The program's own run-time errors end only the command they happen in; any
// other exception is a fault: it ends the program after the farewell screen
// and is passed on to the caller.
int Main(Pc& pc, const Configuration& config);

// Runs the command of a menu item, then brings back the menu screen (also
// after a run-time error); tells how the command ended.
CommandEnd DispatchMenuCommand(Program& p, const MenuCommand& command);
// The return-to-menu step that ends every command.
void ReturnFromCommand(Program& p);
// "Quit?": YES ends the program.
void ConfirmQuit(Program& p);
// Start-up steps 1 to 10, up to the first menu screen.
void StartUp(Program& p);
}  // namespace lobemap
