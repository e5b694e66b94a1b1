/*
 * Writes a file by first following the target's symbolic links to the real directory and name. It
 * then creates a uniquely named temporary file there, writes it, syncs and closes it, and installs
 * it by renaming over the target, or into a name that must stay free. From creation until
 * installation the temporary file is registered for signal cleanup. Every failure after creation
 * goes through give_up, which closes, unlinks and unregisters it.
 */
#include "platform/os/safe_write.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <optional>
#include <string>

#include "platform/os/directory_entry.h"
#include "platform/os/temp_file_registry.h"

namespace lobemap {

namespace {

constexpr std::size_t kNameMax = 255;
// How many links a write follows before giving up with kOther, so a loop of links comes to an end.
constexpr int kMaxLinks = 40;

// The text a symbolic link holds, or std::nullopt with errno set.
std::optional<std::string> LinkText(int directory, const std::string& name) {
  // readlinkat does not report truncation, so a result that fills the buffer is retried with twice
  // the size (256, then 512 and so on). The text is not null-terminated by readlinkat.
  std::string text(256, '\0');
  for (;;) {
    const ssize_t n = ::readlinkat(directory, name.c_str(), text.data(), text.size());
    if (n < 0) return std::nullopt;
    if (static_cast<std::size_t>(n) < text.size()) {
      text.resize(static_cast<std::size_t>(n));
      return text;
    }
    text.resize(text.size() * 2);
  }
}

// ".lobemap-" and six random letters or digits.
std::string TempName(unsigned attempt) {
  static constexpr char kChars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  unsigned char random[6];
#ifdef __EMSCRIPTEN__
  const bool got = ::getentropy(random, sizeof random) == 0;  // the browser's generator
#else
  const bool got =
      ::getrandom(random, sizeof random, GRND_NONBLOCK) == static_cast<ssize_t>(sizeof random);
#endif
  // Without random bytes, the name is mixed from the clock's nanoseconds, the process id and the
  // attempt number, so each retry still differs.
  if (!got) {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    unsigned long long mix = static_cast<unsigned long long>(now.tv_nsec) * 2654435761u ^
                             static_cast<unsigned long long>(::getpid()) << 20 ^ attempt;
    for (unsigned char& c : random) {
      c = static_cast<unsigned char>(mix);
      mix = mix >> 8 | mix << 56;
    }
  }
  std::string name = ".lobemap-";
  // Each byte picks one of the 62 characters by its remainder: a byte of 65 gives index 3, which
  // is "D".
  for (unsigned char c : random) name += kChars[c % (sizeof kChars - 1)];
  return name;
}

FileStatus WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      // A write interrupted by a signal is retried, and a short write continues after the bytes
      // already written.
      if (errno == EINTR) continue;
      return StatusOfError(errno);
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return FileStatus::kOk;
}

// Puts the finished temporary file in the target's place.
FileStatus Install(int directory, const std::string& temp, const std::string& name,
                   WriteMode mode) {
  if (mode == WriteMode::kReplace) {
    if (::renameat(directory, temp.c_str(), directory, name.c_str()) == 0) return FileStatus::kOk;
    return StatusOfError(errno);
  }
#ifdef __EMSCRIPTEN__
  // The web page's file system has neither the no-replace rename nor hard
  // links, and no other process that could take the name meanwhile.
  struct stat taken;
  if (::fstatat(directory, name.c_str(), &taken, AT_SYMLINK_NOFOLLOW) == 0)
    return FileStatus::kExists;
  if (::renameat(directory, temp.c_str(), directory, name.c_str()) == 0) return FileStatus::kOk;
  return StatusOfError(errno);
#else
  // RENAME_NOREPLACE fails with EEXIST when the name is taken. EINVAL or ENOSYS means the file
  // system or kernel lacks it, and the hard-link path is tried instead.
  if (::renameat2(directory, temp.c_str(), directory, name.c_str(), RENAME_NOREPLACE) == 0)
    return FileStatus::kOk;
  if (errno == EEXIST) return FileStatus::kExists;
  if (errno != EINVAL && errno != ENOSYS) return StatusOfError(errno);
  // File systems without the no-replace rename: a hard link never replaces.
  if (::linkat(directory, temp.c_str(), directory, name.c_str(), 0) != 0)
    return errno == EEXIST ? FileStatus::kExists : StatusOfError(errno);
  ::unlinkat(directory, temp.c_str(), 0);
  return FileStatus::kOk;
#endif
}

}  // namespace

