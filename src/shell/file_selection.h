#pragma once
#include "shell/program_state.h"

namespace lobemap {
struct Program;
struct NecFile;

// How picking and reading a file ended: Esc or Cancel, Change Directory in
// the alert that no file matches, NO to another overlay, a file of a kind
// that is not read here (a deck), or a file read.
enum class LoadStatus { kCancelled, kChangeDirectory, kDeclined, kNothingRead, kLoaded };

// How picking and reading a file ended.
struct Selection {
  LoadStatus Status = LoadStatus::kNothingRead;
  // A frequency of the file chosen was plotted from its list, even if the
  // list then ended in Esc: that plot stays loaded.
  bool PlottedFromList = false;
};

// Lists the files of FileKind in the current directory, lets the user pick
// one and reads it (plot data files through the overlay sequence).
Selection SelectAndLoadFile(Program& p);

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
