#pragma once
// The texts of the six help screens (lines separated by "|") and the
// contact lines of the farewell screen.
#include <array>
#include <string>

namespace lobemap {

struct HelpScreen {
  std::string text;
  int top, left, bottom, right;
};

// Help screen 1..6.
const HelpScreen& HelpScreenText(int number);

// "Send your comments to" and the three contact lines, rows 10 to 13 from column 30.
const std::array<const char*, 4>& FarewellLines();

}  // namespace lobemap
