/*
 * Checks what DrawRectangularPlotOnto and the interactive RectangularPlot put on a Canvas, pixel
 * by pixel: the frame, the dotted grids, the labels, the curves, the overlay symbols and the
 * monochrome tones. Every picture is drawn on a fresh canvas by the Draw helper. The key test
 * steps one RectangularPlot through its keys on a single canvas. After each step it compares the
 * whole canvas with a fresh drawing, so any key must leave exactly what a fresh draw would.
 */
#include "plot/rectangular_plot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plot_fixtures.h"

namespace lobemap {
namespace {

using testing::CountPixels;
using testing::MakePattern;
using testing::OutContext;
using testing::ShowsText;

// Builds a blank canvas in the context's own graphics mode for each picture. An angle_scale of 1
// spans 0 to 180 degrees, and 2 spans 0 to 90, as the narrow-range test shows.
Canvas Draw(const PatternSet& set, const PlotContext& context, int angle_scale = 1) {
  Canvas canvas(context.GraphicsMode);
  DrawRectangularPlotOnto(canvas, set, context, angle_scale);
  return canvas;
}

// Screen rows of design rows on the 480-line screen.
constexpr int kTop = 19, kBottom = 451, kMinus10 = 91, kMinus3 = 41, kMinus13 = 113;

// Degrees map to columns as 50 + 3 * d, so 180 degrees lands on column 590. The grid's 15 degrees
// are therefore 45 columns, starting at 95.
TEST(RectangularPlot, BoxAndDottedGrid) {
  PatternSet set = MakePattern([](int) { return 0.0; });
  set.CurveCount = 0;
  const Canvas canvas = Draw(set, OutContext());
  for (int x = 50; x <= 590; ++x) {
    EXPECT_EQ(canvas.GetPixel(x, kTop), 11) << x;
    EXPECT_EQ(canvas.GetPixel(x, kBottom), 11) << x;
  }
  for (int y = kTop; y <= kBottom; ++y) {
    EXPECT_EQ(canvas.GetPixel(50, y), 11) << y;
    EXPECT_EQ(canvas.GetPixel(590, y), 11) << y;
  }
  EXPECT_EQ(canvas.GetPixel(49, 200), 0);
  EXPECT_EQ(canvas.GetPixel(591, 200), 0);
  // Vertical grid every 15 degrees, a dot on every second design row.
  for (int x = 95; x < 400; x += 45) {           // left of the normalisation text
    // Design rows scale by 2.4 on 480 lines: row 10 gives 24, and row 12 gives 28.8, which rounds
    // to 29.
    EXPECT_EQ(canvas.GetPixel(x, 24), 11) << x;  // design row 10
    EXPECT_EQ(canvas.GetPixel(x, 29), 11) << x;  // design row 12 (28.8)
    EXPECT_EQ(canvas.GetPixel(x, 26), 0) << x;
  }
  // One column right of a grid line must stay dark, so the grid is a single column wide.
  EXPECT_EQ(canvas.GetPixel(96, 24), 0);
  // Horizontal grid (-10 dB shown) and the -3 dB line: every third column.
  for (int y : {kMinus10, kMinus3}) {
    // Horizontal dots fall on 53, 56, …, 587, and the two columns after each dot stay dark.
    EXPECT_EQ(canvas.GetPixel(53, y), 11) << y;
    EXPECT_EQ(canvas.GetPixel(587, y), 11) << y;
    EXPECT_EQ(canvas.GetPixel(54, y), 0) << y;
    EXPECT_EQ(canvas.GetPixel(55, y), 0) << y;
  }
  for (int y : {163, 235, 307, 379}) EXPECT_EQ(canvas.GetPixel(101, y), 11) << y;  // -20..-50
  // The -13 dB row stays empty until the Z key draws it.
  EXPECT_EQ(CountPixels(canvas, 11, 51, kMinus13, 589, kMinus13), 0);  // no reference line yet
}

// A text with the column and row at which ShowsText expects to find it.
struct Label {
  std::string Text;
  int Col, Row;
};

TEST(RectangularPlot, Labels) {
  PatternSet set = MakePattern([](int) { return 0.0; });
  // The 7.12 set here shows up in the "NORMALIZED AT 7.12 DBI" label.
  set.MaxGain = 7.12;
  const Canvas canvas = Draw(set, OutContext());
  const std::vector<Label> labels = {
      {"E-PLANE PLOT", 48, 0},
      {"FREQUENCY = 14.150 MHZ", 412, 0},
      {"  0", 24, 16},
      {"  0", 592, 16},
      {" -3", 24, 38},
      {"-10", 592, 88},
      {"-20", 24, 160},
      {"-30", 592, 232},
      {"-40", 24, 304},
      {"-50", 592, 376},
      {"-60", 24, 448},
      {"-60", 592, 448},
      {"0", 46, 456},
      {"30", 132, 456},
      {"60", 222, 456},
      {"90", 312, 456},
      {"120", 398, 456},
      {"150", 488, 456},
      {"180", 580, 456},
      {"DEG", 610, 456},
      {"DB", 1, 228},
      {"LOBEMAP 4.7", 276, 442},
      {"03-07-2024", 508, 442},
      {"NORMALIZED AT 7.12 DBI", 406, 24},
      {"IMPEDANCE =  71.23-j23.45 OHMS", 208, 423},
      {" >>> TEST.OUT", 54, 440},
  };
  for (const Label& l : labels) EXPECT_TRUE(ShowsText(canvas, l.Text, l.Col, l.Row, 11));

  // On 350 lines the rows round halves to even.
  const Canvas ega = Draw(set, OutContext(9));
  // Each trailing comment gives the unrounded row. A tie goes to the even neighbour, so 26.5 gives
  // 26, 332.5 gives 332 and 17.5 gives 18.
  for (const Label& l : std::vector<Label>{{" -3", 24, 26},                      // 26.5
                                           {"  0", 592, 11},                     // 10.75
                                           {"180", 580, 332},                    // 332.5
                                           {"NORMALIZED AT 7.12 DBI", 406, 18},  // 17.5
                                           {" >>> TEST.OUT", 54, 304}}) {
    EXPECT_TRUE(ShowsText(ega, l.Text, l.Col, l.Row, 11));
  }
}

// 10 dB down up to 89 degrees, then nulls.
PatternSet StepPattern() {
  // Gains of -999.99 land on the bottom edge, as the next test checks.
  return MakePattern([](int row) { return row < 90 ? -10.0 : -999.99; });
}

TEST(RectangularPlot, CurveDepthsAndNulls) {
  const Canvas canvas = Draw(StepPattern(), OutContext());
  for (int d = 0; d < 90; ++d) EXPECT_EQ(canvas.GetPixel(50 + 3 * d, kMinus10), 14) << d;
  for (int d = 90; d <= 180; ++d) EXPECT_EQ(canvas.GetPixel(50 + 3 * d, kBottom), 14) << d;
  // Between the two levels only the step at 90 degrees: one pixel per row.
  EXPECT_EQ(CountPixels(canvas, 14, 0, kMinus10 + 1, 639, kBottom - 1), kBottom - kMinus10 - 1);
}

TEST(RectangularPlot, NarrowAngleRangeStretchesTheCurve) {
  // At scale 2 each degree takes 6 columns, so 90 degrees reaches column 590. Rows past 90 must
  // then fall off the right edge undrawn.
  const Canvas canvas = Draw(StepPattern(), OutContext(), 2);
  for (int d = 0; d < 90; ++d) EXPECT_EQ(canvas.GetPixel(50 + 6 * d, kMinus10), 14) << d;
  EXPECT_EQ(canvas.GetPixel(590, kBottom), 14);
  // Nothing of the curve beyond the right edge.
  EXPECT_EQ(CountPixels(canvas, 14, 591, 0, 639, 479), 0);
  for (const Label& l : std::vector<Label>{{"0", 46, 456},
                                           {"10", 102, 456},
                                           {"20", 162, 456},
                                           {"50", 342, 456},
                                           {"80", 522, 456},
                                           {"90", 580, 456}}) {
    EXPECT_TRUE(ShowsText(canvas, l.Text, l.Col, l.Row, 11));
  }
  // There are no colour-12 pixels where a "150" label would stand on the wide range.
  EXPECT_EQ(CountPixels(canvas, 12, 480, 456, 520, 463), 0);  // no "150"
  // Vertical grid every 60 columns now.
  EXPECT_EQ(canvas.GetPixel(110, 24), 11);
  EXPECT_EQ(canvas.GetPixel(95, 24), 0);
}

// The three reference canvases give the expected results: the wide range, the narrow range, and
// the narrow range with DrawReferenceLine in colour 11.
TEST(RectangularPlot, KeysSwitchTheRangeAndTheReferenceLine) {
  const PatternSet set = StepPattern();
  const PlotContext context = OutContext();
  const Canvas wide = Draw(set, context, 1);
  const Canvas narrow = Draw(set, context, 2);
  Canvas narrow_with_line = Draw(set, context, 2);
  DrawReferenceLine(narrow_with_line, 11);

  Canvas canvas(12);
  RectangularPlot plot(canvas, set, context);
  plot.Draw();
  // Draw on the interactive plot must match the free function at scale 1.
  EXPECT_EQ(canvas.Pixels(), wide.Pixels());

  plot.HandleKey('Z');
  EXPECT_EQ(plot.RefLineColor(), 11);
  // The reference line dots every third column from 51, one phase off the grid's horizontal dots.
  for (int x = 51; x <= 588; x += 3) EXPECT_EQ(canvas.GetPixel(x, kMinus13), 11) << x;
  EXPECT_EQ(canvas.GetPixel(52, kMinus13), 0);
  EXPECT_EQ(canvas.GetPixel(591, kMinus13), 0);
  EXPECT_TRUE(ShowsText(canvas, "-13", 24, 110));
  EXPECT_TRUE(ShowsText(canvas, "-13", 592, 110));
  plot.HandleKey('Z');
  EXPECT_EQ(plot.RefLineColor(), 0);
  // The second Z sets the colour back to 0 and must restore the canvas exactly, grid dots
  // included.
  EXPECT_EQ(canvas.Pixels(), wide.Pixels());

  // S keeps a shown reference line; the next Z takes it away again.
  plot.HandleKey('Z');
  plot.HandleKey('S');
  EXPECT_EQ(plot.AngleScale(), 2);
  EXPECT_EQ(canvas.Pixels(), narrow_with_line.Pixels());
  plot.HandleKey('Z');
  EXPECT_EQ(canvas.Pixels(), narrow.Pixels());
  plot.HandleKey('S');
  EXPECT_EQ(plot.AngleScale(), 1);
  EXPECT_EQ(canvas.Pixels(), wide.Pixels());

  // Enter (13), P, X and 0 all leave the picture as it was.
  for (int key : {13, int{'P'}, int{'X'}, 0}) plot.HandleKey(key);
  EXPECT_EQ(canvas.Pixels(), wide.Pixels());
}

TEST(RectangularPlot, ReferenceLineCutsACurveCrossingIt) {
  // The curve falls 0.1 dB per row, so it crosses -13 dB near row 130 and puts curve pixels on
  // that row.
  const PatternSet set = MakePattern([](int row) { return -0.1 * row; });  // 0 to -18 dB
  Canvas canvas(12);
  RectangularPlot plot(canvas, set, OutContext());
  plot.Draw();
  const int before = CountPixels(canvas, 14, 51, kMinus13, 588, kMinus13);
  ASSERT_GT(before, 0);
  plot.HandleKey('Z');
  plot.HandleKey('Z');
  // Drawing and then erasing the line clears some curve pixels on its row. The grid pixels checked
  // after it must still come out as before.
  EXPECT_LT(CountPixels(canvas, 14, 51, kMinus13, 588, kMinus13), before);
  // The grid is not damaged.
  EXPECT_EQ(canvas.GetPixel(95, 112), 0);
  EXPECT_EQ(canvas.GetPixel(95, 115), 11);
}

TEST(RectangularPlot, OverlayTitleLegendAndSymbols) {
  PatternSet set = MakePattern([](int) { return 0.0; });
  set.CurveCount = 2;
  for (int row = 0; row <= 180; ++row) set.Gain(2, row) = -10;
  set.SlotFileName(1) = "A.PLD";
  set.SlotFileName(2) = "B.PLD";
  PlotContext context = OutContext();
  // The plot-data file kind gives the "OVERLAY" title and one legend line per file, with no
  // impedance line.
  context.FileKind = FileKind::kPlotData;
  const Canvas canvas = Draw(set, context);
  EXPECT_TRUE(ShowsText(canvas, "OVERLAY E-PLANE PLOT", 48, 0));
  // In these strings, 0x8e and 0x8d are 128 plus 14 and 128 plus 13: colour prefixes for the text
  // that follows.
  EXPECT_TRUE(ShowsText(canvas, "\x8e+ >>> A.PLD", 54, 432));
  EXPECT_TRUE(ShowsText(canvas, "\x8dx >>> B.PLD", 54, 440));
  EXPECT_EQ(CountPixels(canvas, 12, 208, 423, 500, 430), 0);  // no impedance
  // Symbols every tenth row: 5 columns left of the point, 3 rows above it.
  for (int d = 10; d <= 170; d += 10) {
    // A symbol's cell sits 5 columns left and 3 rows above its point: 50 + 3d - 5 = 45 + 3d, with
    // row 19 - 3 = 16 at 0 dB and row 91 - 3 = 88 at -10 dB.
    EXPECT_TRUE(ShowsText(canvas, "\x8e+", 45 + 3 * d, 16, 14)) << d;
    EXPECT_TRUE(ShowsText(canvas, "\x8dx", 45 + 3 * d, 88, 13)) << d;
  }
  // At 15 degrees there is no symbol, because symbols come only on multiples of ten.
  EXPECT_FALSE(ShowsText(canvas, "\x8dx", 45 + 3 * 15, 88, 13));
  EXPECT_EQ(canvas.GetPixel(56, kMinus10), 13);  // second curve in its own colour throughout

  // Every fifth row on the narrow range.
  const Canvas narrow = Draw(set, context, 2);
  // On the narrow range, symbols come every fifth row at columns 45 + 6d.
  for (int d = 5; d <= 85; d += 5) EXPECT_TRUE(ShowsText(narrow, "\x8dx", 45 + 6 * d, 88, 13)) << d;
}

TEST(RectangularPlot, MonochromeLinesInTheNormalToneTextsBright) {
  PatternSet set = MakePattern([](int) { return -10.0; }, 0.0);
  // Mode 10 is monochrome: lines are drawn in tone 1 and texts in tone 3.
  const Canvas canvas = Draw(set, OutContext(10));
  EXPECT_EQ(canvas.GetPixel(300, 14), 1);  // box, design row 8
  // At 1.75 rows per design row, row 38 is 66.5, which rounds to even 66, so row 67 must stay
  // dark.
  EXPECT_EQ(canvas.GetPixel(54, 66), 1);   // curve, design row 38 (66.5)
  EXPECT_EQ(canvas.GetPixel(54, 67), 0);
  EXPECT_EQ(CountPixels(canvas, 3, 51, 40, 589, 290), 0);  // nothing bright inside the box
  EXPECT_TRUE(ShowsText(canvas, "E-PLANE PLOT", 48, 0));
  EXPECT_EQ(canvas.GetPixel(49, 0), 3);  // top bar of the "E"

  Canvas mono(10);
  RectangularPlot plot(mono, set, OutContext(10));
  plot.Draw();
  plot.HandleKey('Z');
  EXPECT_EQ(plot.RefLineColor(), 1);
  // Design row 47 gives 82.25, which rounds to 82.
  EXPECT_EQ(mono.GetPixel(51, 82), 1);  // design row 47 (82.25)

  // Overlay symbols lose their prefix but still show bright; curves stay normal.
  set.CurveCount = 2;
  for (int row = 0; row <= 180; ++row) set.Gain(2, row) = -20;
  const Canvas overlay = Draw(set, OutContext(2));
  // With 10 dB down at design row 38, the symbol cell sits 3 rows higher at 35, and at column 45 +
  // 3 * 10 = 75.
  EXPECT_TRUE(ShowsText(overlay, "+", 75, 35, 1));  // 10 dB down: design row 38
  // The legend line for the first file falls at row 8 * 19 = 152.
  EXPECT_TRUE(ShowsText(overlay, "+ >>> TEST.OUT", 54, 8 * (25 - 2 + 1 - 5)));
}

}  // namespace
}  // namespace lobemap
