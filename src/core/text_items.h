#pragma once
// Reading a text file item by item: an item ends at a comma or a line end,
// leading and trailing blanks are dropped, a quoted item keeps its commas.
// A line feed that does not follow a carriage return counts as a carriage
// return and line feed, so files with bare line feeds read like CR LF files.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/os/byte_source.h"

namespace lobemap {

class ItemReader {
 public:
  // Longest item kept; the rest of a longer item is read and dropped, so an
  // endless line costs no more memory than this.
  static constexpr std::size_t kMaxItem = 1 << 20;

  explicit ItemReader(ByteSource& source);

  // True when no characters are left.
  bool AtEnd();
  // The next item; std::nullopt when no characters are left (a failed read).
  std::optional<std::string> ReadItem();
  // Same, into `item` (its storage is reused); false when no characters are left.
  bool ReadItemInto(std::string& item);
  // Reads items until one contains `text`; false when the file ends first.
  bool SearchFor(std::string_view text, std::string* item = nullptr);
  // The next `count` characters as they stand, line ends included (bare line
  // feeds becoming CR LF); std::nullopt when fewer are left.
  std::optional<std::string> ReadBlock(std::size_t count);

 private:
  static constexpr int kEnd = -1;

  // The character stream with bare line feeds already turned into CR LF.
  int Peek();
  int Get();
  bool Fill();
  void Append(std::string& item, const char* begin, std::size_t n) const;
  // Skips to the end of the line or the next comma, consuming it.
  void SkipRestOfItem();

  ByteSource& source_;
  char buffer_[8192];
  std::size_t pos_ = 0, len_ = 0;
  bool pending_lf_ = false;  // a bare line feed became CR; its LF comes next
  bool last_was_cr_ = false;
  std::string scratch_;
};

}  // namespace lobemap
