#pragma once
// Gain against angle: a box with a dotted grid, the angle across (0 to 180
// degrees, or 0 to 90 stretched to the full width), the depth below the
// normalisation level down (0 dB at the top to -60 dB at the bottom), one
// curve and one legend line per loaded pattern.
#include "necout/pattern_set.h"
#include "platform/pc/canvas.h"
#include "plot/plot_setup.h"

namespace lobemap {

// Draws the plot with 3 (angle_scale 1) or 6 (angle_scale 2) columns per
// degree onto a cleared canvas.
void DrawRectangularPlotOnto(Canvas& canvas, const PatternSet& set, const PlotContext& context,
                             int angle_scale);

// The -13 dB reference line (dots on design row 47) with its "-13" labels at
// both sides, drawn in `color`.
void DrawReferenceLine(Canvas& canvas, int color);
// Removes the reference line and both labels again.
void EraseReferenceLine(Canvas& canvas);

// The interactive part of the plot without the waiting: S switches the angle
// range and redraws, Z shows or hides the reference line.
class RectangularPlot {
 public:
  RectangularPlot(Canvas& canvas, const PatternSet& set, const PlotContext& context)
      : canvas_(canvas), set_(set), context_(context) {}

  // Draws the first picture (0 to 180 degrees, no reference line).
  void Draw();
  // Handles an upper-cased key: "S" or "Z"; anything else does nothing.
  void HandleKey(int key);
  // Takes the moment printed on later redraws.
  void SetNow(const DateTime& now) { context_.Now = now; }

  int AngleScale() const { return angle_scale_; }
  // 0 while the reference line is hidden, else its colour.
  int RefLineColor() const { return ref_line_color_; }

 private:
  void Redraw();

  Canvas& canvas_;
  const PatternSet& set_;
  PlotContext context_;
  int angle_scale_ = 1;
  int ref_line_color_ = 0;
};

}  // namespace lobemap
