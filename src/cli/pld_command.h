#pragma once
// lobemap pld FILE.OUT -o NAME.PLD: the plot data file that Save Plot Data
// writes after the NEC output file was plotted.
#include <string>
#include <vector>

#include "platform/os/files.h"

namespace lobemap {

// `args` are the words after "pld". Throws ProgramExit (UsageError, FileError); nothing is written
// then.
void RunPldCommand(const std::vector<std::string>& args, Files& files);

}  // namespace lobemap
