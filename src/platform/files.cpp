/*
 * Files keeps its own current directory and home directory and resolves the paths it is given
 * against them, by text alone. It then does the file system work on the results: changing
 * directory, listing files of one extension, opening for reading through FileSource, checking
 * existence and writing a whole file. WriteFile writes into a fresh temporary file in the target's
 * directory and renames it over the target, so the target holds either its old or its new content.
 * StatusOf turns errno into FileStatus.
 */
#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace lobemap {

namespace {

FileStatus StatusOf(int err) {
  switch (err) {
    case 0:
      return FileStatus::Ok;
    case ENOENT:
    case ENOTDIR:
      return FileStatus::NotFound;
    case EACCES:
    case EPERM:
    case EROFS:
      return FileStatus::Permission;
    case EIO:
      return FileStatus::IoError;
    case ENOSPC:
    case EDQUOT:
      return FileStatus::NoSpace;
    case ENAMETOOLONG:
    case EINVAL:
      return FileStatus::BadName;
    default:
      return FileStatus::Other;
  }
}

// Lexical clean-up of an absolute path: no ".", "..", or doubled separators.
std::string Normalize(const std::string& path) {
  std::vector<std::string> parts;
  std::size_t i = 0;
  // The loop goes once past the end so that the last part is taken, and ".." at the root is
  // dropped: "/a/./b//../c" gives "/a/c", and "/.." gives "/".
  while (i <= path.size()) {
    std::size_t j = path.find('/', i);
    if (j == std::string::npos) j = path.size();
    std::string part = path.substr(i, j - i);
    if (part == "..") {
      if (!parts.empty()) parts.pop_back();
    } else if (!part.empty() && part != ".") {
      parts.push_back(part);
    }
    i = j + 1;
  }
  std::string out;
  for (const auto& p : parts) out += "/" + p;
  return out.empty() ? "/" : out;
}

class FileSource final : public ByteSource {
 public:
  explicit FileSource(std::FILE* f) : f_(f) {}
  // The source owns the stream and closes it exactly once, which is why copying is deleted.
  ~FileSource() override { std::fclose(f_); }
  FileSource(const FileSource&) = delete;
  FileSource& operator=(const FileSource&) = delete;
  std::size_t Read(char* buffer, std::size_t size) override {
    return std::fread(buffer, 1, size, f_);
  }

 private:
  std::FILE* f_;
};

bool EqualNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 32);
    if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 32);
    if (x != y) return false;
  }
  return true;
}

}  // namespace

Files::Files(std::string directory, std::string home)
    : current_(Normalize(directory)), home_(std::move(home)) {}

std::string Files::Resolve(std::string_view path) const {
  std::string p(path);
  if (!p.empty() && p[0] == '~') {
    // Only "~" and "~/..." are expanded. With home "/h", "~/d" gives "/h/d", while "~x" is taken
    // relative to the current directory.
    if (p.size() == 1 || p[1] == '/') p = home_ + p.substr(1);
  }
  if (p.empty() || p[0] != '/') p = current_ + "/" + p;
  return Normalize(p);
}

FileStatus Files::ChangeDirectory(std::string_view path) {
  if (path.empty()) return FileStatus::NotFound;
  const std::string target = Resolve(path);
  struct stat st {};
  if (::stat(target.c_str(), &st) != 0) return StatusOf(errno);
  // current_ changes only when the target is a directory that can be searched; otherwise it stays
  // as it was.
  if (!S_ISDIR(st.st_mode)) return FileStatus::NotFound;
  if (::access(target.c_str(), X_OK) != 0) return StatusOf(errno);
  current_ = target;
  return FileStatus::Ok;
}

std::vector<std::string> Files::List(std::string_view extension) const {
  std::vector<std::string> names;
  DIR* dir = ::opendir(current_.c_str());
  if (dir == nullptr) return names;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    if (name.empty() || name[0] == '.') continue;
    const std::size_t dot = name.rfind('.');
    // The extension is what follows the last dot and is compared without case, so "ANT.NEC"
    // matches "nec".
    if (dot == std::string::npos || !EqualNoCase(name.substr(dot + 1), extension)) continue;
    struct stat st {};
    // stat follows links, so a link to a regular file is listed and a dangling link is not.
    if (::stat((current_ + "/" + name).c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    names.push_back(name);
  }
  ::closedir(dir);
  std::sort(names.begin(), names.end());
  return names;
}

std::unique_ptr<ByteSource> Files::OpenRead(std::string_view path) const {
  const std::string full = Resolve(path);
  struct stat st {};
  if (::stat(full.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return nullptr;
  std::FILE* f = std::fopen(full.c_str(), "rb");
  if (f == nullptr) return nullptr;
  return std::make_unique<FileSource>(f);
}

bool Files::Exists(std::string_view path) const {
  struct stat st {};
  // lstat is used, so a dangling link still counts as existing.
  return ::lstat(Resolve(path).c_str(), &st) == 0;
}

FileStatus Files::WriteFile(std::string_view path, std::string_view bytes) {
  // A stored write_failure_ is returned before anything is touched.
  if (write_failure_) return *write_failure_;
  const std::string target = Resolve(path);
  const std::size_t slash = target.rfind('/');
  const std::string name = target.substr(slash + 1);
  if (name.empty() || name.size() > 255) return FileStatus::BadName;
  // The temporary file sits in the target's directory, so the rename stays on one file system.
  std::string temp = target.substr(0, slash + 1) + ".lobemap-XXXXXX";
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) return StatusOf(errno);
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      // An interrupted write is retried, and a short write goes on from `done`.
      if (errno == EINTR) continue;
      const int err = errno;
      ::close(fd);
      ::unlink(temp.c_str());
      return StatusOf(err);
    }
    done += static_cast<std::size_t>(n);
  }
  // mkstemp makes a file that only its owner can read, so it is opened to readers with 0644 before
  // the rename.
  const bool mode_ok = ::fchmod(fd, 0644) == 0;
  // errno is saved before close can change it, so a failed fchmod reports its own cause.
  const int mode_err = errno;
  if (::close(fd) != 0 || !mode_ok) {
    const int err = mode_ok ? errno : mode_err;
    ::unlink(temp.c_str());
    return StatusOf(err);
  }
  if (::rename(temp.c_str(), target.c_str()) != 0) {
    const int err = errno;
    ::unlink(temp.c_str());
    return StatusOf(err);
  }
  return FileStatus::Ok;
}

}  // namespace lobemap

namespace lobemap {

std::string ProcessDirectory() {
  std::vector<char> buffer(4096);
  while (::getcwd(buffer.data(), buffer.size()) == nullptr) {
    // Any error other than a too-small buffer gives "/". Otherwise the buffer doubles from 4096
    // until the path fits.
    if (errno != ERANGE) return "/";
    buffer.resize(buffer.size() * 2);
  }
  return buffer.data();
}

std::optional<std::string> ReadWholeFile(const std::string& path) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (f == nullptr) return std::nullopt;
  std::string out;
  char buf[4096];
  std::size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
  const bool ok = !std::ferror(f);
  std::fclose(f);
  // A read error gives nothing rather than part of the text.
  if (!ok) return std::nullopt;
  return out;
}

}  // namespace lobemap
