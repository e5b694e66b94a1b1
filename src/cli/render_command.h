#pragma once
// lobemap render [--polar | --rect] [--mode M] [--pol H|V|C] -o OUT.png FILE.OUT
// (or two to five .PLD files): the picture the interactive program shows for
// the same input, drawn by the same code, as a PNG of the mode's size.
#include <string>
#include <vector>

#include "core/date_time.h"
#include "platform/os/files.h"
#include "platform/pc/pc.h"

namespace lobemap {

// `args` are the words after "render"; `now` is printed on the plot; the
// engine builds the structure of a deck (--structure DECK.NEC).
// Throws ProgramExit (UsageError, FileError); nothing is written then.
void RunRenderCommand(const std::vector<std::string>& args, Files& files, const DateTime& now,
                      const std::string& nec_engine);

}  // namespace lobemap
