/*
 * Draws the rectangular gain-versus-angle plot and keeps its interactive state.
 * DrawRectangularPlotOnto draws the titles, the dB and angle labels, the dotted grid and the box,
 * and then each curve with its symbols and legend. AxisOf chooses the angle window once, and both
 * the labels and the curve columns use it. Rows are given in design units and scaled by VScale
 * through ScreenRow and LabelRow. RectangularPlot keeps the angle scale and the reference-line
 * colour between keys: Draw resets both, Redraw keeps them, and Z only draws or erases the line's
 * own pixels.
 */
#include "plot/rectangular_plot.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/number_text.h"
#include "plot/graph_text.h"

namespace lobemap {

namespace {

// The box is 540 columns wide, so 180 degrees give 3 columns per degree at angle_scale 1.
constexpr int kLeft = 50, kRight = 590, kTop = 8, kBottom = 188;
constexpr int kLeftLabelCol = 24, kRightLabelCol = 592;
constexpr int kReferenceRow = 47;  // -13 dB

// Each text sits 3 design rows above the line it names ("-10" at 35 over the dots at 38); -60 is
// placed near the box bottom at 188 with extra shifts.
struct DbLabel {
  const char* Text;
  int Rows;    // design rows of VScale
  int Shifts;  // times TextShift
};

constexpr DbLabel kDbLabels[] = {
    {"  0", 5, 4},  {" -3", 14, 4},  {"-10", 35, 4},  {"-20", 65, 4},
    {"-30", 95, 4}, {"-40", 125, 4}, {"-50", 155, 4}, {"-60", 180, 16},
};

// Columns centre the text under its grid line, e.g. "90" (16 pixels) at 312 is centred on 320 = 50
// + 90 × 3.
struct AngleLabel {
  const char* Text;
  int Col;
};

constexpr AngleLabel kAngles180[] = {{"0", 46},    {"30", 132},  {"60", 222}, {"90", 312},
                                     {"120", 398}, {"150", 488}, {"180", 580}};
constexpr AngleLabel kAngles90[] = {{"0", 46},   {"10", 102}, {"20", 162}, {"30", 222},
                                    {"40", 282}, {"50", 342}, {"60", 402}, {"70", 462},
                                    {"80", 522}, {"90", 580}};

// The angles across the box: 0 to 180 degrees, or, for a cut that runs
// outside them, a window of 180 or 360 degrees from a multiple of 30 below
// its first angle. S shows the first half of the window.
struct AngleAxis {
  double First = 0;
  double Span = 180;
};

// Placed angles of every curve give the window. Example: lowest -95 floors to -120; a highest of
// 50 ≤ 60 keeps Span 180. With no rows at all, the result equals the default.
AngleAxis AxisOf(const PatternSet& set) {
  if (!LeavesUpperHalf(set)) return {};
  double lowest = 0, highest = 0;
  bool any = false;
  for (int slot = 1; slot <= set.CurveCount; ++slot) {
    for (int row = 0; row < set.SlotRows(slot); ++row) {
      const double d = PlacedDegrees(set.RowAngleDeg(row));
      lowest = any ? std::min(lowest, d) : d;
      highest = any ? std::max(highest, d) : d;
      any = true;
    }
  }
  AngleAxis axis;
  // The small bias keeps an exact multiple of 30 from flooring one step lower through rounding
  // error.
  axis.First = std::floor(lowest / 30 + 1e-9) * 30;
  axis.Span = highest <= axis.First + 180 + 1e-6 ? 180 : 360;
  return axis;
}

double AxisColumn(const AngleAxis& axis, int angle_scale, double degrees) {
  if (axis.First == 0 && axis.Span == 180) return RectangularColumn(degrees, angle_scale);
  // With angle_scale 2 the box shows only the first half of the window. Example: First -120, Span
  // 180, scale 1, -30 degrees → 50 + 90 × 540 / 180 = 320.
  return kLeft + (degrees - axis.First) * (kRight - kLeft) * angle_scale / axis.Span;
}

void DrawAngleLabels(Canvas& canvas, const AngleAxis& axis, int angle_scale, int row) {
  if (axis.First == 0 && axis.Span == 180) {
    if (angle_scale == 1) {
      for (const AngleLabel& label : kAngles180) DrawGraphText(canvas, label.Text, label.Col, row);
    } else {
      for (const AngleLabel& label : kAngles90) DrawGraphText(canvas, label.Text, label.Col, row);
    }
    return;
  }
  // The same places as on the 0 to 180 axis, centred under their grid lines.
  const int labels = angle_scale == 1 ? 7 : 10;
  // Example: First -120, Span 360, scale 2 gives step 20 and labels -120 to 60.
  const double step = axis.Span / angle_scale / (labels - 1);
  for (int k = 0; k < labels; ++k) {
    const int x = kLeft + k * (kRight - kLeft) / (labels - 1);
    const std::string text = std::to_string(static_cast<long>(std::lround(axis.First + k * step)));
    DrawGraphText(canvas, text, x - 4 * static_cast<int>(text.size()), row);
  }
}

int ScreenRow(const ModeMetrics& m, double design_row) { return RoundPixel(design_row * m.VScale); }

// TextShift is added after scaling, and the sum is rounded once.
int LabelRow(const ModeMetrics& m, int rows, int shifts) {
  return RoundPixel(static_cast<double>(m.VScale) * rows + m.TextShift * shifts);
}

// Three design rows above the reference dots at row 47.
int ReferenceLabelRow(const ModeMetrics& m) { return LabelRow(m, 44, 4); }

void DotsAcross(Canvas& canvas, const ModeMetrics& m, int design_row, int first, int last,
                int color) {
  const int y = ScreenRow(m, design_row);
  // Every third pixel, from first to last inclusive.
  for (int x = first; x <= last; x += 3) canvas.SetPixel(x, y, color);
}

}  // namespace

void DrawRectangularPlotOnto(Canvas& canvas, const PatternSet& set, const PlotContext& context,
                             int angle_scale) {
  const ModeMetrics m = MetricsForMode(canvas.Mode());

  std::string title = std::string(1, PlaneLetterOf(set.Plane)) + "-PLANE PLOT";
  if (set.CurveCount > 1) title = "OVERLAY " + title;
  DrawGraphText(canvas, title, 48, 0);
  DrawGraphText(canvas,
                OverlayFrequenciesDiffer(set) ? "FREQUENCIES IN LEGEND"
                                              : "FREQUENCY = " + set.FrequencyText + " MHZ",
                412, 0);

  for (const DbLabel& label : kDbLabels) {
    const int row = LabelRow(m, label.Rows, label.Shifts);
    DrawGraphText(canvas, label.Text, kLeftLabelCol, row);
    DrawGraphText(canvas, label.Text, kRightLabelCol, row);
  }
  const int angle_row = LabelRow(m, 190, 0);
  const AngleAxis axis = AxisOf(set);
  DrawAngleLabels(canvas, axis, angle_scale, angle_row);
  DrawGraphText(canvas, "DEG", 610, angle_row);
  DrawGraphText(canvas, "DB", 1, LabelRow(m, 95, 0));

  const int footer_row = LabelRow(m, 180, 10);
  DrawGraphText(canvas, kPlotTitle, 276, footer_row);
  DrawGraphText(canvas, DateLabel(context.Now), 508, footer_row);

  // Grid and box: light cyan on the colour screens, the curve colour 1 on the others.
  int curve_color = m.ColorScreen ? kGridColor : m.RectFirstColor;
  // Grid lines every 15 degrees at scale 1 and every 10 degrees at scale 2 (45 and 60 columns).
  const int grid_step = angle_scale == 1 ? 45 : 60;
  for (int x = kLeft; x <= kRight; x += grid_step) {
    for (int y = kTop; y <= kBottom; y += 2) canvas.SetPixel(x, ScreenRow(m, y), curve_color);
  }
  const int top = ScreenRow(m, kTop), bottom = ScreenRow(m, kBottom);
  canvas.Line(kLeft, bottom, kRight, bottom, curve_color);
  canvas.Line(kLeft, top, kRight, top, curve_color);
  canvas.Line(kLeft, top, kLeft, bottom, curve_color);
  canvas.Line(kRight, top, kRight, bottom, curve_color);
  // The dotted rows 38 to 158 mark -10 to -50 dB, one every 30 design rows.
  for (int y = 38; y <= 158; y += 30) DotsAcross(canvas, m, y, kLeft, kRight, curve_color);
  DotsAcross(canvas, m, 17, kLeft, kRight, curve_color);  // -3 dB
  if (m.ColorScreen) curve_color = m.RectFirstColor;

  DrawGraphText(canvas, "NORMALIZED AT" + NumberText(set.MaxGain, NumberForm::kDouble) + " DBI",
                406, LabelRow(m, 10, 0));
  // Polarization and impedance are shown only when a single curve is plotted.
  if (const std::string pol = PolarizationLabel(set); set.CurveCount == 1 && !pol.empty()) {
    DrawGraphText(canvas, pol, 56, LabelRow(m, 10, 0));
  }
  if (set.CurveCount == 1 && !set.ImpedanceText.empty()) {
    DrawGraphText(canvas, "IMPEDANCE = " + set.ImpedanceText + " OHMS", 208, LabelRow(m, 172, 10));
  }

  // The symbol last taken stays in use for the legend, as the program always did.
  std::string symbol;
  for (int slot = 1; slot <= set.CurveCount; ++slot) {
    // Each step draws the segment from row p - 1 to row p.
    for (int p = 1; p < set.SlotRows(slot); ++p) {
      const double d_now = PlacedDegrees(set.RowAngleDeg(p));
      const double x_now = AxisColumn(axis, angle_scale, d_now);
      const double x_prev = AxisColumn(axis, angle_scale, PlacedDegrees(set.RowAngleDeg(p - 1)));
      // Nothing is drawn outside the box.
      if (x_now > kRight || x_prev > kRight || x_now < kLeft || x_prev < kLeft) continue;
      const double y_now = RectangularRow(set.MaxGain - set.Gain(slot, p));
      const double y_prev = RectangularRow(set.MaxGain - set.Gain(slot, p - 1));
      // Symbols go on every 10th row at scale 1 and every 5th at scale 2, and only with several
      // curves.
      if ((p * angle_scale) % 10 == 0 && set.CurveCount > 1) {
        curve_color = SlotColor(slot);
        symbol = CurveSymbol(slot);
        if (!m.ColorScreen) {
          symbol.erase(0, 1);
          curve_color = 1;
        }
        DrawGraphText(canvas, symbol, RoundPixel(x_now - 5), RoundPixel(y_now * m.VScale - 3));
      }
      canvas.Line(RoundPixel(x_now), ScreenRow(m, y_now), RoundPixel(x_prev), ScreenRow(m, y_prev),
                  curve_color);
    }
    // With one curve no symbol is ever taken, so the legend starts with " >>> ". Example: TextRows
    // 25 with 3 curves puts the legends at rows 144, 152 and 160.
    DrawGraphText(canvas, symbol + " >>> " + LegendName(set, slot), 54,
                  8 * (m.TextRows - set.CurveCount + slot - 5));
    if (m.ColorScreen) --curve_color;
  }
}

void DrawReferenceLine(Canvas& canvas, int color) {
  const ModeMetrics m = MetricsForMode(canvas.Mode());
  // The dots fall at 51, 54, …, 588, which never meets a grid column 50 + 45k or 50 + 60k and
  // never touches the box sides.
  DotsAcross(canvas, m, kReferenceRow, kLeft + 1, kRight - 2, color);
  const int row = ReferenceLabelRow(m);
  DrawGraphText(canvas, "-13", kLeftLabelCol, row);
  DrawGraphText(canvas, "-13", kRightLabelCol, row);
}

void EraseReferenceLine(Canvas& canvas) {
  const ModeMetrics m = MetricsForMode(canvas.Mode());
  DotsAcross(canvas, m, kReferenceRow, kLeft + 1, kRight - 2, 0);
  // Clears one row above the labels and their cells but the last (always
  // empty) glyph row, and the free columns up to the box on either side.
  const int row = ReferenceLabelRow(m);
  // Clears 8 rows and columns 24–49 and 591–616, which covers both "-13" labels.
  for (int y = row - 1; y <= row + 6; ++y) {
    for (int x = kLeftLabelCol; x < kLeft; ++x) canvas.SetPixel(x, y, 0);
    for (int x = kRight + 1; x <= 616; ++x) canvas.SetPixel(x, y, 0);
  }
}

void RectangularPlot::Draw() {
  // The first picture always starts at 0 to 180 degrees with the reference line hidden.
  angle_scale_ = 1;
  ref_line_color_ = 0;
  canvas_.Clear();
  DrawRectangularPlotOnto(canvas_, set_, context_, angle_scale_);
}

void RectangularPlot::Redraw() {
  canvas_.Clear();
  DrawRectangularPlotOnto(canvas_, set_, context_, angle_scale_);
  // A reference line that was shown stays shown over the new range.
  if (ref_line_color_ != 0) DrawReferenceLine(canvas_, ref_line_color_);
}

void RectangularPlot::HandleKey(int key) {
  if (key == 'S') {
    // Switches between 1 and 2; the full redraw clears the old curves.
    angle_scale_ = angle_scale_ == 1 ? 2 : 1;
    Redraw();
  } else if (key == 'Z') {
    if (ref_line_color_ == 0) {
      // The colour is stored so that Redraw can put the line back after a range switch.
      ref_line_color_ = MetricsForMode(canvas_.Mode()).ColorScreen ? kGridColor : 1;
      DrawReferenceLine(canvas_, ref_line_color_);
    } else {
      ref_line_color_ = 0;
      EraseReferenceLine(canvas_);
    }
  }
}

}  // namespace lobemap
