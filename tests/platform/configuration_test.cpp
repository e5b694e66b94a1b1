/*
 * Checks how ParseConfiguration turns environment variables into the adapter type, the
 * SOURCE_DATE_EPOCH value, the home directory and the NEC engine, feeding it a lookup over a map
 * instead of the real environment.
 */
#include "platform/os/configuration.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "support/printers.h"

namespace lobemap::testing {
namespace {

// The lookup returns a pointer into the map's own string, which stays valid for the whole
// ParseConfiguration call; a name not in the map gives nullptr, as getenv does for an unset
// variable.
Configuration From(const std::map<std::string, std::string>& environment) {
  return ParseConfiguration([&](const char* name) -> const char* {
    const auto it = environment.find(name);
    return it == environment.end() ? nullptr : it->second.c_str();
  });
}

TEST(Configuration, NothingSetGivesTheDefaults) {
  const Configuration c = From({});
  EXPECT_EQ(c.Adapter, AdapterType::kVga);
  EXPECT_FALSE(c.SourceDateEpoch.has_value());
  EXPECT_EQ(c.Home, "/");
  EXPECT_EQ(c.NecEngine, "nec2c");
}

TEST(Configuration, AdapterNames) {
  const struct {
    const char* Value;
    AdapterType Adapter;
  } cases[] = {{"mono", AdapterType::kMonoText}, {"hercules", AdapterType::kHercules},
               {"cga", AdapterType::kCga},       {"ega", AdapterType::kEga},
               {"vga", AdapterType::kVga},       {"plasma", AdapterType::kVga}};
  // An unknown name such as plasma falls back to VGA, the same adapter as when nothing is set.
  for (const auto& c : cases) {
    EXPECT_EQ(From({{"LOBEMAP_ADAPTER", c.Value}}).Adapter, c.Adapter) << c.Value;
  }
}

TEST(Configuration, SourceDateEpochMustBeAWholeNumber) {
  const struct {
    const char* Value;
    std::optional<std::int64_t> Epoch;
  } cases[] = {{"1700000000", 1700000000}, {"0", 0},
               {"-86400", -86400},         {"", std::nullopt},
               {"17e8", std::nullopt},     {"now", std::nullopt}};
  // Only plain signed decimal integers are accepted; an empty value, exponent notation or a word
  // leaves the epoch unset rather than zero.
  for (const auto& c : cases) {
    EXPECT_EQ(From({{"SOURCE_DATE_EPOCH", c.Value}}).SourceDateEpoch, c.Epoch) << c.Value;
  }
}

TEST(Configuration, HomeAndNecEngine) {
  const Configuration c = From({{"HOME", "/home/op"}, {"LOBEMAP_NEC", "/opt/nec/nec2dx"}});
  EXPECT_EQ(c.Home, "/home/op");
  EXPECT_EQ(c.NecEngine, "/opt/nec/nec2dx");
  // An empty engine name names no program.
  EXPECT_EQ(From({{"LOBEMAP_NEC", ""}}).NecEngine, "nec2c");
}

}  // namespace
}  // namespace lobemap::testing
