/*
 * Counts the listed files with the extension, capped at 32767 so the count fits int16.
 */
#include "necout/count_matching_files.h"

#include <algorithm>

#include "platform/os/files.h"

namespace lobemap {

std::int16_t CountMatchingFiles(const Files& files, std::string_view extension) {
  return static_cast<std::int16_t>(std::min<std::size_t>(files.List(extension).size(), 32767));
}

}  // namespace lobemap
