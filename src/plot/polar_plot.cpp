/*
 * Builds the texts of the polar diagram and draws it onto a canvas. PolarPlotLabels returns every
 * positioned text that goes down before the grid, and DrawPolarPlotOnto draws those first, then
 * the solid 0 dB circle, the dotted rings and spokes, each curve with its symbols and legend, and
 * last the title. Both functions call ShapeOf, so the texts and the grid agree on full or half
 * circle, radius scale and ground shift. The pattern is expected as AdjustOverlayGround left it.
 */
#include "plot/polar_plot.h"

#include <cmath>
#include <string>

#include "core/number_text.h"
#include "plot/graph_text.h"

namespace lobemap {

namespace {

// Each ring's Vertical radius is its Horizontal one divided by 2.4 (167.569 / 2.4 ≈ 69.82), in
// design rows that VScale later turns into screen rows, so the rings keep the same proportions as
// the curves.
struct Ring {
  double Horizontal;
  double Vertical;
  int Every;  // a dot on every n-th step of 3 degrees
};

// The dB rings (-3, -10, -20, -30, -40 dB) with their stored radii.
constexpr Ring kRings[] = {
    {167.569, 69.82, 1}, {111.11, 46.296, 1}, {61.728, 25.72, 2},
    {34.293, 14.288, 3}, {19.05, 7.94, 4},
};

// All dB labels share one row; only the column depends on the shape, because the half circle's
// radius is 1.3333 times larger (0 dB: 320 + 200 → 528 full, about 320 + 267 → 584 half).
struct DbLabel {
  const char* Text;
  int HalfCircleCol;
  int FullCircleCol;
};

constexpr DbLabel kDbLabels[] = {
    {"0 DB", 584, 528}, {"-3", 532, 480},  {"-10", 452, 416},
    {"-20", 388, 366},  {"-30", 352, 338}, {"-40", 328, 318},
};

// Texts ending at column 613.
PlotLabel RightAligned(PlotLabel::Kind kind, std::string text, int row) {
  // Cells are 8 pixels wide, so "-3" starts at 614 - 16 = 598 and fills columns 598 to 613.
  const int col = 614 - 8 * static_cast<int>(text.size());
  return {kind, std::move(text), col, row};
}

// The defaults describe the full circle: radius 200 pixels, 2π of arc, centre not moved.
struct Shape {
  double RadiusScale = 1.0;
  int HalfTurns = 2;
  int GroundShift = 0;
};

// A full circle for the azimuth cut, a half circle standing on a ground line
// for the elevation cut, unless that runs on below the horizon (in free
// space): then it is a full circle too.
Shape ShapeOf(const PatternSet& set, const ModeMetrics& m) {
  Shape shape;
  // Any plane but kE whose pattern stays in the upper half becomes a half circle on a ground line.
  if (set.Plane != Plane::kE && !LeavesUpperHalf(set)) {
    shape.RadiusScale = 1.3333f;
    // Moves the centre down 50 design rows (50 pixels at VScale 1) so the enlarged half circle
    // fills the screen.
    shape.GroundShift = RoundPixel(static_cast<double>(m.VScale) * 50);
    shape.HalfTurns = 1;
  }
  return shape;
}

}  // namespace

void AdjustOverlayGround(PatternSet& set, const PlotContext& context) {
  // Only plot-data overlays that lack a height and have a non-zero maximum angle are changed;
  // later tests of AntennaHeight > 0 then hold.
  if (context.FileKind == FileKind::kPlotData && set.MaxAngle != 0 && set.AntennaHeight == 0.0) {
    // The float literal is widened, so the stored value is the float nearest 0.001, not exactly
    // 0.001.
    set.AntennaHeight = static_cast<double>(0.001f);
  }
}

std::vector<PlotLabel> PolarPlotLabels(const PatternSet& set, const PlotContext& context,
                                       int mode) {
  using Kind = PlotLabel::Kind;
  const ModeMetrics m = MetricsForMode(mode);
  const double vscale = m.VScale;
  const bool nec_output = context.FileKind == FileKind::kNecOutput;
  std::vector<PlotLabel> labels;

  if (nec_output) {
    labels.push_back(RightAligned(
        Kind::kDescription,
        "AT ELEVATION " + TwoDecimalCut(NumberText(set.MaxAngle, NumberForm::kDouble)) + " DEG",
        8));
  }
  // Without a NEC file name the top-left corner holds the heading of the legend lines written
  // later at rows 8, 16, ...
  if (!context.CurrentFileName.empty() && nec_output) {
    labels.push_back({Kind::kDescription, "FILE: " + context.CurrentFileName, 0, 0});
  } else {
    labels.push_back({Kind::kDescription, "PLOT SYMBOLS:", 0, 0});
  }

  // The bottom four text rows hold, in order, the heading, the frequency, the time and the date.
  labels.push_back({Kind::kDescription, "FREQUENCY", 544, 8 * (m.TextRows - 4)});
  // Curves of different frequencies each give theirs in the legend.
  const std::string frequency =
      OverlayFrequenciesDiffer(set) ? "IN LEGEND" : FrequencyLabel(set.FrequencyText);
  labels.push_back(RightAligned(Kind::kDescription, frequency, 8 * (m.TextRows - 3)));
  labels.push_back({Kind::kClock, TimeLabel(context.Now), 576, 8 * (m.TextRows - 2)});
  labels.push_back({Kind::kClock, DateLabel(context.Now), 536, 8 * (m.TextRows - 1)});

  labels.push_back(RightAligned(
      Kind::kDescription,
      "NORMALIZED AT " + TwoDecimalCut(NumberText(set.MaxGain, NumberForm::kDouble)) + " DBI", 0));

  const Shape shape = ShapeOf(set, m);
  // The 270 mark is only drawn on the full circle; the half circle has no lower half.
  if (shape.HalfTurns == 2) {
    labels.push_back({Kind::kScale, "270", 308, RoundPixel(vscale * 186 - m.TextShift * 3)});
  }
  const int gs = shape.GroundShift;

  if (nec_output) {
    labels.push_back(
        {Kind::kDescription, set.AntennaHeight > 0 ? "OVER GROUND" : " FREE SPACE", 526, 16});
  }
  // Ground constants appear only over ground and only for NEC output, on rows 16 and 24 at the
  // left.
  if ((set.GroundConductivity != 0 || set.FiniteGround) && set.AntennaHeight > 0 && nec_output) {
    labels.push_back(
        {Kind::kDescription,
         "CONDUCTIVITY " + NumberText(set.GroundConductivity, NumberForm::kDouble) + " mhos/m", 0,
         16});
    labels.push_back(
        {Kind::kDescription,
         "DIELECTRIC CONSTANT " + NumberText(set.GroundDielectric, NumberForm::kDouble), 0, 24});
  }
  if (const std::string pol = PolarizationLabel(set); nec_output && !pol.empty()) {
    labels.push_back(RightAligned(Kind::kDescription, pol, 24));
  }
  if (nec_output && !set.ImpedanceText.empty()) {
    labels.push_back({Kind::kDescription, "IMPEDANCE = " + set.ImpedanceText + " OHMS", 0, 8});
  }

  // The scale follows the shape drawn, whatever the ground text says.
  const bool half_circle = shape.HalfTurns == 1;
  labels.push_back(
      {Kind::kScale, "90", 312, RoundPixel(vscale * (half_circle ? 28 : 8) + m.TextShift * 12)});
  labels.push_back(
      {Kind::kScale, "180", half_circle ? 12 : 92, RoundPixel(vscale * 96 + m.TextShift * 7 + gs)});
  // Just below the centre row (design 100), moved down together with the ground.
  const int db_row = RoundPixel(vscale * 102 + gs);
  for (const DbLabel& label : kDbLabels) {
    labels.push_back({Kind::kScale, label.Text,
                      half_circle ? label.HalfCircleCol : label.FullCircleCol, db_row});
  }
  return labels;
}

void DrawPolarPlotOnto(Canvas& canvas, const PatternSet& set, const PlotContext& context) {
  const ModeMetrics m = MetricsForMode(canvas.Mode());
  const double vscale = m.VScale;

  // Every kind of label is drawn the same way; Kind does not affect how it is drawn.
  for (const PlotLabel& label : PolarPlotLabels(set, context, canvas.Mode())) {
    DrawGraphText(canvas, label.Text, label.Col, label.Row);
  }

  const Shape shape = ShapeOf(set, m);
  const double rs = shape.RadiusScale;
  const int gs = shape.GroundShift;
  // Symbols go on every 5th point of a half circle and every 10th of a full circle.
  const int symbol_step = shape.HalfTurns == 1 ? 5 : 10;

  // Grid: the colour screens use light cyan; the monochrome ones their own foreground.
  const int fore = m.ColorScreen ? kGridColor : canvas.MaxColor();
  const int centre_row = RoundPixel(vscale * 100) + gs;

  if (shape.HalfTurns == 1) {
    const int ground_row = RoundPixel(vscale * 100 + gs);
    canvas.Line(RoundPixel(320 - 200 * rs), ground_row, RoundPixel(320 + 200 * rs), ground_row,
                fore);
  }
  canvas.Arc(320, centre_row, RoundPixel(200 * rs), fore, 0.0, shape.HalfTurns * kPlotPi,
             canvas.DefaultAspect());
  canvas.SetPixel(320, centre_row, fore);

  // Steps of 3 degrees (π/60), from 120 down to 0 on a full circle; Every thins the inner rings,
  // e.g. Every 4 puts a -40 dB dot every 12 degrees.
  for (int p = 60 * shape.HalfTurns; p >= 0; --p) {
    const double a = p * kPlotPi / 60;
    const double c = std::cos(a), s = std::sin(a);
    for (const Ring& ring : kRings) {
      if (p % ring.Every != 0) continue;
      canvas.SetPixel(RoundPixel(320 + ring.Horizontal * c * rs),
                      RoundPixel((100 - ring.Vertical * s * rs) * vscale + gs), fore);
    }
  }

  // A full circle gives 11, so 12 spokes from 0 to 330 degrees, 30 degrees apart.
  const int last_spoke = RoundPixel(shape.HalfTurns * 5.5);
  for (int q = 0; q <= last_spoke; ++q) {
    const double b = q * kPlotPi / 6;
    const double c = std::cos(b), s = std::sin(b);
    // 34 dots per spoke, from 39.8 to 198.2 pixels out, which leaves the centre clear.
    for (int j = 1; j <= 34; ++j) {
      canvas.SetPixel(RoundPixel(320 + (4.8 * j + 35) * c * rs),
                      RoundPixel((100 - (2 * j + 14.58) * s * rs) * vscale + gs), fore);
    }
  }

  // Curves, each relative to the common maximum.
  int curve_color = m.PolarFirstColor;
  // With one curve, PolarFirstColor is used throughout; with several curves, SlotColor (or 1 in
  // monochrome) is set at the first symbol.
  for (int slot = 1; slot <= set.CurveCount; ++slot) {
    const std::string symbol = CurveSymbol(slot);
    // Depth below the common maximum, so the strongest point lands on the 0 dB circle.
    auto radius_of = [&](int row) { return PolarRadius(set.MaxGain - set.Gain(slot, row), rs); };
    double prev_r = radius_of(0);
    double prev_angle = set.RowAngleDeg(0) / kDegreesPerRadian;
    // The row after the last is empty; like the last, it is not joined to
    // the curve where it lies on the axis.
    const int last_row = set.SlotRows(slot);
    for (int p = 1; p <= last_row; ++p) {
      const double r = radius_of(p);
      const double angle = set.SlotRowAngleDeg(slot, p) / kDegreesPerRadian;
      const bool on_axis = angle == 0 || angle == kPlotPi;
      // The vertical part is divided by 2.4, the same across/down ratio as the rings.
      const double rc = r * std::cos(angle), rsin = r * std::sin(angle) / 2.4;
      if (p % symbol_step == 0 && set.CurveCount > 1) {
        curve_color = m.ColorScreen ? SlotColor(slot) : 1;
        DrawGraphText(canvas, symbol, RoundPixel(320 + rc - 4),
                      RoundPixel((98 - rsin) * vscale + gs));
      }
      // A segment is skipped only when its new point lies on the axis and it is one of the last
      // two rows.
      if (!on_axis || p < last_row - 1) {
        canvas.Line(RoundPixel(320 + rc), RoundPixel((100 - rsin) * vscale + gs),
                    RoundPixel(320 + prev_r * std::cos(prev_angle)),
                    RoundPixel((100 - prev_r * std::sin(prev_angle) / 2.4) * vscale + gs),
                    curve_color);
      }
      prev_r = r;
      prev_angle = angle;
    }
    if (context.FileKind == FileKind::kPlotData) {
      DrawGraphText(canvas, symbol + " >>> " + LegendName(set, slot), 0, 8 * slot);
    }
    // The decremented colour only carries over when no symbol sets SlotColor.
    if (m.ColorScreen) --curve_color;
  }

  DrawGraphText(canvas, kPlotTitle, 0, 8 * (m.TextRows - 1));
}

}  // namespace lobemap
