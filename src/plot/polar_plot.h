#pragma once
// The polar diagram: dotted dB rings and angle spokes inside a solid 0 dB
// circle, one curve per loaded pattern, and the texts that describe the run.
// An azimuth cut is a full circle; an elevation cut a half circle on a
// ground line.
#include <string>
#include <vector>

#include "necout/pattern_set.h"
#include "platform/pc/canvas.h"
#include "plot/plot_setup.h"

namespace lobemap {

// Plot data overlays carry no ground facts: an overlay whose maximum lies off
// the axis counts as over ground from here on (AntennaHeight becomes 0.001).
void AdjustOverlayGround(PatternSet& set, const PlotContext& context);

// A text the polar plot draws around the diagram; (col, row) is the top-left
// corner of its first cell.
struct PlotLabel {
  enum class Kind {
    kDescription,  // what was plotted: file, frequency, maximum, ground, impedance
    kClock,        // time and date of the drawing
    kScale,        // the angle and dB marks of the diagram
  };
  Kind What = Kind::kDescription;
  std::string Text;
  int Col = 0;
  int Row = 0;
};

// The texts the plot draws on graphics mode `mode` before its grid, in
// drawing order (the curve legends and the title come after the curves).
// Takes the pattern as AdjustOverlayGround left it.
std::vector<PlotLabel> PolarPlotLabels(const PatternSet& set, const PlotContext& context, int mode);

// Draws the whole polar plot onto a cleared canvas of the context's mode:
// texts, grid, curves and title, of the pattern as AdjustOverlayGround left it.
void DrawPolarPlotOnto(Canvas& canvas, const PatternSet& set, const PlotContext& context);

}  // namespace lobemap
