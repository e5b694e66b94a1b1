/*
 * Draws the row-25 status line: the version text at the left and the current directory
 * right-aligned to column 79. A directory too long for the space left is cut from the front behind
 * "...".
 */
#include "shell/status_line.h"

#include "core/display_text.h"
#include "shell/program.h"

namespace lobemap {

namespace {
constexpr int kFirstColumn = 47;
// 33 characters fit from column 47 to column 79.
constexpr std::size_t kLongest = 80 - kFirstColumn;  // the text ends in column 79
}  // namespace

std::string DirectoryText(const std::string& drive, const std::string& directory) {
  // The head is 6 characters: "DIR ", character 26 and a blank.
  const std::string head = std::string("DIR ") + '\x1a' + ' ';
  const std::string whole = ScreenText(drive + directory);
  std::string text = head + whole;
  if (text.size() > kLongest) {
    // Keeps the last 33 − 6 − 3 = 24 characters; a 40-character directory becomes head + "..." +
    // its last 24.
    text = head + "..." + whole.substr(whole.size() - (kLongest - head.size() - 3));
  }
  return text;
}

void DrawStatusLine(Program& p, int color, std::string& directory, std::string& drive) {
  TextScreen& t = p.Machine.Text();
  t.SetColors(0, p.State.ScreenFore);
  t.Locate(25, 1);
  t.Print(std::string(80, ' '));
  t.Locate(25, 2);
  t.Print("LOBEMAP 4.7  6/93");
  drive.clear();
  directory = p.Machine.Disk().CurrentDirectory();
  const std::string text = DirectoryText(drive, directory);
  t.SetColors(color, p.State.ScreenFore);
  // Starts at 80 minus the length, so a 33-character text starts in column 47.
  t.Locate(25, 80 - static_cast<int>(text.size()));
  t.Print(text);
  t.SetColors(p.State.ScreenFore, p.State.ScreenBack);
}

}  // namespace lobemap
