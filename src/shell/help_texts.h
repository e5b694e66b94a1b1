#pragma once
// The texts of the six help screens (lines separated by "|") and the
// contact lines of the farewell screen.
#include <array>
#include <string>

#include "shell/help_topic.h"

namespace lobemap {

struct HelpScreen {
  std::string Text;
  int Top, Left, Bottom, Right;
};

// The screen of a topic; std::out_of_range for kNone.
const HelpScreen& HelpScreenText(HelpTopic topic);

// "Send your comments to" and the three contact lines, rows 10 to 13 from column 30.
const std::array<const char*, 4>& FarewellLines();

}  // namespace lobemap
