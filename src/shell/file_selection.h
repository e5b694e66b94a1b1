#pragma once
namespace lobemap {
struct Program;

// Results of SelectAndLoadFile.
namespace load_status {
constexpr int kCancelled = 0, kChangeDirectory = 1, kDeclined = 2, kNothingRead = 3, kLoaded = 9;
}

// Lists the files of FileKind in the current directory, lets the user pick
// one, reads it (plot data files through the overlay sequence) and returns
// the load status, which also goes to LoadStatus.
int SelectAndLoadFile(Program& p);

// Reads the NEC output file CurrentFileName as a file picked from the list is
// read (a sweep asks for its frequency); true when a pattern is loaded. A file
// that cannot be read is reported with the "Loading error" alert.
bool LoadNecOutputFile(Program& p);
}  // namespace lobemap
