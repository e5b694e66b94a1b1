#pragma once
// lobemap info FILE.OUT [--pol H|V|C]: the texts the polar plot of the file
// shows beside the diagram, one a line, in the order the plot draws them.
#include <ostream>
#include <string>
#include <vector>

#include "platform/os/files.h"

namespace lobemap {

// `args` are the words after "info". Throws ProgramExit (UsageError, FileError).
void RunInfoCommand(const std::vector<std::string>& args, const Files& files, std::ostream& out);

}  // namespace lobemap
