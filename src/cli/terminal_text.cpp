/*
 * Escapes text for a terminal one position at a time. Printable ASCII and complete, valid UTF-8
 * characters above the C1 range are copied as they are, and the backslash is doubled. Every other
 * byte becomes \xHH with lower-case hex. PrintableSequence decides how many bytes at each position
 * may be copied; a result of 0 escapes exactly one byte, and scanning resumes at the next.
 */
#include "cli/terminal_text.h"

namespace lobemap {

namespace {

// Length of the valid UTF-8 sequence at `i` that encodes a printable
// character, or 0 to escape its first byte.
std::size_t PrintableSequence(std::string_view s, std::size_t i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char b = byte(i);
  if (b >= 0x20 && b < 0x7F) return 1;
  std::size_t n = 0;
  unsigned long code = 0;
  // Lead bytes 0x80 to 0xC1 and 0xF5 to 0xFF fall to the final branch and are escaped.
  if (b >= 0xC2 && b <= 0xDF) {
    n = 2, code = b & 0x1Fu;
  } else if (b >= 0xE0 && b <= 0xEF) {
    n = 3, code = b & 0x0Fu;
  } else if (b >= 0xF0 && b <= 0xF4) {
    n = 4, code = b & 0x07u;
  } else {
    return 0;
  }
  // A truncated sequence escapes only its lead byte; the bytes after it are judged again from the
  // next position.
  if (i + n > s.size()) return 0;
  for (std::size_t k = 1; k < n; ++k) {
    if ((byte(i + k) & 0xC0u) != 0x80u) return 0;
    code = (code << 6) | (byte(i + k) & 0x3Fu);
  }
  const unsigned long least[] = {0, 0, 0x80, 0x800, 0x10000};
  // Rejects overlong forms: E0 80 80 decodes to 0, which is below 0x800. It also rejects
  // surrogates and values above U+10FFFF.
  if (code < least[n] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
  // C2 80 through C2 9F encode U+0080 to U+009F and are escaped byte by byte.
  if (code <= 0x9F) return 0;  // C1 controls: some terminals obey them
  return n;
}

}  // namespace

std::string TerminalText(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    if (text[i] == '\\') {
      out += "\\\\";
      ++i;
      continue;
    }
    const std::size_t n = PrintableSequence(text, i);
    if (n > 0) {
      out.append(text, i, n);
      i += n;
      continue;
    }
    // For example, ESC (0x1B) is written as \x1b.
    const auto b = static_cast<unsigned char>(text[i++]);
    out += "\\x";
    out += kHex[b >> 4];
    out += kHex[b & 0xFu];
  }
  return out;
}

}  // namespace lobemap
