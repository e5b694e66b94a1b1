/*
 * Turns environment variables into a Configuration through a lookup function, so ReadConfiguration
 * can pass getenv and a caller can pass any other map. A field whose variable is absent keeps the
 * default the struct declares.
 */
#include "platform/os/configuration.h"

#include <unistd.h>

#include <cstdlib>
#include <string_view>

namespace lobemap {

namespace {
// Names match exactly, case included, so "Mono" or any unknown name gives VGA.
AdapterType AdapterNamed(std::string_view name) {
  if (name == "mono") return AdapterType::kMonoText;
  if (name == "hercules") return AdapterType::kHercules;
  if (name == "cga") return AdapterType::kCga;
  if (name == "ega") return AdapterType::kEga;
  return AdapterType::kVga;
}

// Accepts only text that strtoll reads to its very end in base 10: "1700" gives 1700, while "17x"
// gives nothing.
std::optional<std::int64_t> WholeNumber(const char* text) {
  char* end = nullptr;
  const long long value = std::strtoll(text, &end, 10);
  if (end == text || *end != '\0') return std::nullopt;
  return static_cast<std::int64_t>(value);
}
}  // namespace

Configuration ParseConfiguration(const std::function<const char*(const char*)>& lookup) {
  Configuration config;
  if (const char* adapter = lookup("LOBEMAP_ADAPTER")) config.Adapter = AdapterNamed(adapter);
  if (const char* epoch = lookup("SOURCE_DATE_EPOCH")) config.SourceDateEpoch = WholeNumber(epoch);
  if (const char* home = lookup("HOME")) config.Home = home;
  // An empty LOBEMAP_NEC counts as unset, whereas an empty HOME is taken as it is.
  if (const char* nec = lookup("LOBEMAP_NEC"); nec != nullptr && *nec != '\0') {
    config.NecEngine = nec;
  }
  return config;
}

Configuration ReadConfiguration() {
  return ParseConfiguration([](const char* name) -> const char* { return std::getenv(name); });
}

char* const* InheritedEnvironment() { return environ; }

}  // namespace lobemap
