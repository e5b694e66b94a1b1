#pragma once
#include <string>

namespace lobemap {
struct Program;

// The note that tells where a command's output went: "Written: NAME".
std::string WrittenNote(const std::string& name);

// Shows ProgramState::Note on row 24 of the menu screen, if there is one, and
// forgets it: the next redraw of the menu screen clears it.
void ShowMenuNote(Program& p);
}  // namespace lobemap
