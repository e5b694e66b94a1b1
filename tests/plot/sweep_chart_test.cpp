#include "plot/sweep_chart.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "plot/plot_fixtures.h"
#include "plot/plot_setup.h"
#include "plot/swr_axis.h"

namespace lobemap {
namespace {

// 28.0, 28.5, 29.0, 29.5 MHz at columns 50, 230, 410, 590.
std::vector<Figures> FourFrequencies() {
  std::vector<Figures> sweep(4);
  for (int i = 0; i < 4; ++i) {
    Figures& f = sweep[static_cast<std::size_t>(i)];
    f.FrequencyMhz = 28.0 + 0.5 * i;
    f.Swr = 1.5;
    f.GainDbi = 10;
    f.FrontToBackDb = 20;
    f.FrontToRearDb = 20;
  }
  return sweep;
}

// Pixels of `color` in column x between design rows top and bottom.
int ColorInColumn(const Canvas& c, int x, double top, double bottom, int color) {
  const double v = MetricsForMode(c.Mode()).VScale;
  int n = 0;
  for (int y = RoundPixel(top * v); y <= RoundPixel(bottom * v); ++y)
    n += c.GetPixel(x, y) == color;
  return n;
}

constexpr int kSwrColor = 14, kGainColor = 13, kRearColor = 10;

// A text as the chart draws it in `color`.
std::string Colored(int color, const std::string& text) {
  return static_cast<char>(128 + color) + text;
}

TEST(SweepChart, CurvesAreBrokenWhereAFigureIsEmpty) {
  std::vector<Figures> sweep = FourFrequencies();
  sweep[2].GainDbi.reset();
  sweep[1].Swr.reset();
  Canvas c(12);
  DrawSweepChartOnto(c, sweep, {"T.OUT", {}, {}});
  // Midway between neighbours, away from the symbols.
  EXPECT_EQ(ColorInColumn(c, 140, 0, 200, kSwrColor), 0);
  EXPECT_EQ(ColorInColumn(c, 320, 0, 200, kSwrColor), 0);
  EXPECT_GT(ColorInColumn(c, 500, 0, 200, kSwrColor), 0);
  EXPECT_GT(ColorInColumn(c, 140, 0, 200, kGainColor), 0);
  EXPECT_EQ(ColorInColumn(c, 320, 0, 200, kGainColor), 0);
  EXPECT_EQ(ColorInColumn(c, 500, 0, 200, kGainColor), 0);
}

TEST(SweepChart, SwrAxisFitsTheHighestValueUpToOneHundred) {
  struct Case {
    double Highest, Top;
    bool OffScale;
  };
  for (const Case& c : {Case{1.0, 1.5, false}, Case{1.5, 1.5, false}, Case{1.51, 2, false},
                        Case{2.9, 3, false}, Case{24, 50, false}, Case{100, 100, false},
                        Case{100.5, 100, true}, Case{1000, 100, true}}) {
    const SwrAxis axis = SwrAxisFor(c.Highest);
    EXPECT_EQ(axis.Top, c.Top) << c.Highest;
    EXPECT_EQ(axis.OffScale, c.OffScale) << c.Highest;
  }
  // Logarithmic: 10 lies halfway up an axis to 100, and nothing leaves it.
  EXPECT_DOUBLE_EQ(SwrHeight(10, 100), 0.5);
  EXPECT_EQ(SwrHeight(0.5, 3), 0);
  EXPECT_EQ(SwrHeight(1000, 100), 1);
  // Labels keep their distance on a short axis and always show both ends.
  EXPECT_EQ(SwrLabels(100, 41, 10), (std::vector<double>{1, 10, 100}));
  EXPECT_EQ(SwrLabels(100, 98, 10), (std::vector<double>{1, 2, 5, 10, 20, 50, 100}));
  EXPECT_EQ(SwrLabels(3, 98, 10), (std::vector<double>{1, 1.2, 1.5, 2, 3}));
}

// Design rows of the SWR panel's frame on mode 12.
constexpr int kSwrTopPixel = 46, kSwrBottomPixel = 144;

TEST(SweepChart, SwrCurveOnTheLogAxisWithOffScaleMarks) {
  // Flat at the top of its axis: on the top line; flat at 1: on the bottom.
  for (double swr : {1.0, 1.5, 24.0}) {
    std::vector<Figures> sweep = FourFrequencies();
    for (Figures& f : sweep) f.Swr = swr;
    Canvas c(12);
    DrawSweepChartOnto(c, sweep, {"T.OUT", {}, {}});
    const int row = swr == 1.0 ? kSwrBottomPixel : swr == 1.5 ? kSwrTopPixel : 0;
    if (row) {
      EXPECT_EQ(c.GetPixel(140, row), kSwrColor) << swr;
    }
    if (swr == 24.0) {
      // 24 on an axis to 50: log(24) / log(50) of the way up the frame.
      const double up = std::log(24) / std::log(50) * (kSwrBottomPixel - kSwrTopPixel);
      const int at = RoundPixel(kSwrBottomPixel - up);
      EXPECT_EQ(c.GetPixel(140, at), kSwrColor);
    }
    EXPECT_FALSE(testing::ShowsText(c, Colored(kSwrColor, "\x18 SWR ABOVE 100"), 160, 0)) << swr;
  }
  // 1000 and 300 go above the axis to 100: arrows at the top frame where
  // the points would be, and the title says what they mean.
  std::vector<Figures> sweep = FourFrequencies();
  sweep[0].Swr = 1.2;
  sweep[1].Swr = 1000;
  sweep[2].Swr = 10;
  sweep[3].Swr = 300;
  Canvas c(12);
  DrawSweepChartOnto(c, sweep, {"T.OUT", {}, {}});
  const std::string arrow = Colored(kSwrColor, "\x18");
  for (int x : {230, 590}) EXPECT_TRUE(testing::ShowsText(c, arrow, x - 4, kSwrTopPixel + 1)) << x;
  for (int x : {50, 410}) EXPECT_FALSE(testing::ShowsText(c, arrow, x - 4, kSwrTopPixel + 1)) << x;
  EXPECT_TRUE(testing::ShowsText(c, Colored(kSwrColor, "\x18 SWR ABOVE 100"), 160, 0));
  EXPECT_TRUE(testing::ShowsText(c, "100", 50 - 4 - 24, kSwrTopPixel - 3));
  // 10 lies halfway up.
  EXPECT_EQ(c.GetPixel(410, RoundPixel((60 - 20.5) * 2.4)), kSwrColor);
}

TEST(SweepChart, ImpedancePanelTakesNegativeReactanceAboutAZeroLine) {
  std::vector<Figures> sweep = FourFrequencies();
  for (int i = 0; i < 4; ++i) {
    sweep[static_cast<std::size_t>(i)].ResistanceOhms = 50;
    sweep[static_cast<std::size_t>(i)].ReactanceOhms = -50 + 100.0 * i / 3;
  }
  Canvas c(12);
  DrawSweepChartOnto(c, sweep, {"T.OUT", {}, {}});
  // A scale of -50 to 50 ohms in the panel from design row 70 to 114: R on
  // its top line, the dashed zero line halfway, X below it on the left.
  constexpr int kResistance = 15, kReactance = 10;
  EXPECT_EQ(c.GetPixel(140, RoundPixel(70 * 2.4)), kResistance);
  EXPECT_EQ(c.GetPixel(51, RoundPixel(92 * 2.4)), kGridColor);
  EXPECT_GT(ColorInColumn(c, 140, 93, 114, kReactance), 0);
  EXPECT_EQ(ColorInColumn(c, 140, 70, 91, kReactance), 0);
  EXPECT_TRUE(testing::ShowsText(c, "-50", 50 - 4 - 24, RoundPixel(114 * 2.4) - 3));
  EXPECT_TRUE(testing::ShowsText(c, "OHMS", 594, RoundPixel(92 * 2.4) - 3));
}

TEST(SweepChart, CursorMarksAFrequencyAndReadsItOut) {
  std::vector<Figures> sweep = FourFrequencies();
  sweep[2].ResistanceOhms = 27.44;
  sweep[2].ReactanceOhms = -35.31;
  sweep[2].Swr = 2.94;
  Canvas c(12);
  DrawSweepChartOnto(c, sweep, {"T.OUT", {}, 2});
  EXPECT_TRUE(testing::ShowsText(
      c, Colored(15, "29.000 MHZ  R 27.4  X -35.3  SWR 2.94  GAIN 10.00  F/B 20.00"), 48, 19));
  EXPECT_GT(ColorInColumn(c, 410, 20, 164, 15), 20);
  // A click finds the nearest frequency within the panels only.
  EXPECT_EQ(SweepChartPointAt(12, sweep, 400, 100), 2u);
  EXPECT_EQ(SweepChartPointAt(12, sweep, 60, 300), 0u);
  EXPECT_EQ(SweepChartPointAt(12, sweep, 400, 5), std::nullopt);
  EXPECT_EQ(SweepChartPointAt(12, sweep, 600, 100), std::nullopt);
}

TEST(SweepChart, FrontToRearOnlyWhereItDiffers) {
  std::vector<Figures> same = FourFrequencies();
  std::vector<Figures> differs = same;
  differs[3].FrontToRearDb = 18;
  std::vector<Figures> only_rear = same;
  only_rear[0].FrontToBackDb.reset();
  EXPECT_FALSE(FrontToRearDiffers(same));
  EXPECT_TRUE(FrontToRearDiffers(differs));
  EXPECT_TRUE(FrontToRearDiffers(only_rear));

  Canvas without(12), with(12);
  DrawSweepChartOnto(without, same, {"T.OUT", {}, {}});
  DrawSweepChartOnto(with, differs, {"T.OUT", {}, {}});
  EXPECT_EQ(ColorInColumn(without, 500, 0, 200, kRearColor), 0);
  EXPECT_GT(ColorInColumn(with, 500, 0, 200, kRearColor), 0);
}

TEST(SweepChart, FrequenciesOutOfOrderAreDrawnInOrderOnEveryMode) {
  // 29.0, 28.5 (no SWR), 28.0, 29.5 in file order. In frequency order the
  // SWR curve breaks after 28.0 and rises from 29.0 to 29.5; in file order a
  // line would run from 28.0 to 29.5. Column 141 and 501 miss the
  // dotted grid.
  std::vector<Figures> sweep = FourFrequencies();
  std::swap(sweep[0], sweep[2]);
  sweep[0].Swr = 1.0;
  sweep[1].Swr.reset();
  sweep[2].Swr = 1.3;
  for (int mode : {12, 11, 9, 10, 2}) {
    Canvas c(mode);
    DrawSweepChartOnto(c, sweep, {"T.OUT", {}, {}});
    const int swr_color = c.IsMonochrome() ? c.MapColor(1) : kSwrColor;
    EXPECT_EQ(ColorInColumn(c, 141, 20, 59, swr_color), 0) << mode;
    EXPECT_GT(ColorInColumn(c, 501, 20, 59, swr_color), 0) << mode;
    // Nothing is drawn on the last line of the screen.
    for (int x = 0; x < 640; ++x) EXPECT_EQ(c.GetPixel(x, c.Height() - 1), 0) << mode;
  }
}

}  // namespace
}  // namespace lobemap
