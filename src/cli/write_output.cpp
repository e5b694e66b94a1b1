/*
 * Writes the bytes a command produces through Files and turns each write failure into a FileError
 * naming the file and a reason. WriteCanvas encodes the canvas as PNG before writing it.
 */
#include "cli/write_output.h"

#include "cli/cli_error.h"
#include "platform/png/png_file.h"

namespace lobemap {

void WriteOutput(Files& files, const std::string& path, std::string_view bytes) {
  const WriteResult written = files.WriteFile(path, bytes);
  if (written) return;
  // kOk on a failed write, kExists and kOther leave the switch and end in the plain "cannot be
  // written".
  switch (written.Why()) {
    case FileStatus::kOk:
      break;
    case FileStatus::kNotFound:
      throw FileError(path, "cannot be written (no such directory)");
    case FileStatus::kPermission:
      throw FileError(path, "cannot be written (permission denied)");
    case FileStatus::kNoSpace:
      throw FileError(path, "cannot be written (disk full)");
    case FileStatus::kBadName:
      throw FileError(path, "cannot be written (bad file name)");
    case FileStatus::kIoError:
      throw FileError(path, "cannot be written (input/output error)");
    case FileStatus::kNotRegular:
      throw FileError(path, "cannot be written (not a regular file)");
    case FileStatus::kExists:
    case FileStatus::kOther:
      break;
  }
  throw FileError(path, "cannot be written");
}

void WriteCanvas(Files& files, const std::string& path, const Canvas& canvas) {
  WriteOutput(files, path, EncodePng(canvas));
}

}  // namespace lobemap
