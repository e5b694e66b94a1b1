/*
 * Turns a failed directory change or file write into one of the program's error numbers, then
 * turns that number into the message its handler shows. Numbers that no case names fall through to
 * a general message.
 */
#include "shell/error_messages.h"

#include "core/run_time_error.h"

namespace lobemap {

std::string ChangeDirectoryMessage(int code) {
  switch (code) {
    case error::kOutOfMemory:
      return "Insufficient Memory";
    case error::kDeviceIoError:
      return "Device I/O error";
    case error::kPathFileAccessError:
    case error::kPathNotFound:
      return "Path/File access error";
    case error::kDeviceUnavailable:
      return "Device unavailable";
    case error::kDiskNotReady:
      return "Disk not ready";
    default:
      return "Something screwed up!";
  }
}

// Two bad-name numbers share one message; every other number without a case, including those only
// the directory handler uses, reads "Disk error".
std::string FileWriteMessage(int code) {
  switch (code) {
    case error::kBadFileNameOrNumber:
    case error::kBadFileName:
      return "Bad filename";
    case error::kDiskNotReady:
      return "Disk not ready";
    case error::kDiskMediaError:
      return "Disk media error";
    case error::kPathFileAccessError:
      return "Path/file access error";
    case error::kDiskFull:
      return "Disk full";
    default:
      return "Disk error";
  }
}

// kNotFound becomes the path-not-found number, which ChangeDirectoryMessage groups with access
// errors as "Path/File access error".
int ChangeDirectoryErrorCode(FileStatus status) {
  switch (status) {
    case FileStatus::kNotFound:
      return error::kPathNotFound;
    case FileStatus::kPermission:
      return error::kPathFileAccessError;
    case FileStatus::kIoError:
      return error::kDeviceIoError;
    default:
      return error::kIllegalFunctionCall;  // shown as "Something screwed up!"
  }
}

int FileWriteErrorCode(FileStatus status) {
  switch (status) {
    case FileStatus::kBadName:
      return error::kBadFileName;
    case FileStatus::kNoSpace:
      return error::kDiskFull;
    // A name that exists but is not a regular file is reported the same as a permission failure.
    case FileStatus::kPermission:
    case FileStatus::kNotRegular:
      return error::kPathFileAccessError;
    case FileStatus::kIoError:
      return error::kDiskMediaError;
    default:
      return 0;  // "Disk error"
  }
}

}  // namespace lobemap
