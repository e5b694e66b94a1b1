#pragma once
// lobemap run DECK.NEC [-o OUT]
// Runs the NEC engine on a deck and keeps its printout (by default beside the
// deck, as DECK.OUT) when the engine succeeds and the printout holds a
// radiation pattern; otherwise nothing is written.
#include <ostream>
#include <string>
#include <vector>

#include "platform/os/files.h"

namespace lobemap {

// `args` are the words after "run"; `engine` is the program to start.
// Progress goes to `err` when it is a terminal. Throws ProgramExit (UsageError, FileError).
void RunRunCommand(const std::vector<std::string>& args, const Files& files,
                   const std::string& engine, std::ostream& err);

}  // namespace lobemap
