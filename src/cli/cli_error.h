#pragma once
// Why a command of the command line refuses to run: a usage error (status 2)
// or a file that cannot be read or written (status 1). The message names the
// option or the file and what is wrong with it. Both leave the program as
// every end does, by ProgramExit, which RunCommandLine turns into the line on
// standard error and the status.
#include <string>
#include <utility>

#include "platform/program_exit.h"

namespace lobemap {

inline ProgramExit UsageError(std::string message) {
  return ProgramExit(ProgramExit::kUsageStatus, std::move(message));
}

// "PATH: what is wrong".
inline ProgramExit FileError(const std::string& path, const std::string& what) {
  return ProgramExit(ProgramExit::kFileStatus, path + ": " + what);
}

}  // namespace lobemap
