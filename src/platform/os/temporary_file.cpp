#include "platform/os/temporary_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <optional>

#include "platform/os/safe_write.h"
#include "platform/os/temp_file_registry.h"

namespace lobemap {

namespace {
constexpr int kMaxLinks = 40;

// Where the target really is, by the rule of every writer of the program: a
// link is followed to the file it names, which need not exist yet (a link
// that names no file gets its file); a loop or a chain of more than 40 links
// is refused. The directory part is made absolute and free of links.
std::optional<std::string> FollowLinks(std::string target, FileStatus* status) {
  for (int links = 0;; ++links) {
    struct stat st {};
    if (::lstat(target.c_str(), &st) != 0) {
      if (errno == ENOENT) break;
      *status = StatusOfError(errno);
      return std::nullopt;
    }
    if (!S_ISLNK(st.st_mode)) break;
    if (links == kMaxLinks) {
      *status = FileStatus::kOther;
      return std::nullopt;
    }
    char text[PATH_MAX];
    const ssize_t n = ::readlink(target.c_str(), text, sizeof text - 1);
    if (n < 0) {
      *status = StatusOfError(errno);
      return std::nullopt;
    }
    const std::string named(text, static_cast<std::size_t>(n));
    target = named[0] == '/' ? named : target.substr(0, target.rfind('/') + 1) + named;
  }
  const std::size_t slash = target.rfind('/');
  if (slash == std::string::npos || slash + 1 == target.size()) {
    *status = FileStatus::kBadName;
    return std::nullopt;
  }
  char directory[PATH_MAX];
  const std::string directory_path = target.substr(0, slash + 1);
  if (::realpath(directory_path.c_str(), directory) == nullptr) {
    *status = StatusOfError(errno);
    return std::nullopt;
  }
  const std::string prefix = directory;
  return (prefix == "/" ? prefix : prefix + "/") + target.substr(slash + 1);
}
}  // namespace

std::unique_ptr<TemporaryFile> TemporaryFile::Create(const std::string& target,
                                                     FileStatus* status) {
  struct stat st {};
  if (::stat(target.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
    *status = FileStatus::kBadName;
    return nullptr;
  }
  const std::optional<std::string> followed = FollowLinks(target, status);
  if (!followed) return nullptr;
  const std::string& real = *followed;
  const std::size_t slash = real.rfind('/');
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
  *status = FileStatus::kOk;
  return std::unique_ptr<TemporaryFile>(
      new TemporaryFile(directory, name, directory_path + name, real.substr(slash + 1)));
}

TemporaryFile::~TemporaryFile() {
  if (!kept_) ::unlinkat(directory_, name_.c_str(), 0);
  UnregisterTempFile();
  ::close(directory_);
}

FileStatus TemporaryFile::Keep() {
  // On the disk before it takes the target's place, as every file the
  // program writes.
  const int fd = ::openat(directory_, name_.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return StatusOfError(errno);
  const int synced = ::fsync(fd);
  const int error = errno;
  ::close(fd);
  if (synced != 0) return StatusOfError(error);
  // A replaced file keeps its permission bits; a new one has those the
  // creation mask left, as every file the program writes.
  struct stat st {};
  if (::fstatat(directory_, target_.c_str(), &st, 0) == 0 &&
      ::fchmodat(directory_, name_.c_str(), st.st_mode & 07777, 0) != 0)
    return StatusOfError(errno);
  if (::renameat(directory_, name_.c_str(), directory_, target_.c_str()) != 0)
    return StatusOfError(errno);
  kept_ = true;
  UnregisterTempFile();
  return FileStatus::kOk;
}

}  // namespace lobemap
