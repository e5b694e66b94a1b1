#pragma once
// lobemap deck DESIGN.INP --freq MHZ --segments N --driven K [--kernel]
//   [--height WAVELENGTHS [--conductivity MILLIMHOS --dielectric K]]
//   [--plane E|H] [--material A|C|P] [--comment TEXT]... -o NAME.NEC
// The NEC input deck that "Create NEC Input File" writes for the same design
// and answers, refused where the dialogue refuses an answer.
#include <string>
#include <vector>

#include "platform/os/files.h"

namespace lobemap {

// `args` are the words after "deck". Throws ProgramExit (UsageError, FileError); nothing is written
// then.
void RunDeckCommand(const std::vector<std::string>& args, Files& files);

}  // namespace lobemap
