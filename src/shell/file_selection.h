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
}  // namespace lobemap
