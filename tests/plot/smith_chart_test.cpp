#include "plot/smith_chart.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "plot/plot_fixtures.h"

namespace lobemap {
namespace {

constexpr double kOpen = std::numeric_limits<double>::infinity();

TEST(SmithChart, KnownImpedancesLandOnKnownPixels) {
  // The unit circle: centre (300, 245) on 480 lines, (300, 102) on 200,
  // 170 pixels across to the rim.
  struct Case {
    int Mode;
    double Z0, R, X;
    Pixel At;
  };
  for (const Case& c : {
           Case{12, 50, 50, 0, {300, 245}},
           Case{12, 50, 25, 0, {243, 245}},
           Case{12, 50, 100, 0, {357, 245}},
           Case{12, 50, 50, 50, {334, 177}},
           Case{12, 50, 0, 0, {130, 245}},
           Case{12, 50, kOpen, 0, {470, 245}},
           Case{12, 75, 50, 0, {266, 245}},
           Case{12, 75, 25, 0, {215, 245}},
           Case{12, 75, 100, 0, {324, 245}},
           Case{12, 75, 50, 50, {294, 174}},
           Case{12, 75, 0, 0, {130, 245}},
           Case{12, 75, kOpen, 0, {470, 245}},
           Case{2, 50, 50, 50, {334, 74}},
           Case{2, 75, 50, 50, {294, 73}},
       }) {
    EXPECT_EQ(SmithPixel(c.Mode, c.R, c.X, c.Z0), c.At)
        << "mode " << c.Mode << " Z0 " << c.Z0 << " Z " << c.R << "+j" << c.X;
  }
  EXPECT_EQ(SmithPixel(12, -5, 0, 50), std::nullopt);
}

TEST(SmithChart, DrawsTheLocusWithItsLabelsAndFindsClickedPoints) {
  std::vector<Figures> sweep(3);
  const double r[] = {25, 50, 100}, x[] = {-20, 0, 30};
  for (std::size_t i = 0; i < 3; ++i) {
    sweep[i].FrequencyMhz = 14.0 + 0.1 * static_cast<double>(i);
    sweep[i].ResistanceOhms = r[i];
    sweep[i].ReactanceOhms = x[i];
  }
  Canvas c(12);
  DrawSmithChartOnto(c, sweep, {"T.OUT", {}, 50, 1});
  // The matched point in the centre, with the mark of a frequency and the
  // cursor's box about it; its SWR is the lowest.
  constexpr int kMark = 13, kCursor = 15;
  EXPECT_EQ(c.GetPixel(300, 245), kMark);
  EXPECT_EQ(c.GetPixel(296, 241), kCursor);
  EXPECT_TRUE(
      testing::ShowsText(c, static_cast<char>(128 + 10) + std::string("SWR 1.00"), 305, 245 - 9));
  // The first and the last frequency beside their points.
  const Pixel first = *SmithPixel(12, 25, -20, 50), last = *SmithPixel(12, 100, 30, 50);
  EXPECT_TRUE(testing::ShowsText(c, static_cast<char>(128 + 14) + std::string("14.000"),
                                 first.X + 5, first.Y - 9));
  EXPECT_TRUE(testing::ShowsText(c, static_cast<char>(128 + 14) + std::string("14.200"), last.X + 5,
                                 last.Y - 9));
  // The 2:1 circle, a third of the way to the rim.
  EXPECT_EQ(c.GetPixel(300, 188), 10);
  EXPECT_TRUE(testing::ShowsText(c, "Z0 = 50 OHMS", 488, 96));
  EXPECT_TRUE(testing::ShowsText(
      c,
      static_cast<char>(128 + 15) + std::string("14.100 MHZ  R 50.0  X 0.0  SWR -  GAIN -  F/B -"),
      48, 19));

  EXPECT_EQ(SmithChartPointAt(12, sweep, 50, last.X + 3, last.Y - 2), 2u);
  EXPECT_EQ(SmithChartPointAt(12, sweep, 50, 300, 240), 1u);
  EXPECT_EQ(SmithChartPointAt(12, sweep, 50, 600, 240), std::nullopt) << "outside the chart";
}

}  // namespace
}  // namespace lobemap
