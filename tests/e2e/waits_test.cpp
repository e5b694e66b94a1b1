// How waits end: a mouse button already held when a wait begins never ends
// it (a real click holds the button for a while after the press that acted),
// and Alt pressed on its own does nothing outside the menu bar.
#include <gtest/gtest.h>

#include <string>

#include "support/e2e_session.h"

namespace lobemap::testing {
namespace {

// Plots Y3FREEH.OUT (the first file of the list) and goes back to the menu.
const std::string kPlotted = "key F7\nkey Enter\nkey Esc\n";

// A design of 22 elements, whose deck preview takes two pages.
std::string LongDesign() {
  std::string design = "22\r\nM\r\n";
  for (int i = 0; i < 22; ++i) design += "10.2\r\n";
  for (int i = 0; i < 22; ++i) design += std::to_string(i) + "\r\n";
  for (int i = 0; i < 22; ++i) design += "1.2\r\n";
  return design + "0\r\n0\r\n";
}
// The dialogue for LONG.INP up to the first page of its deck preview.
const std::string kToPreview =
    "key F8\nkey Enter\nkey Enter\nkey Tab\nkey Enter\ntype 14.2\nkey Enter\nkey Enter\ntype "
    "5\nkey Enter\n"
    "type 1\nkey Enter\ntype N\nkey Enter\nkey Enter\nkey Enter\nkey Enter\n";

class WaitsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* f : {"Y3FREEH.OUT", "Y3REAL.OUT"}) dir_.CopyFixture(std::string("nec2/") + f);
  }
  TempDirectory dir_;
};

TEST_F(WaitsTest, APressThatStartsAPlotDoesNotEndItWhileTheButtonIsHeld) {
  struct Path {
    const char* Name;
    std::string Keys;  // up to the press that starts the plot
    int Row, Col;      // where that press is made
  };
  const std::string overlay_of_two = kPlotted +
                                     "key F5\ntype A\nkey Enter\nkey F5\ntype B\nkey Enter\n"
                                     "key F3\nkey Enter\nkey Down\nkey Enter\n";
  const Path paths[] = {
      {"<OK> of the F7 list", "key F7\n", 15, 34},
      {"double click in the F7 list", "key F7\nclick 12 36\n", 12, 36},
      {"Plot menu, Polar", kPlotted + "click 1 23\n", 3, 25},
      {"Plot menu, Rectangular", kPlotted + "click 1 23\n", 4, 25},
      {"<NO> at Overlay Another?", overlay_of_two, 9, 43},
  };
  for (const Path& path : paths) {
    SCOPED_TRACE(path.Name);
    const SessionResult r = RunSession(path.Keys + "press " + std::to_string(path.Row) + " " +
                                           std::to_string(path.Col) +
                                           "\nscreen png held.png\nrelease\nwait 1\n"
                                           "screen png released.png\n",
                                       dir_);
    EXPECT_TRUE(r.Problems.empty()) << r.Problems.front();
    // Text mode is shown as 640 x 400, the plot's graphics mode as 640 x 480.
    EXPECT_EQ(ReadPngFile(dir_.File("held.png")).Height, 480) << "the press started the plot";
    EXPECT_EQ(ReadPngFile(dir_.File("released.png")).Height, 480) << "the plot is still shown";
  }
  // A new press on the plot does end it.
  RunSession("key F7\npress 15 34\nrelease\nclick 10 10\nscreen png menu.png\n", dir_);
  EXPECT_EQ(ReadPngFile(dir_.File("menu.png")).Height, 400);
}

TEST_F(WaitsTest, APressThatEndsPageOneOfTheDeckPreviewLeavesPageTwoShown) {
  dir_.Write("LONG.INP", LongDesign());
  RunSession(kToPreview + "screen text page1.txt\npress 10 10\nrelease\nscreen text page2.txt\n",
             dir_);
  EXPECT_TRUE(Shows(ReadTextDump(dir_, "page1.txt"), "GW17,5"));
  const auto page2 = ReadTextDump(dir_, "page2.txt");
  EXPECT_EQ(page2[2].substr(0, 6), "GW18,5");
  EXPECT_TRUE(Shows(page2, "Hit any key to continue"));
}

TEST_F(WaitsTest, AltAloneDoesNothingInPromptsAndWaits) {
  // F5's name prompt: the entry stays open until Enter.
  RunSession(kPlotted + "key F5\ntype MINE\nkey Alt\nscreen text prompt.txt\nkey Enter\n", dir_);
  EXPECT_TRUE(Shows(ReadTextDump(dir_, "prompt.txt"), "Enter Filename [.PLD]  MINE"));
  EXPECT_TRUE(dir_.Exists("MINE.PLD"));

  // A prompt of the NEC dialogue, and the deck preview's "any key".
  dir_.Write("LONG.INP", LongDesign());
  RunSession(
      "key F8\nkey Enter\nkey Enter\nkey Tab\nkey Enter\ntype 14.2\nkey Alt\n"
      "screen text frequency.txt\n",
      dir_);
  EXPECT_TRUE(Shows(ReadTextDump(dir_, "frequency.txt"), "Frequency (MHz) ? 14.2"));
  RunSession(kToPreview + "key Alt\nscreen text preview.txt\n", dir_);
  EXPECT_TRUE(Shows(ReadTextDump(dir_, "preview.txt"), "GW17,5"));

  // At the menu, Alt still opens the menu bar.
  RunSession("key Alt\nkey Enter\nscreen text menu.txt\n", dir_);
  EXPECT_TRUE(Shows(ReadTextDump(dir_, "menu.txt"), "Plot NEC .OUT File"));
}

}  // namespace
}  // namespace lobemap::testing
