#pragma once
// The one way the program writes a file: a new temporary file of a unique
// name in the target's directory, flushed to disk and renamed into place.
#include <functional>
#include <string>
#include <string_view>

#include "platform/os/files.h"

namespace lobemap {

enum class WriteMode { kReplace, kCreateNew };

// Writes `bytes` to `path` taken from the directory open as `base` (see
// Files::WriteFile and Files::WriteNewFile). `intercept`, when set, runs once
// the temporary file exists; a result other than Ok ends the write with it.
FileStatus WriteFileSafely(int base, std::string_view path, std::string_view bytes, WriteMode mode,
                           const std::function<FileStatus()>& intercept);

// Creates a file of a new unique name (".lobemap-" and six letters or
// digits) in the directory open as `directory`, for writing, and registers it
// for removal on SIGINT, SIGTERM or SIGHUP until UnregisterTempFile. Returns its
// descriptor with the name in `name`, or -1 with errno set.
int CreateRegisteredTemp(int directory, std::string& name);

// The file status that a system error number stands for.
FileStatus StatusOfError(int error_number);

}  // namespace lobemap
