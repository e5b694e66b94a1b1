/*
 * Tests the per-mode plot metrics and the shared scale and rounding helpers. It covers
 * MetricsForMode's table and its error for modes without graphics, and RoundPixel's half-to-even
 * rounding and its overflow error. It also covers the polar and rectangular scale laws, the curve
 * symbols with their colour prefixes, and the frequency, time and date labels.
 */
#include "plot/plot_setup.h"

#include <gtest/gtest.h>

#include "core/run_time_error.h"

namespace lobemap {
namespace {

TEST(PlotSetup, ModeMetricsTable) {
  struct Case {
    int Mode;
    float Vscale;
    double Shift;
    int Rows, Polar, Rect;
    bool Color;
  };
  // Modes 11, 10 and 2 are monochrome, and their rectangular plot starts at colour 1.
  const Case cases[] = {
      {12, 2.4f, 1.0, 60, 14, 14, true}, {11, 2.4f, 1.0, 60, 7, 1, false},
      {9, 1.75f, 0.5, 43, 14, 14, true}, {10, 1.75f, 0.5, 43, 7, 1, false},
      {2, 1.0f, 0.0, 25, 1, 1, false},
  };
  for (const Case& c : cases) {
    const ModeMetrics m = MetricsForMode(c.Mode);
    // VScale is a float compared with a float literal, so exact equality holds.
    EXPECT_EQ(m.VScale, c.Vscale) << c.Mode;
    EXPECT_EQ(m.TextShift, c.Shift) << c.Mode;
    EXPECT_EQ(m.TextRows, c.Rows) << c.Mode;
    EXPECT_EQ(m.PolarFirstColor, c.Polar) << c.Mode;
    EXPECT_EQ(m.RectFirstColor, c.Rect) << c.Mode;
    EXPECT_EQ(m.ColorScreen, c.Color) << c.Mode;
  }
  // 2.4 is the single-precision value, which is what the label rows depend on.
  EXPECT_NE(static_cast<double>(MetricsForMode(12).VScale), 2.4);
}

TEST(PlotSetup, NoGraphicsAdapterIsAnIllegalFunctionCall) {
  // Modes 0, 1 and 13 must throw the illegal-function-call error rather than return metrics.
  for (int mode : {0, 1, 13}) {
    try {
      MetricsForMode(mode);
      // Reached only when MetricsForMode did not throw.
      ADD_FAILURE() << mode;
    } catch (const RunTimeError& e) {
      EXPECT_EQ(e.Code(), error::kIllegalFunctionCall);
    }
  }
}

TEST(PlotSetup, PixelsRoundHalvesToEven) {
  // Halves go to the even neighbour: 171.5 goes up to 172, 178.5 down to 178, -0.5 to 0 and -1.5
  // to -2.
  EXPECT_EQ(RoundPixel(171.5), 172);
  EXPECT_EQ(RoundPixel(178.5), 178);
  EXPECT_EQ(RoundPixel(-0.5), 0);
  EXPECT_EQ(RoundPixel(-1.5), -2);
  // A value just above a whole number still rounds down.
  EXPECT_EQ(RoundPixel(31.2000003), 31);
  try {
    // 40000 is out of the pixel range and must raise the overflow error instead of returning a
    // value.
    RoundPixel(40000.0);
    ADD_FAILURE();
  } catch (const RunTimeError& e) {
    EXPECT_EQ(e.Code(), error::kOverflow);
  }
}

TEST(PlotSetup, PolarScaleLawMeetsTheStoredRings) {
  // The single-precision 1.3333 is the radius scale used by the half-circle layout.
  const double half = 1.3333f;
  // The radius is 200 divided by 1.8f for each 10 dB of depth, then times the scale: 10 dB gives
  // 111.11 and 20 dB gives 200 / 1.8^2 = 61.728.
  EXPECT_DOUBLE_EQ(PolarRadius(0, 1), 200);
  EXPECT_DOUBLE_EQ(PolarRadius(0, half), 200 * half);
  EXPECT_NEAR(PolarRadius(10, 1), 111.11, 0.002);
  EXPECT_NEAR(PolarRadius(20, 1), 61.728, 0.002);
  EXPECT_NEAR(PolarRadius(30, 1), 34.293, 0.002);
  EXPECT_NEAR(PolarRadius(40, 1), 19.05, 0.002);
  EXPECT_NEAR(PolarRadius(10, half), 111.11 * half, 0.003);
  // Deeper than 50 dB stays on the 50 dB radius.
  EXPECT_NEAR(PolarRadius(50, 1), 10.584, 0.001);
  // Depths beyond 50 dB stay on the 50 dB radius.
  EXPECT_DOUBLE_EQ(PolarRadius(1006.1, 1), PolarRadius(50, 1));
  // The ratio per 10 dB is the single-precision 1.8, not 1.8 itself.
  EXPECT_NE(PolarRadius(10, 1), 200 / 1.8);
  EXPECT_DOUBLE_EQ(PolarRadius(10, 1), 200 / static_cast<double>(1.8f));
}

TEST(PlotSetup, RectangularScaleLaw) {
  // The row is 8 plus 3 per dB, held at 60 dB: 10 dB gives 38, 60 dB gives 188, and deeper values
  // stay at 188.
  EXPECT_EQ(RectangularRow(0), 8);
  EXPECT_EQ(RectangularRow(10), 38);
  EXPECT_EQ(RectangularRow(60), 188);
  EXPECT_EQ(RectangularRow(1006.1), 188);
  // The column is 50 plus 3 pixels per degree times the scale: 180 at scale 1 and 90 at scale 2
  // both give 590, and -90 gives -220, unclamped.
  EXPECT_EQ(RectangularColumn(0, 1), 50);
  EXPECT_EQ(RectangularColumn(180, 1), 590);
  EXPECT_EQ(RectangularColumn(90, 2), 590);
  EXPECT_EQ(RectangularColumn(-90, 1), -220);
}

TEST(PlotSetup, CurveSymbolsCarryTheirSlotColour) {
  // Slot n gets the prefix byte 0x8F minus n before its symbol. Slot 5's symbol is byte 7, so that
  // string is built with an explicit length, and slots 0 and 6 throw.
  EXPECT_EQ(CurveSymbol(1), "\x8e+");
  EXPECT_EQ(CurveSymbol(2), "\x8dx");
  EXPECT_EQ(CurveSymbol(3), "\x8c*");
  EXPECT_EQ(CurveSymbol(4), "\x8bo");
  EXPECT_EQ(CurveSymbol(5), std::string("\x8a\x07", 2));
  EXPECT_THROW(CurveSymbol(0), RunTimeError);
  EXPECT_THROW(CurveSymbol(6), RunTimeError);
}

TEST(PlotSetup, LabelTexts) {
  // The text after the first dot is cut to three characters and a text without a dot gets .000, so
  // "1.2.3456" keeps "1.2.3".
  EXPECT_EQ(FrequencyLabel("14.150"), "14.150 MHZ");
  EXPECT_EQ(FrequencyLabel("21.21234"), "21.212 MHZ");
  EXPECT_EQ(FrequencyLabel("14.2"), "14.2 MHZ");
  EXPECT_EQ(FrequencyLabel("7"), "7.000 MHZ");
  EXPECT_EQ(FrequencyLabel("1.2.3456"), "1.2.3 MHZ");
  const DateTime now{2024, 3, 7, 9, 5, 59};
  // The time is HH:MM with the seconds dropped, and the date is MM-DD-YYYY.
  EXPECT_EQ(TimeLabel(now), "09:05");
  EXPECT_EQ(DateLabel(now), "03-07-2024");
  EXPECT_EQ(TimeLabel(DateTime{1999, 12, 31, 23, 59, 0}), "23:59");
  EXPECT_EQ(DateLabel(DateTime{1999, 12, 31, 23, 59, 0}), "12-31-1999");
}

}  // namespace
}  // namespace lobemap
