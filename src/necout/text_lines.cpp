/*
 * Hands out lines from one 64 KiB buffer refilled from the source: Next returns a view into the
 * buffer when the whole line lies in it, and copies into long_line_ only a line that crosses a
 * refill. Once the source is empty or a Ctrl-Z is met, Fill sets ended_, and the source is not
 * read again.
 */
#include "necout/text_lines.h"

#include <algorithm>
#include <cstring>

namespace lobemap {

namespace {
constexpr std::size_t kBufferSize = 1 << 16;
constexpr char kCtrlZ = 0x1A;
}  // namespace

TextLines::TextLines(ByteSource& source) : source_(source), buffer_(kBufferSize, '\0') {}

bool TextLines::Fill() {
  pos_ = 0;
  len_ = ended_ ? 0 : source_.Read(buffer_.data(), buffer_.size());
  if (len_ == 0) {
    ended_ = true;
    return false;
  }
  // Only bytes before the Ctrl-Z count; if it is the first byte, len_ becomes 0 and Fill returns
  // false at once.
  if (const void* z = std::memchr(buffer_.data(), kCtrlZ, len_)) {
    len_ = static_cast<std::size_t>(static_cast<const char*>(z) - buffer_.data());
    ended_ = true;
  }
  return len_ > 0;
}

bool TextLines::Next(std::string_view& line) {
  long_line_.clear();
  bool any = false;
  for (;;) {
    if (pos_ == len_ && !Fill()) {
      // No byte has come since the last line end, so data ending in LF gives no extra empty line.
      if (!any) return false;
      break;
    }
    any = true;
    const char* begin = buffer_.data() + pos_;
    const std::size_t left = len_ - pos_;
    const void* lf = std::memchr(begin, '\n', left);
    if (lf != nullptr) {
      const std::size_t n = static_cast<std::size_t>(static_cast<const char*>(lf) - begin);
      pos_ += n + 1;
      if (long_line_.empty()) {
        line = std::string_view(begin, n);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        return true;
      }
      if (long_line_.size() < kMaxLine) {
        long_line_.append(begin, std::min(n, kMaxLine - long_line_.size()));
      }
      break;
    }
    // The line goes on in the next buffer: keep what fits.
    if (long_line_.size() < kMaxLine) {
      long_line_.append(begin, std::min(left, kMaxLine - long_line_.size()));
    }
    pos_ = len_;
  }
  line = long_line_;
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return true;
}

}  // namespace lobemap
