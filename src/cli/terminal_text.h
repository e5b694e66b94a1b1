#pragma once
// Text bound for a terminal. A file name may hold any byte but the slash, and
// control characters in it would move the cursor, recolour or retitle the
// terminal, or hide the rest of the message.
#include <string>
#include <string_view>

namespace lobemap {

// `text` with every control character (C0, DEL, C1), every byte that is not
// part of valid UTF-8, and the backslash written as \xHH (the backslash as \\),
// so what is printed shows each byte of the name and nothing else happens.
std::string TerminalText(std::string_view text);

}  // namespace lobemap
