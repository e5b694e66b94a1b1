#pragma once
// Names as the program shows them. A file or directory name is UTF-8 on the
// disk; the text screen shows code page 437 and graphics text only ASCII.
// Each character becomes the code page's own where it has one (Ü, é, ß, ...)
// and the one stand-in "?" otherwise (a control character, a character the
// code page lacks, a byte that is no UTF-8), so a name shows the same number
// of characters in lists, on the status line and on plots.
#include <string>
#include <string_view>

namespace lobemap {

inline constexpr char kStandIn = '?';

// Code page 437 bytes for the text screen.
std::string ScreenText(std::string_view utf8);
// Printable ASCII for graphics text.
std::string PlotText(std::string_view utf8);

}  // namespace lobemap
