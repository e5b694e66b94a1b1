// The charts of a sweep and the plots of its frequencies, end to end: the
// cursor, Z0, the Smith chart, PgUp/PgDn between frequencies, the way back
// to the frequency list, and marked frequencies overlaid.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "support/e2e_session.h"
#include "support/screen_checks.h"

namespace lobemap::testing {
namespace {

// Y5SWEEP.OUT: 28.000 to 29.000 MHz in steps of 0.25.
constexpr const char* kOpenSweep = "key F7\nkey Enter\n";
// The readout of the cursor, in white.
std::string Readout(const std::string& text) { return static_cast<char>(128 + 15) + text; }
constexpr int kReadoutRow = 19;  // design row 8 on 480 lines

int ErrorSounds(const SessionResult& r) {
  return static_cast<int>(std::count_if(r.Tones.begin(), r.Tones.end(),
                                        [](const ToneEvent& t) { return t.Hz == 900; }));
}

// Whether the figures box of a polar plot (top left, under the texts there)
// shows `line`.
bool BoxShows(const Image& plot, const std::string& line) {
  for (int y = 24; y < 140; ++y) {
    for (int x = 0; x < 16; ++x) {
      if (LabelAt(plot, 12, line, x, y)) return true;
    }
  }
  return false;
}

class SweepViewsTest : public ::testing::Test {
 protected:
  void SetUp() override { dir_.CopyFixture("real/Y5SWEEP.OUT"); }
  Image Png(const std::string& name) const { return ReadPngFile(dir_.File(name)); }
  TempDirectory dir_;
};

TEST_F(SweepViewsTest, CursorStepsAndEnterPlotsItsFrequencyWhichPgUpAndPgDnStep) {
  const auto r = RunSession(
      std::string(kOpenSweep) +
          "key Enter\nscreen png chart.png\n"
          "key Right\nkey Right\nscreen png cursor.png\n"
          // Past the last frequency the cursor stays.
          "key Left\nkey Left\nkey Left\nscreen png first.png\n"
          "key Right\nkey Enter\nscreen png plot.png\n"
          "key PgDn\nscreen png next.png\nkey PgUp\nkey PgUp\nkey PgUp\nscreen png lowest.png\n"
          // Back to the chart, its cursor on the frequency plotted last.
          "key Esc\nscreen png back.png\n"
          // A click in the panels moves the cursor; outside them it leaves.
          "click 20 57\nscreen png clicked.png\nclick 1 1\nscreen text list.txt\n",
      dir_);
  EXPECT_EQ(r.Status, 0);
  EXPECT_FALSE(LabelAt(Png("chart.png"), 12, Readout("28.000 MHZ"), 48, kReadoutRow))
      << "no cursor until it is moved";
  EXPECT_TRUE(LabelAt(Png("cursor.png"), 12,
                      Readout("28.250 MHZ  R 15.3  X 28.0  SWR 4.36  GAIN 15.15  F/B 14.10"), 48,
                      kReadoutRow));
  EXPECT_TRUE(LabelAt(Png("first.png"), 12, Readout("28.000 MHZ"), 48, kReadoutRow));
  const std::string impedance = "IMPEDANCE =  15.32+j28.02 OHMS";
  EXPECT_TRUE(LabelAt(Png("plot.png"), 12, impedance, 0, 8));
  EXPECT_TRUE(LabelAt(Png("plot.png"), 12, "28.250 MHZ", RightAligned("28.250 MHZ"), 456));
  EXPECT_TRUE(LabelAt(Png("next.png"), 12, "28.500 MHZ", RightAligned("28.500 MHZ"), 456));
  EXPECT_TRUE(LabelAt(Png("lowest.png"), 12, "28.000 MHZ", RightAligned("28.000 MHZ"), 456))
      << "PgUp on the first frequency does nothing";
  EXPECT_TRUE(LabelAt(Png("back.png"), 12, Readout("28.000 MHZ"), 48, kReadoutRow));
  EXPECT_TRUE(LabelAt(Png("clicked.png"), 12, Readout("28.750 MHZ"), 48, kReadoutRow));
  EXPECT_GE(RowShowing(ReadTextDump(dir_, "list.txt"), "Smith chart"), 0);
}

TEST_F(SweepViewsTest, EscFromAPlotComesBackToTheListWithItsEntryChosenAndTheBoxFollows) {
  // Down three times: the second frequency (28.250); PgDn plots 28.500 with
  // the figures box still shown; Esc and Enter plot it again.
  const auto r = RunSession(std::string(kOpenSweep) +
                                "key Down\nkey Down\nkey Down\nkey Enter\nkey F\nkey PgDn\n"
                                "screen png stepped.png\nkey Esc\nscreen text list.txt\n"
                                "key Enter\nscreen png again.png\nkey Esc\nkey Esc\nkey Esc\n"
                                "key F5\nscreen text save.txt\n",
                            dir_);
  EXPECT_EQ(r.Status, 0);
  const Image stepped = Png("stepped.png");
  EXPECT_TRUE(LabelAt(stepped, 12, "28.500 MHZ", RightAligned("28.500 MHZ"), 456));
  EXPECT_TRUE(BoxShows(stepped, "SWR 5.61 (50 OHMS)"));
  EXPECT_GE(RowShowing(ReadTextDump(dir_, "list.txt"), "28.500 MHz"), 0);
  EXPECT_TRUE(LabelAt(Png("again.png"), 12, "28.500 MHZ", RightAligned("28.500 MHZ"), 456));
  // The frequency plotted last stays loaded: F5 offers to save it.
  EXPECT_TRUE(Shows(ReadTextDump(dir_, "save.txt"), "Enter Filename"));
}

TEST_F(SweepViewsTest, Z0IsAskedOnTheChartsAndKeptForTheListAndTheFigures) {
  const auto r = RunSession(
      std::string(kOpenSweep) +
          // 0 and an empty answer are refused with the error sound; Esc keeps 50.
          "key Enter\nkey Z\nscreen png asked.png\ntype 0\nkey Enter\nkey Enter\nkey Esc\n"
          "screen png kept.png\nkey Z\ntype 75\nkey Enter\nscreen png chart75.png\n"
          "key S\nscreen png smith75.png\nkey Esc\nscreen text list.txt\n"
          "key Down\nkey Down\nkey Enter\nkey F\nscreen png plot.png\nkey Esc\nkey Esc\nkey Esc\n",
      dir_);
  EXPECT_EQ(r.Status, 0);
  EXPECT_EQ(ErrorSounds(r), 2);
  EXPECT_TRUE(LabelAt(Png("asked.png"), 12, Readout("Z0 (OHMS) ? _"), 48, kReadoutRow));
  EXPECT_TRUE(LabelAt(Png("kept.png"), 12, "SWR 50 OHMS", 66, 427));
  EXPECT_TRUE(LabelAt(Png("chart75.png"), 12, "SWR 75 OHMS", 66, 427));
  EXPECT_TRUE(LabelAt(Png("smith75.png"), 12, "SMITH CHART", 48, 0));
  EXPECT_TRUE(LabelAt(Png("smith75.png"), 12, "Z0 = 75 OHMS", 488, 96));
  EXPECT_GE(RowShowing(ReadTextDump(dir_, "list.txt"), "18.43+j13.28 ohms  SWR 4.20"), 0);
  EXPECT_TRUE(BoxShows(Png("plot.png"), "SWR 4.20 (75 OHMS)"));
}

TEST_F(SweepViewsTest, MarkedFrequenciesAreOverlaidWithTheirFrequenciesInTheLegend) {
  const auto r =
      RunSession(std::string(kOpenSweep) +
                     // Space on the charts marks nothing; all five frequencies are marked.
                     "key Space\nkey Down\nkey Space\nkey Down\nkey Space\nkey Down\nkey Space\n"
                     "key Down\nkey Space\nkey Down\nkey Space\nkey Down\nkey Space\n"
                     "screen text marked.txt\n"
                     // Unmark 28.750 and 28.250.
                     "key Up\nkey Space\nkey Up\nkey Up\nkey Space\n"
                     "key Enter\nscreen png overlay.png\nkey Esc\nscreen text after.txt\n",
                 dir_);
  EXPECT_EQ(r.Status, 0);
  EXPECT_TRUE(r.Tones.empty());
  const auto marked = ReadTextDump(dir_, "marked.txt");
  EXPECT_GE(RowShowing(marked,
                       "\xe2\x88\x9a"
                       "28.000 MHz"),
            0);
  EXPECT_GE(RowShowing(marked,
                       "\xe2\x88\x9a"
                       "29.000 MHz"),
            0);
  EXPECT_LT(RowShowing(marked,
                       "\xe2\x88\x9a"
                       "Sweep"),
            0);
  const Image overlay = Png("overlay.png");
  const std::string symbols[] = {"\x8e+", "\x8dx", "\x8c*"};
  const std::string mhz[] = {"28.000", "28.500", "29.000"};
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(
        LabelAt(overlay, 12, symbols[i] + " >>> Y5SWEEP.OUT  " + mhz[i] + " MHZ", 0, 8 * (i + 1)))
        << mhz[i];
  }
  EXPECT_TRUE(LabelAt(overlay, 12, "IN LEGEND", RightAligned("IN LEGEND"), 456));
  // After the overlay the list comes back without marks.
  EXPECT_LT(RowShowing(ReadTextDump(dir_, "after.txt"), "\xe2\x88\x9a"), 0);
}

}  // namespace
}  // namespace lobemap::testing
