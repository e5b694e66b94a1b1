/*
 * Opens directories by descriptor, walking a long path in pieces with openat, each piece taken
 * from the descriptor of the one before. DirectoryEntry uses this to split a path into an open
 * parent directory and a last name. MoveTo repeats the split from the directory it already holds,
 * which is how a symbolic link's text is followed.
 */
#include "platform/os/directory_entry.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace lobemap {

namespace {
// Well below PATH_MAX: one openat takes a path of at most that length.
constexpr std::size_t kPiece = 2048;
}  // namespace

int OpenDirectoryAt(int base, std::string_view path) {
  if (path.empty()) {
    errno = ENOENT;
    return -1;
  }
  int current = base;
  bool owned = false;
  while (!path.empty()) {
    // A path longer than kPiece is cut at the last slash within the first kPiece bytes, or else at
    // the first slash after the start. A name with no slash is tried whole.
    std::size_t cut = path.size();
    if (cut > kPiece) {
      cut = path.rfind('/', kPiece);
      if (cut == std::string_view::npos || cut == 0) cut = path.find('/', 1);
      if (cut == std::string_view::npos) cut = path.size();
    }
    const std::string piece(path.substr(0, cut == 0 ? 1 : cut));
    const int next = ::openat(current, piece.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    // errno is saved before the previous piece is closed, because close may change it.
    const int err = errno;
    if (owned) ::close(current);
    if (next < 0) {
      errno = err;
      return -1;
    }
    current = next;
    owned = true;
    path.remove_prefix(cut == 0 ? 1 : cut);
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
  }
  return current;
}

DirectoryEntry::DirectoryEntry(int base, std::string_view path) : directory_(base) { MoveTo(path); }

DirectoryEntry::~DirectoryEntry() { Close(); }

void DirectoryEntry::Close() {
  if (owned_) ::close(directory_);
  owned_ = false;
}

// A path with no slash keeps the directory and sets only the name. "/name" opens "/" as the
// directory. Once an open has failed, later moves do nothing and the error stays.
void DirectoryEntry::MoveTo(std::string_view path) {
  if (error_ != 0) return;
  const std::size_t slash = path.rfind('/');
  if (slash == std::string_view::npos) {
    name_ = std::string(path);
    return;
  }
  name_ = std::string(path.substr(slash + 1));
  const int opened =
      OpenDirectoryAt(directory_, slash == 0 ? path.substr(0, 1) : path.substr(0, slash));
  if (opened < 0) {
    error_ = errno;
    return;
  }
  Close();
  directory_ = opened;
  owned_ = true;
}

}  // namespace lobemap
