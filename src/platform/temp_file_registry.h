#pragma once
// Remembers the temporary file a write has open, so that SIGINT or SIGTERM
// removes it before the process ends instead of leaving it behind. One file at
// a time: writes are never nested.
#include <string_view>

namespace lobemap {

// `name` (at most kMaxTempName characters) lives in the directory open as
// `directory_fd`. Installs the signal handlers while a file is registered,
// unless the signal is ignored.
inline constexpr std::size_t kMaxTempName = 63;
void RegisterTempFile(int directory_fd, std::string_view name);
// The file is renamed or removed: the handlers give way to the previous ones.
void UnregisterTempFile();

}  // namespace lobemap
