// NEC output files of several frequencies and of both cuts, end to end: the
// frequency list of F7, the way back from it, and the Plane menu switching
// between the two cuts of a 3-D pattern.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "support/e2e_session.h"
#include "support/screen_checks.h"

namespace lobemap::testing {
namespace {

class NecCutsTest : public ::testing::Test {
 protected:
  TempDirectory dir_;
};

TEST_F(NecCutsTest, F7ListsTheFrequenciesAndPlotsTheOneChosen) {
  dir_.CopyFixture("real/Y5SWEEP.OUT");
  const auto r = RunSession(
      // The sweep and Smith charts come first in the list, then the
      // frequencies; Esc from a plot comes back to the list.
      "key F7\nkey Enter\nscreen text list.txt\nkey Down\nkey Down\nkey Down\nkey Down\n"
      "key Down\nkey Enter\n"
      "screen png plot.png\nkey Esc\nkey Esc\nkey Esc\n"
      // Esc in the frequency list goes back to the file list.
      "key F7\nkey Enter\nkey Esc\nscreen text files.txt\nkey Esc\n"
      // From the sweep chart back to the list.
      "key F7\nkey Enter\nkey Enter\nkey Esc\nscreen text again.txt\nkey Esc\nkey Esc\n",
      dir_);
  EXPECT_EQ(r.Status, 0);
  const auto list = ReadTextDump(dir_, "list.txt");
  EXPECT_GE(RowShowing(list, "28.000 MHz   18.43+j13.28 ohms"), 0);
  EXPECT_GE(RowShowing(list, "29.000 MHz   11.47+j47.02 ohms"), 0);
  const Image plot = ReadPngFile(dir_.File("plot.png"));
  EXPECT_TRUE(LabelAt(plot, 12, "28.750 MHZ", RightAligned("28.750 MHZ"), 456));
  EXPECT_TRUE(LabelAt(plot, 12, "IMPEDANCE =  27.12+j56.25 OHMS", 0, 8));
  EXPECT_GE(RowShowing(ReadTextDump(dir_, "files.txt"), "Y5SWEEP.OUT"), 0);
  EXPECT_LT(RowShowing(ReadTextDump(dir_, "files.txt"), "28.000 MHz"), 0);
  // Each list shows the list's hint on the status line, nothing of "<WORKING>".
  for (const char* name : {"list.txt", "files.txt", "again.txt"}) {
    const auto screen = ReadTextDump(dir_, name);
    ASSERT_EQ(screen.size(), 25u) << name;
    EXPECT_NE(screen[24].find("  Use <TAB>  "), std::string::npos) << name << ": " << screen[24];
  }
  EXPECT_GE(RowShowing(ReadTextDump(dir_, "again.txt"), "Sweep chart"), 0);
}

TEST_F(NecCutsTest, ThePlaneMenuSwitchesBetweenTheCutsOfAGrid) {
  // Y3GRID: free space, so the azimuth cut (a full circle) comes first.
  dir_.CopyFixture("real/Y3GRID.OUT");
  const auto r = RunSession(
      "key F7\nkey Enter\nscreen png az.png\nkey Esc\n"
      "key Alt+A\nkey H\nscreen png el.png\nkey Esc\n"
      "key Alt+A\nkey E\nscreen png az2.png\nkey Esc\n",
      dir_);
  EXPECT_EQ(r.Status, 0);
  const Image az = ReadPngFile(dir_.File("az.png"));
  const Image el = ReadPngFile(dir_.File("el.png"));
  EXPECT_TRUE(LabelAt(az, 12, "270", 308, 443));  // 2.4 x 186 - 3
  // In free space the elevation cut is a whole circle too, below the
  // horizon included.
  EXPECT_TRUE(LabelAt(el, 12, "270", 308, 443));
  EXPECT_NE(el.Rgb, az.Rgb);
  EXPECT_TRUE(LabelAt(el, 12, " FREE SPACE", 526, 16));
  EXPECT_TRUE(
      LabelAt(el, 12, "NORMALIZED AT  7.75 DBI", RightAligned("NORMALIZED AT  7.75 DBI"), 0));
  EXPECT_EQ(ReadPngFile(dir_.File("az2.png")).Rgb, az.Rgb);
}

TEST_F(NecCutsTest, SavePlotDataSaysWhyACutCannotBeSaved) {
  // VERT2RP over perfect ground: the elevation cut reaches from 0 to 170
  // degrees only; its azimuth cut (every 10 degrees) is interpolated.
  dir_.CopyFixture("real/VERT2RP.OUT");
  const auto r = RunSession(
      "key F7\nkey Enter\nkey Esc\nkey F5\nscreen text refused.txt\nkey Enter\n"
      "key Alt+A\nkey E\nkey Esc\nkey F5\nkey Enter\n",
      dir_);
  EXPECT_EQ(r.Status, 0);
  EXPECT_GE(RowShowing(ReadTextDump(dir_, "refused.txt"),
                       "Cannot save: the cut does not span 0 to 180 degrees"),
            0);
  EXPECT_EQ(RowShowing(ReadTextDump(dir_, "refused.txt"), "Enter Filename"), -1);
  // The name offered is the file's own.
  ASSERT_TRUE(dir_.Exists("VERT2RP.PLD"));
  const std::string pld = dir_.Read("VERT2RP.PLD");
  EXPECT_EQ(pld.substr(0, 14), "  14.200\r\n 1\r\n");
  EXPECT_NE(pld.find(" 15     4.97\r\n"), std::string::npos);
}

TEST_F(NecCutsTest, F7ListsEveryRunOfOneFrequencyWithItsGround) {
  // A perfect-ground run and a finite-ground run at 30 MHz: two entries, no
  // sweep chart (there is one frequency), and the second plots its own run.
  dir_.CopyFixture("classic2/TWOGROUN.OUT");
  const auto r = RunSession(
      "key F7\nkey Enter\nscreen text list.txt\nkey Down\nkey Enter\nscreen png plot.png\nkey "
      "Esc\n",
      dir_);
  EXPECT_EQ(r.Status, 0);
  const auto list = ReadTextDump(dir_, "list.txt");
  EXPECT_GE(RowShowing(list, "30.000 MHz   79.06+j43.32 ohms  perfect gnd"), 0);
  EXPECT_GE(RowShowing(list, "30.000 MHz   81.49+j45.77 ohms  real ground"), 0);
  EXPECT_LT(RowShowing(list, "Sweep chart"), 0);
  const Image plot = ReadPngFile(dir_.File("plot.png"));
  EXPECT_TRUE(LabelAt(plot, 12, "IMPEDANCE =  81.49+j45.77 OHMS", 0, 8));
  EXPECT_TRUE(
      LabelAt(plot, 12, "NORMALIZED AT  1.61 DBI", RightAligned("NORMALIZED AT  1.61 DBI"), 0));
  EXPECT_TRUE(LabelAt(plot, 12, "CONDUCTIVITY  .001 mhos/m", 0, 16));
}

TEST_F(NecCutsTest, AWholeCircleIsSavedAndOverlaidWhole) {
  // Theta 0 to 360 in free space: a whole elevation circle, saved as 361
  // rows and overlaid with a plot data file of 181.
  dir_.CopyFixture("printouts/T360.OUT");
  dir_.CopyFixture("nec2/Y3FREEH.OUT");
  const auto r = RunSession(
      "key F7\nkey Enter\nscreen png circle.png\nkey Esc\nkey F5\nkey Enter\n"
      "key F7\nkey Down\nkey Enter\nkey Esc\nkey F5\nkey Enter\n"
      "key F3\nkey Enter\nkey Down\nkey Enter\nkey Tab\nkey Enter\nscreen png overlay.png\n"
      "key Esc\n",
      dir_);
  EXPECT_EQ(r.Status, 0);
  const Image circle = ReadPngFile(dir_.File("circle.png"));
  EXPECT_TRUE(LabelAt(circle, 12, "270", 308, 443));
  EXPECT_TRUE(
      LabelAt(circle, 12, "AT ELEVATION -3.0 DEG", RightAligned("AT ELEVATION -3.0 DEG"), 8));
  const std::string pld = dir_.Read("T360.PLD");
  EXPECT_EQ(std::count(pld.begin(), pld.end(), '\n'), 363);
  EXPECT_EQ(pld.substr(0, 25), "  14.200\r\n 2\r\n 0     7.75");
  const Image overlay = ReadPngFile(dir_.File("overlay.png"));
  EXPECT_TRUE(LabelAt(overlay, 12, "270", 308, 443));
  // The whole circle's curve crosses the axis below the centre too.
  bool below = false;
  for (int y = 250; y <= 440 && !below; ++y) below = ColourNear(overlay, 320, y, kYellow, 0);
  EXPECT_TRUE(below);
  // The curve of 181 rows ends at 180 degrees: nothing runs on along the axis.
  for (int x = 196; x <= 240; ++x) {
    EXPECT_FALSE(ColourNear(overlay, x, 241, kLightMagenta, 2)) << x;
  }
}

}  // namespace
}  // namespace lobemap::testing
