/*
 * Gives the emulated PC a current directory held both as an open descriptor and as a normalized
 * name for showing. ChangeDirectory replaces the two together, and only after the new directory
 * has opened and proved searchable. Reads and existence checks go through DirectoryEntry from that
 * descriptor. Writes hand the same descriptor, the home-expanded path and any test intercept to
 * WriteFileSafely. A move passes the descriptor on and leaves -1 behind, so only one object closes
 * it.
 */
#include "platform/os/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/os/directory_entry.h"
#include "platform/os/file_source.h"
#include "platform/os/safe_write.h"

namespace lobemap {

namespace {

// Lexical clean-up of an absolute path: no ".", "..", or doubled separators.
std::string Normalize(const std::string& path) {
  // Splits at every slash, so "/a//b/./c/../d" keeps a, b, c, pops c for "..", adds d, and comes
  // out as "/a/b/d". A ".." at the root is dropped.
  std::vector<std::string> parts;
  std::size_t i = 0;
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

// A leading "~" stands for the home directory.
std::string ExpandHome(std::string_view path, const std::string& home) {
  std::string p(path);
  // Only "~" alone or "~/..." expands, so "~user" stays as written. With home "/h", "~/x" becomes
  // "/h/x".
  if (!p.empty() && p[0] == '~' && (p.size() == 1 || p[1] == '/')) p = home + p.substr(1);
  return p;
}

// Whether a relative path climbs with "..": such paths are taken by their
// text, as the directory name shows them, not through symbolic links.
bool Climbs(std::string_view path) {
  for (std::size_t i = 0; i < path.size();) {
    std::size_t j = path.find('/', i);
    if (j == std::string_view::npos) j = path.size();
    if (path.substr(i, j - i) == "..") return true;
    i = j + 1;
  }
  return false;
}

bool EqualNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    // Only ASCII letters are folded, so "DAT" matches "dat" while every other byte must be equal.
    if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 32);
    if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 32);
    if (x != y) return false;
  }
  return true;
}

}  // namespace

// AT_FDCWD is negative, so the destructor and the move operations never close it.
Files::Files() : directory_(AT_FDCWD), current_(ProcessDirectory()) {}

Files::Files(std::string directory)
    : directory_(OpenDirectoryAt(AT_FDCWD, directory)), current_(Normalize(directory)) {}

Files::~Files() {
  if (directory_ >= 0) ::close(directory_);
}

Files::Files(Files&& other) noexcept
    : directory_(other.directory_),
      current_(std::move(other.current_)),
      home_(std::move(other.home_)),
      intercept_(std::move(other.intercept_)) {
  other.directory_ = -1;
}

Files& Files::operator=(Files&& other) noexcept {
  if (this != &other) {
    if (directory_ >= 0) ::close(directory_);
    directory_ = other.directory_;
    other.directory_ = -1;
    current_ = std::move(other.current_);
    home_ = std::move(other.home_);
    intercept_ = std::move(other.intercept_);
  }
  return *this;
}

FileStatus Files::ChangeDirectory(std::string_view path) {
  if (path.empty()) return FileStatus::kNotFound;
  const std::string given = ExpandHome(path, home_);
  // A relative path without ".." is opened as given from the current descriptor. An absolute path,
  // or one that climbs, is opened by its normalized full name, so "../x" from "/a/b" opens "/a/x"
  // by text rather than through links.
  const bool relative = given[0] != '/' && !Climbs(given);
  const std::string name = Normalize(given[0] == '/' ? given : current_ + "/" + given);
  const int opened = OpenDirectoryAt(directory_, relative ? given : name);
  if (opened < 0) return StatusOfError(errno);
  // The new directory must also be searchable. If it is not, the current directory and its name
  // stay as they were.
  if (::faccessat(opened, ".", X_OK, 0) != 0) {
    const int err = errno;
    ::close(opened);
    return StatusOfError(err);
  }
  if (directory_ >= 0) ::close(directory_);
  directory_ = opened;
  current_ = name;
  return FileStatus::kOk;
}

