#pragma once
#include "toolkit/toolkit.h"

namespace lobemap {
struct Program;
class Pc;

// Start-up and the main loop; returns the exit status when the program ends.
int Main(Pc& pc);

// Runs a menu choice, then brings back the menu screen.
void DispatchMenuChoice(Program& p, MenuChoice choice);
// The return-to-menu step that ends every command.
void ReturnFromCommand(Program& p);
// "Quit?": YES ends the program.
void ConfirmQuit(Program& p);
// Start-up steps 1 to 10, up to the first menu screen.
void StartUp(Program& p);
}  // namespace lobemap
