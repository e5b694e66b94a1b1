#pragma once
// The file services of the emulated PC: a current directory of its own,
// changing it, listing files, reading and writing whole text files.
// Paths the program gives are taken relative to the current directory.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/byte_source.h"

namespace lobemap {

// What went wrong with a file operation, in the system's terms; each caller
// turns it into its own error number.
enum class FileStatus { Ok, NotFound, Permission, IoError, NoSpace, BadName, Other };

class Files {
 public:
  // Starts in `directory` (an absolute path); `home` is what a leading "~"
  // stands for.
  explicit Files(std::string directory, std::string home = "/");

  const std::string& CurrentDirectory() const { return current_; }
  // Changes the current directory; a leading "~" stands for the home directory.
  // Relative paths are taken from the current directory.
  FileStatus ChangeDirectory(std::string_view path);

  // Names of the ordinary, visible files of the current directory whose
  // extension equals `extension` without regard to case, in name order.
  std::vector<std::string> List(std::string_view extension) const;

  // Opens a file for reading; nullptr when it cannot be opened.
  std::unique_ptr<ByteSource> OpenRead(std::string_view path) const;

  // Writes `bytes` as the whole content of the file: through a temporary file
  // in the same directory renamed over the target, so a failed write leaves
  // an existing file as it was.
  FileStatus WriteFile(std::string_view path, std::string_view bytes);

  // Makes the next writes fail with `status` (tests of the error paths; the
  // disk-full and no-permission cases cannot be produced otherwise as root).
  void SimulateWriteFailure(std::optional<FileStatus> status) { write_failure_ = status; }

  // Whether anything of that name exists.
  bool Exists(std::string_view path) const;

  // The absolute path of a path given relative to the current directory.
  std::string Resolve(std::string_view path) const;

 private:
  std::string current_;
  std::string home_;
  std::optional<FileStatus> write_failure_;
};

}  // namespace lobemap

namespace lobemap {
// The directory the process was started in (absolute).
std::string ProcessDirectory();
// The whole content of a small file (a key script), or std::nullopt.
std::optional<std::string> ReadWholeFile(const std::string& path);
}  // namespace lobemap
