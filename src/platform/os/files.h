#pragma once
// The file services of the emulated PC: a current directory of its own,
// changing it, listing files, reading and writing whole files.
// Paths the program gives are taken relative to the current directory, which
// is held open as a directory (never as its name), so relative names keep
// working however long its absolute name is, and fail cleanly once it is gone.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/os/byte_source.h"
#include "platform/result.h"

namespace lobemap {

// What went wrong with a file operation, in the system's terms; each caller
// turns it into its own error number. Ok only where a status is kept whatever
// happened (a hard copy's, the engine's output); writers give a WriteResult.
enum class FileStatus {
  kOk,
  kNotFound,
  kPermission,
  kIoError,
  kNoSpace,
  kBadName,
  kNotRegular,  // the target exists and is a directory, device, FIFO or socket
  kExists,      // a new file was asked for and the name is taken
  kOther
};

// What a writer gives back: written, or the reason it was not.
using WriteResult = Result<void, FileStatus>;
// The reason a write failed, or Ok.
inline FileStatus StatusOf(const WriteResult& result) {
  return result ? FileStatus::kOk : result.Why();
}

class Files {
 public:
  // Works in the directory the process runs in, whatever becomes of its name.
  Files();
  // Starts in `directory`.
  explicit Files(std::string directory);
  ~Files();
  Files(Files&& other) noexcept;
  Files& operator=(Files&& other) noexcept;
  Files(const Files&) = delete;
  Files& operator=(const Files&) = delete;

  // The current directory's name, for showing.
  const std::string& CurrentDirectory() const { return current_; }
  // What a leading "~" of a path stands for ("/" unless set).
  void SetHome(std::string home) { home_ = std::move(home); }
  // Changes the current directory; a leading "~" stands for the home directory.
  // Relative paths are taken from the current directory.
  FileStatus ChangeDirectory(std::string_view path);

  // Names of the ordinary, visible files of the current directory whose
  // extension equals `extension` without regard to case, in name order.
  std::vector<std::string> List(std::string_view extension) const;

  // Opens a regular file for reading; nullptr when it cannot be opened.
  std::unique_ptr<ByteSource> OpenRead(std::string_view path) const;

  // Writes `bytes` as the whole content of the file: into a new temporary
  // file of a unique name in the target's directory, flushed to disk and
  // renamed over the target, so a failed write leaves an existing file as it
  // was and leaves no temporary file behind. A symbolic link is followed to
  // the file it names; a target that is not a regular file is refused. A
  // replaced file keeps its permission bits; a new one gets those of the
  // process's file-creation mask.
  WriteResult WriteFile(std::string_view path, std::string_view bytes);
  // The same for a file that must not exist yet: Exists when the name is
  // taken, also when it is taken by another process during the write.
  WriteResult WriteNewFile(std::string_view path, std::string_view bytes);

  // Makes the next writes fail with `status` once their temporary file exists
  // (tests of the error paths; the disk-full and no-permission cases cannot
  // be produced otherwise as root). std::nullopt ends it.
  void SimulateWriteFailure(std::optional<FileStatus> status);
  // Runs `step` in every write once its temporary file exists, in place of
  // writing when it returns other than Ok (tests of failures and signals).
  void InterceptWrites(std::function<FileStatus()> step) { intercept_ = std::move(step); }

  // Whether anything of that name exists.
  bool Exists(std::string_view path) const;

 private:
  int directory_;  // AT_FDCWD, or an open directory owned by this object
  std::string current_;
  std::string home_ = "/";
  std::function<FileStatus()> intercept_;
};

}  // namespace lobemap

namespace lobemap {
// The directory the process was started in (absolute), for showing.
std::string ProcessDirectory();
// The whole content of a small file (a key script), or std::nullopt.
std::optional<std::string> ReadWholeFile(const std::string& path);
}  // namespace lobemap
