/*
 * Tests the figures box. It covers the text lines built from a Figures record and the box's
 * placement, which must hide no polar or rectangular plot label. It also covers toggling the box
 * on a canvas, where hiding it again must give back the plot pixels exactly. Full() supplies a
 * record with every figure set, and a default-built record stands for one with no figures.
 */
#include "plot/figures_box.h"

#include <gtest/gtest.h>

#include "plot/polar_plot.h"
#include "plot/rectangular_plot.h"
#include "plot_fixtures.h"
#include "support/printers.h"

namespace lobemap {
namespace {

Figures Full() {
  Figures f;
  f.FrequencyMhz = 14.2;
  f.GainDbi = 7.75;
  f.ElevationDeg = 0;
  f.AzimuthDeg = 180;
  f.FrontToBackDb = 19.12;
  f.FrontToRearDb = 18.5;
  f.BeamwidthAzDeg = 63.4;
  f.BeamwidthElDeg = 106.24;
  f.Swr = 2.6359;
  return f;
}

TEST(FiguresBox, LinesWithDashesForEmptyFigures) {
  Figures empty;
  // Only the reference impedance is set, and the SWR line still shows it while every other figure
  // prints as a dash.
  empty.Z0Ohms = 75;
  // Gains and ratios show two decimals and angles one, so 106.24 becomes 106.2 and SWR 2.6359
  // becomes 2.64. Full() leaves Z0Ohms at its default, which prints as 50.
  const std::vector<std::string> full = {"GAIN 7.75 DBI", "AT EL 0.0 AZ 180.0",
                                         "F/B 19.12 F/R 18.50", "BW AZ 63.4 EL 106.2",
                                         "SWR 2.64 (50 OHMS)"};
  const std::vector<std::string> none = {"GAIN -", "AT EL - AZ -", "F/B - F/R -", "BW AZ - EL -",
                                         "SWR - (75 OHMS)"};
  EXPECT_EQ(FiguresBoxLines(Full()), full);
  EXPECT_EQ(FiguresBoxLines(empty), none);
}

// Intersection of two rectangles whose right and bottom edges are exclusive, so boxes that only
// touch do not overlap.
bool Overlaps(const BoxArea& a, int col, int row, int width, int height) {
  return a.Col < col + width && col < a.Col + a.Width && a.Row < row + height &&
         row < a.Row + a.Height;
}

TEST(FiguresBox, CoversNoLabelOfThePolarPlotOnAnyMode) {
  const std::vector<std::string> lines = FiguresBoxLines(Full());
  // Each mode, plane and antenna height combination is checked against the labels PolarPlotLabels
  // returns for it.
  for (int mode : {12, 11, 9, 10, 2}) {
    for (Plane plane : {Plane::kE, Plane::kH}) {
      for (double height : {0.0, 10.0}) {
        PatternSet set = testing::MakePattern([](int) { return 0.0; });
        set.Plane = plane;
        set.AntennaHeight = height;
        set.GroundConductivity = 0.005;
        set.GroundDielectric = 13;
        const BoxArea box = FiguresBoxArea(mode, PlotType::kPolar, lines);
        // The box's bottom edge must not lie above the top of the screen.
        EXPECT_GE(box.Row + box.Height, 0);
        // A label is taken as 8 pixels wide per character and 8 pixels tall, the graph text cell
        // size.
        for (const PlotLabel& label : PolarPlotLabels(set, testing::OutContext(mode), mode)) {
          EXPECT_FALSE(
              Overlaps(box, label.Col, label.Row, 8 * static_cast<int>(label.Text.size()), 8))
              << mode << " " << plane << " " << height << " " << label.Text;
        }
      }
    }
  }
}

TEST(FiguresBox, CoversNoLabelOfTheRectangularPlot) {
  // Labels are drawn in colour 12, the grid in 11: with the curve hidden on
  // the top line, the box's area holds no colour 12.
  const std::vector<std::string> lines = FiguresBoxLines(Full());
  for (int mode : {12, 9}) {
    for (int scale : {1, 2}) {
      Canvas canvas(mode);
      DrawRectangularPlotOnto(canvas, testing::MakePattern([](int) { return 0.0; }),
                              testing::OutContext(mode), scale);
      DrawReferenceLine(canvas, kGridColor);
      const BoxArea box = FiguresBoxArea(mode, PlotType::kRectangular, lines);
      // The box must start below the canvas's first pixel row.
      ASSERT_GT(box.Row, 0);
      for (int y = box.Row; y < box.Row + box.Height; ++y) {
        for (int x = box.Col; x < box.Col + box.Width; ++x) {
          // ASSERT stops at the first bad pixel rather than reporting every pixel of the box.
          ASSERT_NE(canvas.GetPixel(x, y), kGraphTextColor) << mode << " " << x << "," << y;
        }
      }
    }
  }
}

TEST(FiguresBox, ShowsTheFiguresAndHidingGivesThePlotBack) {
  for (const PlotType plot_type : {PlotType::kPolar, PlotType::kRectangular}) {
    Canvas canvas(12);
    // The curve falls by 1 dB every six rows, reaching 30 dB down at row 180.
    PatternSet set = testing::MakePattern([](int row) { return -row / 6.0; });
    if (plot_type == PlotType::kPolar) {
      DrawPolarPlotOnto(canvas, set, testing::OutContext());
    } else {
      DrawRectangularPlotOnto(canvas, set, testing::OutContext(), 1);
    }
    // A copy of the plot before the box is shown; hiding the box must restore exactly these
    // pixels.
    const std::vector<std::uint8_t> before = canvas.Pixels();
    FiguresBox box(Full(), plot_type);
    box.Toggle(canvas);
    ASSERT_TRUE(box.Shown());
    const BoxArea area = FiguresBoxArea(12, plot_type, FiguresBoxLines(Full()));
    EXPECT_TRUE(testing::ShowsText(canvas, "GAIN 7.75 DBI", area.Col + 3, area.Row + 3));
    EXPECT_TRUE(testing::ShowsText(canvas, "SWR 2.64 (50 OHMS)", area.Col + 3, area.Row + 35));
    // The corner pixel in grid colour shows the box's frame.
    EXPECT_EQ(canvas.GetPixel(area.Col, area.Row), kGridColor);
    EXPECT_NE(canvas.Pixels(), before);
    box.Toggle(canvas);
    EXPECT_FALSE(box.Shown());
    // The cast lets the plot type print as a number in the failure message.
    EXPECT_EQ(canvas.Pixels(), before) << static_cast<int>(plot_type);
  }
}

}  // namespace
}  // namespace lobemap
