#include "core/display_text.h"

#include <cstdint>

#include "platform/pc/cp437.h"

namespace lobemap {

namespace {

constexpr char32_t kInvalid = 0xFFFFFFFF;

// The next character of `text` from `i` (moved past it); kInvalid for a
// byte that does not start a well-formed UTF-8 sequence (only it is taken).
char32_t NextCharacter(std::string_view text, std::size_t& i) {
  const auto byte = [&](std::size_t k) { return static_cast<std::uint8_t>(text[k]); };
  const std::uint8_t lead = byte(i);
  int length = 0;
  char32_t cp = 0;
  if (lead < 0x80) {
    ++i;
    return lead;
  } else if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, cp = lead & 0x1Fu;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, cp = lead & 0x0Fu;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, cp = lead & 0x07u;
  } else {
    ++i;
    return kInvalid;
  }
  if (i + static_cast<std::size_t>(length) > text.size()) {
    ++i;
    return kInvalid;
  }
  for (int k = 1; k < length; ++k) {
    const std::uint8_t next = byte(i + static_cast<std::size_t>(k));
    if ((next & 0xC0) != 0x80) {
      ++i;
      return kInvalid;
    }
    cp = cp << 6 | (next & 0x3Fu);
  }
  // Overlong forms, surrogates and values beyond Unicode are no characters.
  const char32_t lowest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (cp < lowest[length] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) {
    ++i;
    return kInvalid;
  }
  i += static_cast<std::size_t>(length);
  return cp;
}

// The code page 437 code of `cp` above ASCII, or 0 when it has none.
std::uint8_t Cp437Code(char32_t cp) {
  for (int code = 128; code < 256; ++code) {
    if (Cp437ToUnicode(static_cast<std::uint8_t>(code)) == cp)
      return static_cast<std::uint8_t>(code);
  }
  return 0;
}

bool IsPrintableAscii(char32_t cp) { return cp >= 32 && cp < 127; }

}  // namespace

std::string ScreenText(std::string_view utf8) {
  std::string out;
  for (std::size_t i = 0; i < utf8.size();) {
    const char32_t cp = NextCharacter(utf8, i);
    if (IsPrintableAscii(cp)) {
      out += static_cast<char>(cp);
    } else if (const std::uint8_t code = cp == kInvalid ? 0 : Cp437Code(cp)) {
      out += static_cast<char>(code);
    } else {
      out += kStandIn;
    }
  }
  return out;
}

std::string PlotText(std::string_view utf8) {
  std::string out;
  for (std::size_t i = 0; i < utf8.size();) {
    const char32_t cp = NextCharacter(utf8, i);
    out += IsPrintableAscii(cp) ? static_cast<char>(cp) : kStandIn;
  }
  return out;
}

}  // namespace lobemap
