#include "cli/write_output.h"

#include "cli/cli_error.h"

namespace lobemap {

void WriteOutput(Files& files, const std::string& path, std::string_view bytes) {
  const WriteResult written = files.WriteFile(path, bytes);
  if (written) return;
  switch (written.Why()) {
    case FileStatus::Ok:
      break;
    case FileStatus::NotFound:
      throw FileError(path, "cannot be written (no such directory)");
    case FileStatus::Permission:
      throw FileError(path, "cannot be written (permission denied)");
    case FileStatus::NoSpace:
      throw FileError(path, "cannot be written (disk full)");
    case FileStatus::BadName:
      throw FileError(path, "cannot be written (bad file name)");
    case FileStatus::IoError:
      throw FileError(path, "cannot be written (input/output error)");
    case FileStatus::NotRegular:
      throw FileError(path, "cannot be written (not a regular file)");
    case FileStatus::Exists:
    case FileStatus::Other:
      break;
  }
  throw FileError(path, "cannot be written");
}

}  // namespace lobemap
