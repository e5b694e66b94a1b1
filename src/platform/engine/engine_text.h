#pragma once
// One run of the NEC engine on a deck given as text, for what it prints: the
// deck is written to a temporary file in `directory`, the engine runs on it
// as F9 runs it (no shell, its output a temporary file), and both files are
// gone when this returns.
#include <optional>
#include <string>

namespace lobemap {

// The printout; empty with the reason in `failure` when the engine could not
// run or failed.
std::optional<std::string> EngineOutputOfText(const std::string& engine,
                                              const std::string& directory, const std::string& deck,
                                              std::string& failure);

}  // namespace lobemap
