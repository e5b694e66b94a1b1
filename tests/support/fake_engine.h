#pragma once
// Stand-ins for the NEC engine: small shell scripts the program starts the
// way it starts nec2c (`ENGINE -i DECK -o OUT`).
#include <string>

#include "support/e2e_session.h"

namespace lobemap::testing {

// Writes the executable script `name` into `dir` and returns its path. The
// script refuses other arguments (exit 9); `body` sees the deck as "$2" and
// the output file as "$4".
std::string WriteFakeEngine(const TempDirectory& dir, const std::string& name,
                            const std::string& body);

// A body that writes tests/fixtures/<relative> as the printout.
std::string PrintsFixture(const std::string& relative);

}  // namespace lobemap::testing
