#pragma once
// Splits a byte stream into lines for the line-oriented readers: LF or CR LF
// line ends, Ctrl-Z (0x1A) ends the data as it did on DOS. A line longer than
// kMaxLine keeps its first kMaxLine characters and drops the rest, so an
// endless line costs no more memory than that.
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/os/byte_source.h"

namespace lobemap {

class TextLines {
 public:
  static constexpr std::size_t kMaxLine = 4096;

  explicit TextLines(ByteSource& source);

  // The next line without its line end; false when no characters are left.
  // The view stays valid until the next call.
  bool Next(std::string_view& line);

 private:
  bool Fill();

  ByteSource& source_;
  std::string buffer_;
  std::size_t pos_ = 0, len_ = 0;
  std::string long_line_;  // a line that runs over the end of the buffer
  bool ended_ = false;     // end of data or Ctrl-Z reached
};

}  // namespace lobemap