// The signals wait while the file is made and registered, so a file is
// either not yet made or already known to the handler.
int CreateRegisteredTemp(int directory, std::string& name) {
  // Up to 100 names are tried, moving on only when a name is taken. Any other error ends the
  // search at once.
  for (unsigned attempt = 0; attempt < 100; ++attempt) {
    name = TempName(attempt);
    int fd = -1, err = 0;
    {
      const RegistrySignalsHeld held;
      // O_EXCL with O_NOFOLLOW creates only a file that did not exist before, never one reached
      // through a link.
      fd = ::openat(directory, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                    0666);
      err = errno;
      if (fd >= 0) RegisterTempFile(directory, name);
    }
    if (fd >= 0 || err != EEXIST) {
      errno = err;
      return fd;
    }
  }
  errno = EEXIST;
  return -1;
}

FileStatus StatusOfError(int error_number) {
  switch (error_number) {
    case 0:
      return FileStatus::kOk;
    case ENOENT:
    case ENOTDIR:
      return FileStatus::kNotFound;
    case EACCES:
    case EPERM:
    case EROFS:
      return FileStatus::kPermission;
    case EIO:
      return FileStatus::kIoError;
    case ENOSPC:
    case EDQUOT:
      return FileStatus::kNoSpace;
    case ENAMETOOLONG:
    case EINVAL:
      return FileStatus::kBadName;
    case EISDIR:
      return FileStatus::kNotRegular;
    case EEXIST:
      return FileStatus::kExists;
    default:
      return FileStatus::kOther;
  }
}

FileStatus WriteFileSafely(int base, std::string_view path, std::string_view bytes, WriteMode mode,
                           const std::function<FileStatus()>& intercept) {
  DirectoryEntry target(base, path);
  struct stat st {};
  bool exists = false;
  // Each turn examines the current last name without following it. A missing name ends the loop as
  // a new file, anything other than a link ends it as an existing one, and a link moves the entry
  // to the link's text, taken from the link's own directory.
  for (int links = 0;; ++links) {
    if (target.Error() != 0) return StatusOfError(target.Error());
    const std::string& name = target.Name();
    if (name.empty() || name.size() > kNameMax) return FileStatus::kBadName;
    if (::fstatat(target.Directory(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
      if (errno != ENOENT) return StatusOfError(errno);
      break;
    }
    if (!S_ISLNK(st.st_mode)) {
      exists = true;
      break;
    }
    // A link is followed: the file it names is written, in its own directory.
    if (mode == WriteMode::kCreateNew) return FileStatus::kExists;
    if (links == kMaxLinks) return FileStatus::kOther;
    const std::optional<std::string> text = LinkText(target.Directory(), name);
    if (!text) return StatusOfError(errno);
    target.MoveTo(*text);
  }
  if (exists && mode == WriteMode::kCreateNew) return FileStatus::kExists;
  // Existing directories, devices, FIFOs and sockets are refused before any temporary file is
  // made.
  if (exists && !S_ISREG(st.st_mode)) return FileStatus::kNotRegular;

  const int directory = target.Directory();
  std::string temp;
  // The temporary file goes in the target's own directory, so that the final rename stays within
  // one file system.
  int fd = CreateRegisteredTemp(directory, temp);
  if (fd < 0) return StatusOfError(errno);
  auto give_up = [&](FileStatus status) {
    if (fd >= 0) ::close(fd);
    ::unlinkat(directory, temp.c_str(), 0);
    UnregisterTempFile();
    return status;
  };
  // The new file is made with the creation mask's bits; a replaced one keeps its own.
  if (exists && ::fchmod(fd, st.st_mode & 07777) != 0) return give_up(StatusOfError(errno));
  if (intercept) {
    const FileStatus status = intercept();
    if (status != FileStatus::kOk) return give_up(status);
  }
  const FileStatus written = WriteAll(fd, bytes);
  if (written != FileStatus::kOk) return give_up(written);
  // The data is synced before the rename, so the target is never replaced by contents not yet on
  // disk.
  if (::fsync(fd) != 0) return give_up(StatusOfError(errno));
  const int closed = ::close(fd);
  // fd is cleared before close's result is checked, so give_up never closes it a second time.
  fd = -1;
  if (closed != 0) return give_up(StatusOfError(errno));
  const FileStatus installed = Install(directory, temp, target.Name(), mode);
  if (installed != FileStatus::kOk) return give_up(installed);
  // Once installed, the file bears its final name, so only the registration is dropped and nothing
  // is unlinked.
  UnregisterTempFile();
  return FileStatus::kOk;
}

}  // namespace lobemap
