#pragma once
#include "shell/program_state.h"

namespace lobemap {
struct Program;
struct NecFile;

// Lists the files of FileKind in the current directory, lets the user pick
// one, reads it (plot data files through the overlay sequence) and returns
// the load status, which also goes to LoadStatus.
LoadStatus SelectAndLoadFile(Program& p);

// Reads the NEC output file CurrentFileName as a file picked from the list is
// read (a file of several frequencies lists them, and plots those chosen
// there). A file that cannot be read is reported with the "Loading error"
// alert.
enum class NecLoad {
  kNotLoaded,
  kLoaded,  // a pattern is loaded, to be plotted
  kShown,   // frequencies were plotted from the list; the last one is loaded
};
NecLoad LoadNecOutputFile(Program& p);
// The same of a NEC output file already read (`file`, read whole from its
// first solution on).
NecLoad LoadNecOutputFile(Program& p, const NecFile& file);
}  // namespace lobemap
