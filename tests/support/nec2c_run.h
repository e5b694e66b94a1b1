#pragma once
// Runs the nec2c engine on a deck inside a test's own directory.
#include <string>

#include "support/e2e_session.h"

namespace lobemap::testing {

// Writes `deck` as NAME.NEC in `dir`, runs nec2c on it and returns the
// printout's text; empty (and a test failure) when nec2c did not run.
std::string RunNec2c(const TempDirectory& dir, const std::string& name, const std::string& deck);

}  // namespace lobemap::testing
