#pragma once
// A file created exclusively under a unique hidden name in the directory of
// the file it is to become, and removed unless it is kept (also when the
// program ends on SIGINT, SIGTERM or SIGHUP meanwhile): what is written there either
// becomes the target as a whole or disappears.
#include <memory>
#include <string>

#include "platform/os/files.h"

namespace lobemap {

class TemporaryFile {
 public:
  // Creates the file beside `target` (an absolute path). nullptr, with the
  // reason in `status`, when it cannot be created or when `target` exists and
  // is not a regular file. A link is followed to the file it names, as every
  // writer of the program follows it (one that names no file gets it); a
  // loop of links is refused.
  static std::unique_ptr<TemporaryFile> Create(const std::string& target, FileStatus* status);
  ~TemporaryFile();
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  const std::string& Path() const { return path_; }
  // Flushes it to the disk and renames it over the target; a replaced file
  // keeps its permission bits.
  FileStatus Keep();

 private:
  TemporaryFile(int directory, std::string name, std::string path, std::string target)
      : directory_(directory),
        name_(std::move(name)),
        path_(std::move(path)),
        target_(std::move(target)) {}

  int directory_;     // open on the target's directory
  std::string name_;  // the temporary file's name in it
  std::string path_;
  std::string target_;
  bool kept_ = false;
};

}  // namespace lobemap
