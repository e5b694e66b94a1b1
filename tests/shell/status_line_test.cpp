#include "shell/status_line.h"

#include <gtest/gtest.h>

#include <string>

namespace lobemap {
namespace {

// The directory as the screen shows names: one cell a character, so a long
// one is cut on whole characters and never reaches left of column 47.
TEST(StatusLine, DirectoryTextShowsNamesAsTheScreenDoes) {
  const std::string head = std::string("DIR ") + '\x1a' + ' ';
  EXPECT_EQ(DirectoryText("", "/home/\u00E9t\u00E9"), head + "/home/\x82t\x82");
  EXPECT_EQ(DirectoryText("", "/x/\u0100"), head + "/x/?");
  std::string long_name = "/";
  for (int i = 0; i < 40; ++i) long_name += "\u00E9";
  const std::string text = DirectoryText("", long_name);
  EXPECT_EQ(text.size(), 33u);
  EXPECT_EQ(text, head + "..." + std::string(24, '\x82'));
}

}  // namespace
}  // namespace lobemap
