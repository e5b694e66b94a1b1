#include "plot/sweep_chart.h"

#include <gtest/gtest.h>

#include <vector>

#include "plot/plot_setup.h"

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

TEST(SweepChart, CurvesAreBrokenWhereAFigureIsEmpty) {
  std::vector<Figures> sweep = FourFrequencies();
  sweep[2].GainDbi.reset();
  sweep[1].Swr.reset();
  Canvas c(12);
  DrawSweepChartOnto(c, sweep, {"T.OUT", {}});
  // Midway between neighbours, away from the symbols.
  EXPECT_EQ(ColorInColumn(c, 140, 0, 200, kSwrColor), 0);
  EXPECT_EQ(ColorInColumn(c, 320, 0, 200, kSwrColor), 0);
  EXPECT_GT(ColorInColumn(c, 500, 0, 200, kSwrColor), 0);
  EXPECT_GT(ColorInColumn(c, 140, 0, 200, kGainColor), 0);
  EXPECT_EQ(ColorInColumn(c, 320, 0, 200, kGainColor), 0);
  EXPECT_EQ(ColorInColumn(c, 500, 0, 200, kGainColor), 0);
}

TEST(SweepChart, SwrRunsFromOneToAScaleTopAndClipsThere) {
  // A flat SWR of 1.5 lies on the top line of the 1 to 1.5 scale (design
  // row 12); one of 40 on the top line of the 1 to 10 scale.
  for (double swr : {1.5, 40.0}) {
    std::vector<Figures> sweep = FourFrequencies();
    for (Figures& f : sweep) f.Swr = swr;
    Canvas c(12);
    DrawSweepChartOnto(c, sweep, {"T.OUT", {}});
    EXPECT_EQ(c.GetPixel(140, RoundPixel(12 * 2.4)), kSwrColor) << swr;
    EXPECT_EQ(ColorInColumn(c, 140, 13, 84, kSwrColor), 0) << swr;
  }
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
  DrawSweepChartOnto(without, same, {"T.OUT", {}});
  DrawSweepChartOnto(with, differs, {"T.OUT", {}});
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
    DrawSweepChartOnto(c, sweep, {"T.OUT", {}});
    const int swr_color = c.IsMonochrome() ? c.MapColor(1) : kSwrColor;
    EXPECT_EQ(ColorInColumn(c, 141, 14, 82, swr_color), 0) << mode;
    EXPECT_GT(ColorInColumn(c, 501, 14, 82, swr_color), 0) << mode;
    // Nothing is drawn on the last line of the screen.
    for (int x = 0; x < 640; ++x) EXPECT_EQ(c.GetPixel(x, c.Height() - 1), 0) << mode;
  }
}

}  // namespace
}  // namespace lobemap
