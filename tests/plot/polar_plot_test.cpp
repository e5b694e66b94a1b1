#include "plot/polar_plot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "plot_fixtures.h"

namespace lobemap {
namespace {

using testing::CountPixels;
using testing::MakePattern;
using testing::OutContext;
using testing::ShowsText;

struct Point {
  int X, Y;
};

// Where a curve point of the given depth and angle lands: on the radius the
// scale law gives (its values are checked against the rings in
// plot_setup_test), about the centre of the mode's screen.
Point CurvePoint(double depth, double degrees, int mode, double radius_scale = 1.0,
                 int ground_shift = 0) {
  const double vscale = MetricsForMode(mode).VScale;
  const double r = PolarRadius(depth, radius_scale);
  const double a = degrees / kDegreesPerRadian;
  return {RoundPixel(320 + r * std::cos(a)),
          RoundPixel((100 - r * std::sin(a) / 2.4) * vscale + ground_shift)};
}

// The top-left corner of the symbol cell of such a point: 4 pixels left and
// 2 rows of the design's 200 higher.
Point SymbolCell(double depth, double degrees, int mode, double radius_scale = 1.0,
                 int ground_shift = 0) {
  const double vscale = MetricsForMode(mode).VScale;
  const double r = PolarRadius(depth, radius_scale);
  const double a = degrees / kDegreesPerRadian;
  return {RoundPixel(320 + r * std::cos(a) - 4),
          RoundPixel((98 - r * std::sin(a) / 2.4) * vscale + ground_shift)};
}

int PixelAt(const Canvas& canvas, Point p) { return canvas.GetPixel(p.X, p.Y); }

Canvas Draw(PatternSet& set, const PlotContext& context) {
  Canvas canvas(context.GraphicsMode);
  AdjustOverlayGround(set, context);
  DrawPolarPlotOnto(canvas, set, context);
  return canvas;
}

TEST(PolarPlot, CurveDepthsFollowTheScaleLaw) {
  // Nulls, then 10 dB down, then 0 dB, over rows of 0..180 degrees.
  PatternSet set = MakePattern([](int row) {
    return row < 60 ? -999.99 : row < 120 ? -10.0 : 0.0;
  });
  const Canvas canvas = Draw(set, OutContext());
  for (int row = 0; row < 60; ++row) {
    const Point p = CurvePoint(999.99, row, 12);
    EXPECT_EQ(PixelAt(canvas, p), 14) << row;
    EXPECT_NEAR(std::hypot(p.X - 320, p.Y - 240), 10.584, 1) << row;
  }
  for (int row = 60; row < 120; ++row) {
    const Point p = CurvePoint(10, row, 12);
    EXPECT_EQ(PixelAt(canvas, p), 14) << row;
    // Within a pixel of where the -10 dB ring has its dots.
    const double a = row / kDegreesPerRadian;
    EXPECT_NEAR(p.X, 320 + 111.11 * std::cos(a), 1) << row;
    EXPECT_NEAR(p.Y, (100 - 46.296 * std::sin(a)) * 2.4f, 1) << row;
  }
  for (int row = 120; row < 180; ++row) {
    const Point p = CurvePoint(0, row, 12);
    EXPECT_EQ(PixelAt(canvas, p), 14) << row;
    // On the outer circle: radius 200 pixels both ways on 480 lines.
    EXPECT_NEAR(std::hypot(p.X - 320, p.Y - 240), 200, 1) << row;
  }
  // The segment into 180 degrees is never drawn: the outer circle shows there.
  const Point end = CurvePoint(0, 180, 12);
  EXPECT_EQ(end.X, 120);
  EXPECT_EQ(end.Y, 240);
  EXPECT_EQ(PixelAt(canvas, end), 11);
  // The lower half of the circle has no curve at all.
  EXPECT_EQ(CountPixels(canvas, 14, 0, 241, 639, 479), 0);
}

TEST(PolarPlot, OuterCircleLooksRoundOnEveryScreen) {
  struct Case {
    int Mode, Height, Row90, Row270;
  };
  // The circle's top and bottom sit between the "90" and "270" labels.
  for (const Case& c : {Case{12, 400, 31, 443}, Case{9, 292, 20, 324}, Case{2, 167, 8, 186}}) {
    PatternSet set = MakePattern([](int) { return 0.0; });
    set.CurveCount = 0;
    const Canvas canvas = Draw(set, OutContext(c.Mode));
    int top = 9999, bottom = -1;
    for (int y = c.Row90 + 8; y < c.Row270; ++y) {
      if (canvas.GetPixel(320, y) != 0) {
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
    }
    EXPECT_NEAR(bottom - top, c.Height, 1) << c.Mode;
    const int centre = (top + bottom) / 2;
    int left = 9999, right = -1;
    for (int x = 116; x < 640; ++x) {  // right of the "180" label
      if (canvas.GetPixel(x, centre) != 0) {
        left = std::min(left, x);
        right = std::max(right, x);
      }
    }
    EXPECT_EQ(left, 120) << c.Mode;
    EXPECT_EQ(right, 520) << c.Mode;
  }
}

TEST(PolarPlot, RingsAndSpokesAreDotted) {
  PatternSet set = MakePattern([](int) { return 0.0; });
  set.CurveCount = 0;
  const Canvas canvas = Draw(set, OutContext(12));
  struct Dot {
    int X, Y, Color;
    const char* What;
  };
  const Dot dots[] = {
      {487, 231, 11, "-3 dB ring at 3 degrees"},
      {431, 234, 11, "-10 dB ring at 3 degrees"},
      {382, 237, 0, "-20 dB ring only every 6 degrees"},
      {381, 234, 11, "-20 dB ring at 6 degrees"},
      {339, 237, 0, "-40 dB ring only every 12 degrees"},
      {339, 236, 11, "-40 dB ring at 12 degrees"},
      {354, 220, 11, "30 degree spoke, first dot"},
      {492, 141, 11, "30 degree spoke, last dot"},
      {488, 240, 11, "-3 dB ring at 360 degrees"},
      {320, 240, 11, "centre"},
  };
  for (const Dot& d : dots) EXPECT_EQ(canvas.GetPixel(d.X, d.Y), d.Color) << d.What;
  // Gaps between the spoke's dots.
  EXPECT_EQ(canvas.GetPixel(490, 142), 0);
  EXPECT_EQ(canvas.GetPixel(355, 219), 0);
}

struct Label {
  std::string Text;
  int Col, Row;
};

void ExpectLabels(const Canvas& canvas, const std::vector<Label>& labels) {
  for (const Label& l : labels) EXPECT_TRUE(ShowsText(canvas, l.Text, l.Col, l.Row, 11));
}

TEST(PolarPlot, LabelsOfAFreeSpaceAzimuthCut) {
  PatternSet set = MakePattern([](int) { return 0.0; });
  set.CurveCount = 0;
  set.MaxGain = 7.8612;
  set.MaxAngle = 15;
  const Canvas canvas = Draw(set, OutContext(12));
  ExpectLabels(canvas, {
                           {"FILE: TEST.OUT", 0, 0},
                           {"IMPEDANCE =  71.23-j23.45 OHMS", 0, 8},
                           {"NORMALIZED AT  7.86 DBI", 430, 0},
                           {"AT ELEVATION  15.0 DEG", 438, 8},
                           {" FREE SPACE", 526, 16},
                           {"FREQUENCY", 544, 448},
                           {"14.150 MHZ", 534, 456},
                           {"09:05", 576, 464},
                           {"03-07-2024", 536, 472},
                           {"LOBEMAP 4.7", 0, 472},
                           {"90", 312, 31},
                           {"180", 92, 237},
                           {"270", 308, 443},
                           {"0 DB", 528, 245},
                           {"-3", 480, 245},
                           {"-10", 416, 245},
                           {"-20", 366, 245},
                           {"30", 346, 245},  // "-30" at 338 loses its first cell to "-40"
                           {"-40", 318, 245},
                       });
  // No ground constants in free space.
  EXPECT_EQ(CountPixels(canvas, 12, 0, 16, 300, 31), 0);
}

TEST(PolarPlot, LabelRowsOnTheEgaScreenRoundHalvesToEven) {
  PatternSet set = MakePattern([](int) { return 0.0; });
  set.CurveCount = 0;
  const Canvas canvas = Draw(set, OutContext(9));
  ExpectLabels(canvas, {
                           {"90", 312, 20},
                           {"180", 92, 172},  // 171.5
                           {"270", 308, 324},
                           {"0 DB", 528, 178},  // 178.5
                           {"-40", 318, 178},
                           {"FREQUENCY", 544, 312},
                           {"14.150 MHZ", 534, 320},
                           {"09:05", 576, 328},
                           {"LOBEMAP 4.7", 0, 336},
                       });
}

TEST(PolarPlot, NormalisationLabel) {
  struct Case {
    double MaxGain;
    std::string Text;
  };
  for (const Case& c :
       {Case{7.8612, "NORMALIZED AT  7.86 DBI"}, Case{-1.257, "NORMALIZED AT -1.25 DBI"},
        Case{8, "NORMALIZED AT  8.0 DBI"}}) {
    PatternSet set = MakePattern([&](int) { return c.MaxGain; }, c.MaxGain);
    const Canvas canvas = Draw(set, OutContext());
    EXPECT_TRUE(ShowsText(canvas, c.Text, 614 - 8 * static_cast<int>(c.Text.size()), 0));
  }
}

TEST(PolarPlot, ElevationCutOverGroundStandsOnAGroundLine) {
  // Rows from 180 degrees down to 0, as NEC gives an elevation cut.
  PatternSet set = MakePattern([](int) { return 0.0; });
  for (int row = 0; row <= 180; ++row) set.RowAngleDeg(row) = 180 - row;
  set.Plane = Plane::kH;
  set.AntennaHeight = 10;
  set.MaxAngle = 10;
  set.GroundConductivity = 0.005;
  set.GroundDielectric = 13;
  const Canvas canvas = Draw(set, OutContext(12));
  ExpectLabels(canvas, {
                           {"OVER GROUND", 526, 16},
                           {"CONDUCTIVITY  .005 mhos/m", 0, 16},
                           {"DIELECTRIC CONSTANT  13", 0, 24},
                           {"AT ELEVATION  10.0 DEG", 438, 8},
                           {"90", 312, 79},
                           {"180", 12, 357},
                           {"0 DB", 584, 365},
                           {"-3", 532, 365},
                           {"-10", 452, 365},
                           {"-20", 388, 365},
                           {"-30", 352, 365},
                           {"-40", 328, 365},
                       });
  EXPECT_EQ(CountPixels(canvas, 12, 308, 443, 331, 450), 0);  // no "270"
  // Ground line from 53 to 587 on the centre row, 120 rows lower.
  for (int x = 54; x <= 587; ++x) EXPECT_EQ(canvas.GetPixel(x, 360), 11) << x;
  EXPECT_EQ(canvas.GetPixel(52, 360), 0);
  EXPECT_EQ(canvas.GetPixel(588, 360), 0);
  EXPECT_EQ(CountPixels(canvas, 11, 0, 361, 639, 479), 0);
  EXPECT_EQ(CountPixels(canvas, 14, 0, 361, 639, 479), 0);
  // The first segment (from 180 degrees) is drawn, the one into 0 degrees not.
  const double half = 1.3333f;
  EXPECT_EQ(PixelAt(canvas, CurvePoint(0, 180, 12, half, 120)), 14);
  EXPECT_EQ(PixelAt(canvas, CurvePoint(0, 1, 12, half, 120)), 14);
  EXPECT_EQ(PixelAt(canvas, CurvePoint(0, 0, 12, half, 120)), 11);
  EXPECT_EQ(CurvePoint(0, 180, 12, half, 120).X, 53);
}

TEST(PolarPlot, GroundTextFollowsTheEnvironmentAndTheScaleTheHalfCircle) {
  struct Case {
    double Height;
    int MaxAngle;
    const char* Label;
  };
  // A free-space elevation cut, with its maximum off the axis or on it, is
  // drawn as a half circle like one over ground, and labelled like it; only
  // the ground text tells them apart.
  for (const Case& c :
       {Case{0, 10, " FREE SPACE"}, Case{12, 0, "OVER GROUND"}, Case{0, 0, " FREE SPACE"}}) {
    PatternSet set = MakePattern([](int) { return 0.0; });
    set.Plane = Plane::kH;
    set.AntennaHeight = c.Height;
    set.MaxAngle = static_cast<std::int16_t>(c.MaxAngle);
    const Canvas canvas = Draw(set, OutContext(12));
    EXPECT_TRUE(ShowsText(canvas, c.Label, 526, 16)) << c.Label;
    ExpectLabels(canvas, {
                             {"90", 312, 79},
                             {"180", 12, 357},
                             {"0 DB", 584, 365},
                             {"-3", 532, 365},
                             {"-10", 452, 365},
                             {"-20", 388, 365},
                             {"-30", 352, 365},
                             {"-40", 328, 365},
                         });
    EXPECT_FALSE(ShowsText(canvas, "180", 92, 357, 11)) << c.Label << ": full-circle column";
    EXPECT_EQ(set.AntennaHeight, c.Height);
  }
}

// Three overlaid plot data files, 0, 10 and 20 dB down.
PatternSet ThreeOverlays(double first = 0, double step = 10) {
  PatternSet set = MakePattern([&](int) { return -first; });
  set.CurveCount = 3;
  for (int slot = 2; slot <= 3; ++slot) {
    for (int row = 0; row <= 180; ++row) set.Gain(slot, row) = -first - step * (slot - 1);
  }
  set.SlotFileName(1) = "A.PLD";
  set.SlotFileName(2) = "B.PLD";
  set.SlotFileName(3) = "C.PLD";
  return set;
}

PlotContext OverlayContext(int mode) {
  PlotContext context = OutContext(mode);
  context.FileKind = FileKind::kPlotData;
  context.CurrentFileName = "C.PLD";
  return context;
}

TEST(PolarPlot, OverlayLegendSymbolsAndColours) {
  PatternSet set = ThreeOverlays();
  const Canvas canvas = Draw(set, OverlayContext(12));
  EXPECT_TRUE(ShowsText(canvas, "PLOT SYMBOLS:", 0, 0));
  EXPECT_TRUE(ShowsText(canvas, "\x8e+ >>> A.PLD", 0, 8));
  EXPECT_TRUE(ShowsText(canvas, "\x8dx >>> B.PLD", 0, 16));
  EXPECT_TRUE(ShowsText(canvas, "\x8c* >>> C.PLD", 0, 24));
  // No impedance, elevation or ground texts.
  EXPECT_EQ(CountPixels(canvas, 12, 88, 8, 400, 15), 0);
  EXPECT_EQ(CountPixels(canvas, 12, 400, 8, 639, 23), 0);
  // Symbols on row 90 (straight up): their cells sit 4 left and 2 design rows above the point.
  EXPECT_TRUE(ShowsText(canvas, "\x8e+", 316, 35, 14));
  EXPECT_TRUE(ShowsText(canvas, "\x8dx", 316, 124, 13));
  EXPECT_TRUE(ShowsText(canvas, "\x8c*", 316, 173, 12));
  // Each curve is in its slot colour from its first row on.
  for (int slot = 1; slot <= 3; ++slot) {
    EXPECT_EQ(PixelAt(canvas, CurvePoint(10.0 * (slot - 1), 3, 12)), 15 - slot) << slot;
    EXPECT_EQ(PixelAt(canvas, CurvePoint(10.0 * (slot - 1), 45, 12)), 15 - slot) << slot;
  }
  // Without the ground layout there is no symbol on row 5.
  const Point cell = SymbolCell(0, 5, 12);
  EXPECT_FALSE(ShowsText(canvas, "\x8e+", cell.X, cell.Y, 14));
}

TEST(PolarPlot, OverlayWithMaximumOffTheAxisCountsAsOverGround) {
  PatternSet set = ThreeOverlays();
  set.Plane = Plane::kH;
  set.MaxAngle = 10;
  const Canvas canvas = Draw(set, OverlayContext(12));
  EXPECT_EQ(set.AntennaHeight, static_cast<double>(0.001f));
  EXPECT_TRUE(ShowsText(canvas, "90", 312, 79, 11));
  // Symbols every fifth row in the ground layout.
  const Point cell = SymbolCell(0, 5, 12, 1.3333f, 120);
  EXPECT_TRUE(ShowsText(canvas, "\x8e+", cell.X, cell.Y, 14));
  // Plot data carry no ground facts, so no ground label is shown.
  EXPECT_EQ(CountPixels(canvas, 12, 400, 8, 639, 23), 0);
}

TEST(PolarPlot, MonochromeScreens) {
  struct Case {
    int Mode;
    int Grid, Curve;
  };
  for (const Case& c : {Case{10, 3, 3}, Case{11, 1, 1}, Case{2, 1, 1}}) {
    PatternSet set = MakePattern([](int) { return -5.0; });
    const Canvas canvas = Draw(set, OutContext(c.Mode));
    EXPECT_EQ(PixelAt(canvas, CurvePoint(5, 45, c.Mode)), c.Curve) << c.Mode;
    EXPECT_EQ(canvas.GetPixel(520, RoundPixel(100 * MetricsForMode(c.Mode).VScale)), c.Grid)
        << c.Mode;
  }
  // An overlay on mode 10 switches to the normal tone from the first symbol on.
  PatternSet set = ThreeOverlays(5);
  const Canvas canvas = Draw(set, OverlayContext(10));
  EXPECT_EQ(PixelAt(canvas, CurvePoint(5, 3, 10)), 3);
  EXPECT_EQ(PixelAt(canvas, CurvePoint(5, 45, 10)), 1);
  EXPECT_EQ(PixelAt(canvas, CurvePoint(15, 45, 10)), 1);
  // Symbols and legend keep their prefix colour, the bright tone.
  EXPECT_TRUE(ShowsText(canvas, "\x8e+ >>> A.PLD", 0, 8));
}

}  // namespace
}  // namespace lobemap
