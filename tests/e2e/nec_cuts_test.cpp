// NEC output files of several frequencies and of both cuts, end to end: the
// frequency list of F7, the way back from it, and the Plane menu switching
// between the two cuts of a 3-D pattern.
#include <gtest/gtest.h>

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
      // The sweep chart comes first in the list, then the frequencies.
      "key F7\nkey Enter\nscreen text list.txt\nkey Down\nkey Down\nkey Down\nkey Down\n"
      "key Enter\n"
      "screen png plot.png\nkey Esc\n"
      // Esc in the frequency list goes back to the file list.
      "key F7\nkey Enter\nkey Esc\nscreen text files.txt\nkey Esc\n"
      // From the sweep chart back to the list.
      "key F7\nkey Enter\nkey Enter\nkey Esc\nscreen text again.txt\nkey Esc\nkey Esc\n",
      dir_);
  EXPECT_EQ(r.status, 0);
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
  EXPECT_EQ(r.status, 0);
  const Image az = ReadPngFile(dir_.File("az.png"));
  const Image el = ReadPngFile(dir_.File("el.png"));
  EXPECT_TRUE(LabelAt(az, 12, "270", 308, 443));  // 2.4 x 186 - 3
  // In free space the elevation cut is a whole circle too, below the
  // horizon included.
  EXPECT_TRUE(LabelAt(el, 12, "270", 308, 443));
  EXPECT_NE(el.rgb, az.rgb);
  EXPECT_TRUE(LabelAt(el, 12, " FREE SPACE", 526, 16));
  EXPECT_TRUE(
      LabelAt(el, 12, "NORMALIZED AT  7.75 DBI", RightAligned("NORMALIZED AT  7.75 DBI"), 0));
  EXPECT_EQ(ReadPngFile(dir_.File("az2.png")).rgb, az.rgb);
}

TEST_F(NecCutsTest, SavePlotDataSaysWhyACutCannotBeSaved) {
  // VERT2RP over perfect ground: the elevation cut reaches from 0 to 170
  // degrees only; its azimuth cut (every 10 degrees) is interpolated.
  dir_.CopyFixture("real/VERT2RP.OUT");
  const auto r = RunSession(
      "key F7\nkey Enter\nkey Esc\nkey F5\nscreen text refused.txt\nkey Enter\n"
      "key Alt+A\nkey E\nkey Esc\nkey F5\nkey Enter\n",
      dir_);
  EXPECT_EQ(r.status, 0);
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

}  // namespace
}  // namespace lobemap::testing