std::vector<std::string> Files::List(std::string_view extension) const {
  std::vector<std::string> names;
  // A fresh descriptor is opened for reading because directory_ is either AT_FDCWD or an O_PATH
  // descriptor, and readdir can use neither. closedir later closes this one.
  const int fd = ::openat(directory_, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return names;
  DIR* dir = ::fdopendir(fd);
  if (dir == nullptr) {
    ::close(fd);
    return names;
  }
  while (const dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    // Names beginning with a dot are skipped as hidden, and so are names with no dot. "A.NEC" is
    // kept when "nec" is asked for.
    if (name.empty() || name[0] == '.') continue;
    const std::size_t dot = name.rfind('.');
    if (dot == std::string::npos || !EqualNoCase(name.substr(dot + 1), extension)) continue;
    struct stat st {};
    // fstatat follows links, so a link to a regular file is listed, while a link to a directory,
    // or a broken link, is not.
    if (::fstatat(fd, name.c_str(), &st, 0) != 0 || !S_ISREG(st.st_mode)) continue;
    names.push_back(name);
  }
  ::closedir(dir);
  std::sort(names.begin(), names.end());
  return names;
}

std::unique_ptr<ByteSource> Files::OpenRead(std::string_view path) const {
  const DirectoryEntry entry(directory_, ExpandHome(path, home_));
  // A path ending in a separator leaves no name, so nothing is opened.
  if (entry.Error() != 0 || entry.Name().empty()) return nullptr;
  // Non-blocking, so that a FIFO is refused instead of waited on.
  const int fd = ::openat(entry.Directory(), entry.Name().c_str(),
                          O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return nullptr;
  struct stat st {};
  // Only regular files are kept. Blocking is turned back on so that stdio's reads wait as usual.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) ||
      ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
    ::close(fd);
    return nullptr;
  }
  std::FILE* f = ::fdopen(fd, "rb");
  if (f == nullptr) {
    ::close(fd);
    return nullptr;
  }
  return std::make_unique<FileSource>(f);
}

bool Files::Exists(std::string_view path) const {
  const DirectoryEntry entry(directory_, ExpandHome(path, home_));
  struct stat st {};
  // AT_SYMLINK_NOFOLLOW makes a dangling link count as existing.
  return entry.Error() == 0 && !entry.Name().empty() &&
         ::fstatat(entry.Directory(), entry.Name().c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0;
}

namespace {
WriteResult Written(FileStatus status) {
  if (status == FileStatus::kOk) return {};
  return Fail(status);
}
}  // namespace

WriteResult Files::WriteFile(std::string_view path, std::string_view bytes) {
  return Written(
      WriteFileSafely(directory_, ExpandHome(path, home_), bytes, WriteMode::kReplace, intercept_));
}

WriteResult Files::WriteNewFile(std::string_view path, std::string_view bytes) {
  return Written(WriteFileSafely(directory_, ExpandHome(path, home_), bytes, WriteMode::kCreateNew,
                                 intercept_));
}

void Files::SimulateWriteFailure(std::optional<FileStatus> status) {
  if (status) {
    // The lambda keeps its own copy of the status, so every write fails the same way until nullopt
    // clears it.
    InterceptWrites([failure = *status] { return failure; });
  } else {
    InterceptWrites(nullptr);
  }
}

}  // namespace lobemap

namespace lobemap {

std::string ProcessDirectory() {
  std::vector<char> buffer(4096);
  // getcwd fails with ERANGE when the buffer is too short, so the buffer doubles from 4096 until
  // the name fits. Any other error gives ".".
  while (::getcwd(buffer.data(), buffer.size()) == nullptr) {
    if (errno != ERANGE) return ".";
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
  if (!ok) return std::nullopt;
  return out;
}

}  // namespace lobemap
