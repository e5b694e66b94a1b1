#pragma once
#include <cstdint>
#include <string>

namespace lobemap {

// Unicode code point of a code-page-437 character (control codes as the PC
// displays them: 1 is a face, 7 a bullet, 26 an arrow...).
char32_t Cp437ToUnicode(std::uint8_t code);
// UTF-8 encoding of a code point.
void AppendUtf8(std::string& out, char32_t cp);

}  // namespace lobemap
