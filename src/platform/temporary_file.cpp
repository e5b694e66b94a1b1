/*
 * Makes an empty file beside the real target of a write and later either renames it over the
 * target or removes it. Create refuses a target that exists but is not a regular file, follows
 * links, and keeps the directory open so that each later step names files relative to that
 * descriptor. Keep gives the file the target's permission bits before the rename; the destructor
 * removes the file unless it was kept.
 */
#include "platform/temporary_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "platform/safe_write.h"
#include "platform/temp_file_registry.h"

namespace lobemap {

namespace {
// Where the target really is: a link is replaced at the file it names.
std::string FollowLink(const std::string& target) {
  char real[PATH_MAX];
  if (::realpath(target.c_str(), real) != nullptr) return real;
  return target;
}
}  // namespace

std::unique_ptr<TemporaryFile> TemporaryFile::Create(const std::string& target,
                                                     FileStatus* status) {
  struct stat st {};
  if (::stat(target.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
    *status = FileStatus::BadName;
    return nullptr;
  }
  const std::string real = FollowLink(target);
  const std::size_t slash = real.rfind('/');
  // "/tmp/a.png" splits into directory "/tmp/" and name "a.png"; a path with no slash, or ending
  // in one, names no file in a directory.
  if (slash == std::string::npos || slash + 1 == real.size()) {
    *status = FileStatus::BadName;
    return nullptr;
  }
  const std::string directory_path = real.substr(0, slash + 1);
  const int directory = ::open(directory_path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (directory < 0) {
    *status = StatusOfError(errno);
    return nullptr;
  }
  std::string name;
  const int fd = CreateRegisteredTemp(directory, name);
  if (fd < 0) {
    *status = StatusOfError(errno);
    ::close(directory);
    return nullptr;
  }
  ::close(fd);
  *status = FileStatus::Ok;
  return std::unique_ptr<TemporaryFile>(
      new TemporaryFile(directory, name, directory_path + name, real.substr(slash + 1)));
}

TemporaryFile::~TemporaryFile() {
  if (!kept_) ::unlinkat(directory_, name_.c_str(), 0);
  UnregisterTempFile();
  ::close(directory_);
}

FileStatus TemporaryFile::Keep() {
  // A replaced file keeps its permission bits; a new one has those the
  // creation mask left, as every file the program writes.
  struct stat st {};
  // Without an existing target the stat fails and the creation-mask bits stay.
  if (::fstatat(directory_, target_.c_str(), &st, 0) == 0 &&
      ::fchmodat(directory_, name_.c_str(), st.st_mode & 07777, 0) != 0)
    return StatusOfError(errno);
  if (::renameat(directory_, name_.c_str(), directory_, target_.c_str()) != 0)
    return StatusOfError(errno);
  // Set only after a successful rename, so a failed Keep still lets the destructor remove the
  // file.
  kept_ = true;
  UnregisterTempFile();
  return FileStatus::Ok;
}

}  // namespace lobemap
