#pragma once
#include <cstdint>
#include <string_view>

namespace lobemap {
class Files;

// Number of ordinary files of the current directory with this extension (any case).
std::int16_t CountMatchingFiles(const Files& files, std::string_view extension);
}  // namespace lobemap
