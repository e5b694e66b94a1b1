#pragma once
#include "shell/program_state.h"

namespace lobemap {
struct Program;

// Lists the files of FileKind in the current directory, lets the user pick
// one, reads it (plot data files through the overlay sequence) and returns
// the load status, which also goes to LoadStatus.
LoadStatus SelectAndLoadFile(Program& p);
}  // namespace lobemap
