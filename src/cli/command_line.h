#pragma once
// The commands of the command line besides the interactive program:
// --help, --version, info, render, pld, deck and run.
#include <ostream>
#include <string>
#include <vector>

#include "core/date_time.h"
#include "platform/engine/nec_engine.h"
#include "platform/os/files.h"
#include "platform/pc/pc.h"

namespace lobemap {

// Runs the command the words after the program name ask for. Output goes to
// `out`; a refused input gives one line "lobemap: ..." on `err` and the
// status 2 (usage) or 1 (a file that cannot be read or written). `now` is the
// moment a rendered plot shows; `nec_engine` the program `run` starts.
int RunCommandLine(const std::vector<std::string>& args, Files& files, std::ostream& out,
                   std::ostream& err, const DateTime& now,
                   const std::string& nec_engine = kDefaultNecEngine);

// The --help text.
std::string UsageText();

}  // namespace lobemap
