#pragma once
// lobemap table FILE.OUT [--z0 OHMS] [--csv | --s1p]: the figures of every
// frequency of a NEC output file on standard output.
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "necout/figures.h"
#include "platform/os/files.h"

namespace lobemap {

void RunTableCommand(const std::vector<std::string>& args, const Files& files, std::ostream& out);

// The figures of every frequency block of `path` against `z0_ohms`, in file
// order; a file that cannot be read as NEC output is a FileError.
std::vector<Figures> ReadSweepFigures(const Files& files, const std::string& path, double z0_ohms);

// The value of --z0: a number of ohms above 0 (50 when not given).
double Z0Option(const std::optional<std::string>& value);

}  // namespace lobemap
