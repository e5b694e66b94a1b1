#pragma once
#include <string>

namespace lobemap {
struct Program;

// Row 25: the version text, and "DIR " + character 26 + the current directory
// ending in column 79 in `color` on ScreenFore. The directory read from the
// PC goes into `drive` (empty here: no drive letters) and `directory`.
void DrawStatusLine(Program& p, int color, std::string& directory, std::string& drive);

// The status-line text of a directory: "DIR ", character 26, a blank and the
// directory as the screen shows names; a directory too long to leave the key hint free is shown as
// "..." and its end, so the text never starts left of column 47.
std::string DirectoryText(const std::string& drive, const std::string& directory);
}  // namespace lobemap
