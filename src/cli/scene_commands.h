#pragma once
// The antenna's structure and its 3-D pattern from the command line, as the
// program draws them, and its segments as a list for scripts.
#include <ostream>
#include <string>
#include <vector>

#include "cli/arguments.h"
#include "core/date_time.h"
#include "platform/os/files.h"

namespace lobemap {

// render --structure [--view top|side|front|AZ,EL] [--currents] [--mode M] [--freq MHZ]
//        -o X.png FILE.OUT|DECK.NEC
void RenderStructure(const Arguments& a, Files& files, const std::string& nec_engine);
// render --3d [--view AZ,EL] [--mode M] [--freq MHZ] -o X.png FILE.OUT
void RenderPattern3d(const Arguments& a, Files& files);

// segments FILE.OUT [--freq MHZ] [--csv]
void RunSegmentsCommand(const std::vector<std::string>& args, const Files& files,
                        std::ostream& out);

}  // namespace lobemap
