#pragma once
// Stand-ins for the NEC engine and other programs the tests start: small
// shell scripts, started the way the program starts nec2c
// (`ENGINE -i DECK -o OUT`), and what tests check about them afterwards.
#include <string>
#include <vector>

#include "support/e2e_session.h"

namespace lobemap::testing {

// Writes the executable shell script `name` into `dir` and returns its path.
std::string WriteScript(const TempDirectory& dir, const std::string& name, const std::string& body);

// The same for an engine: the script refuses other arguments (exit 9);
// `body` sees the deck as "$2" and the output file as "$4".
std::string WriteFakeEngine(const TempDirectory& dir, const std::string& name,
                            const std::string& body);

// A body that writes tests/fixtures/<relative> as the printout.
std::string PrintsFixture(const std::string& relative);

// The names in `dir`, sorted.
std::vector<std::string> Listing(const TempDirectory& dir);

// Whether process `pid` is gone (or only a zombie waiting for its parent),
// waiting up to three seconds for it to go.
bool Gone(int pid);

}  // namespace lobemap::testing
