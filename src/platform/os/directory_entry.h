#pragma once
// A path taken apart into an open directory and the last name in it, so every
// operation works on the directory itself rather than on its name as text:
// a relative path always means the directory as it is now, even when its
// absolute name no longer exists or is longer than the system takes at once.
#include <string>
#include <string_view>

namespace lobemap {

// Opens `path` (taken from the directory open as `base`) as a directory for
// use as the base of further calls; long paths are opened in pieces. Returns
// the descriptor, or -1 with errno set.
int OpenDirectoryAt(int base, std::string_view path);

class DirectoryEntry {
 public:
  DirectoryEntry(int base, std::string_view path);
  ~DirectoryEntry();
  DirectoryEntry(const DirectoryEntry&) = delete;
  DirectoryEntry& operator=(const DirectoryEntry&) = delete;

  // 0, or the errno of opening the directory.
  int Error() const { return error_; }
  int Directory() const { return directory_; }
  // The last name of the path; empty when the path ends in a separator.
  const std::string& Name() const { return name_; }

  // Moves on to `path` taken from this entry's directory (following a link).
  void MoveTo(std::string_view path);

 private:
  void Close();

  int directory_ = -1;
  bool owned_ = false;
  int error_ = 0;
  std::string name_;
};

}  // namespace lobemap
