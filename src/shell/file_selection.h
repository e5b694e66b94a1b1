#pragma once
#include "shell/program_state.h"

namespace lobemap {
struct Program;

// Lists the files of FileKind in the current directory, lets the user pick
// one, reads it (plot data files through the overlay sequence) and returns
// the load status, which also goes to LoadStatus.
LoadStatus SelectAndLoadFile(Program& p);

// Reads the NEC output file CurrentFileName as a file picked from the list is
// read (a sweep asks for its frequency); true when a pattern is loaded. A file
// that cannot be read is reported with the "Loading error" alert.
bool LoadNecOutputFile(Program& p);
}  // namespace lobemap
