#include "platform/temporary_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "platform/safe_write.h"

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
  if (slash == std::string::npos || slash + 1 == real.size()) {
    *status = FileStatus::BadName;
    return nullptr;
  }
  std::string path = real.substr(0, slash + 1) + ".lobemap-XXXXXX";
  const int fd = ::mkstemp(path.data());
  if (fd < 0) {
    *status = StatusOfError(errno);
    return nullptr;
  }
  ::close(fd);
  *status = FileStatus::Ok;
  return std::unique_ptr<TemporaryFile>(new TemporaryFile(std::move(path), real));
}

TemporaryFile::~TemporaryFile() {
  if (!kept_) ::unlink(path_.c_str());
}

FileStatus TemporaryFile::Keep() {
  struct stat st {};
  const mode_t mode = ::stat(target_.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0644;
  if (::chmod(path_.c_str(), mode) != 0 || ::rename(path_.c_str(), target_.c_str()) != 0)
    return StatusOfError(errno);
  kept_ = true;
  return FileStatus::Ok;
}

}  // namespace lobemap
