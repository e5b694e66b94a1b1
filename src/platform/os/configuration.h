#pragma once
// What the environment says about this run, read once when the program starts
// and handed down to whatever needs a part of it; nothing else reads the
// environment.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace lobemap {

// Display adapters, numbered as the program counts them.
enum class AdapterType : int { kMonoText = 1, kHercules = 2, kCga = 3, kEga = 4, kVga = 5 };

struct Configuration {
  // LOBEMAP_ADAPTER: mono, hercules, cga, ega or vga; VGA otherwise.
  AdapterType Adapter = AdapterType::kVga;
  // SOURCE_DATE_EPOCH: the fixed moment (UTC) printed on plots, so pictures
  // can be made reproducible; the clock when unset or not a whole number.
  std::optional<std::int64_t> SourceDateEpoch;
  // HOME: what a leading "~" of a directory stands for ("/" when unset).
  std::string Home = "/";
  // LOBEMAP_NEC: the NEC engine program ("nec2c" when unset or empty).
  std::string NecEngine = "nec2c";
};

// The configuration a lookup of environment variables gives (the lookup
// returns nullptr for a variable that is not set).
Configuration ParseConfiguration(const std::function<const char*(const char*)>& lookup);

// The configuration of this process's environment; main() calls it once.
Configuration ReadConfiguration();

// The environment as it is, passed on unread to the programs the process
// starts (the NEC engine).
char* const* InheritedEnvironment();

}  // namespace lobemap
