#pragma once
// The messages local error handlers show for the program's error numbers.
#include <string>

#include "platform/os/files.h"

namespace lobemap {

// Message of the change-directory handler.
std::string ChangeDirectoryMessage(int code);
// Message of the file-writing handler.
std::string FileWriteMessage(int code);
// Error number of a failed directory change / file write.
int ChangeDirectoryErrorCode(FileStatus status);
int FileWriteErrorCode(FileStatus status);

// The program-wide handler's message for a division by zero.
inline constexpr const char* kDataErrorMessage = "  Error in data... Check .OUT file  ";
inline constexpr const char* kLoadingErrorMessage = "Loading error";

}  // namespace lobemap
