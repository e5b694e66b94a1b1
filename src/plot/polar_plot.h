#pragma once
// The polar diagram: dotted dB rings and angle spokes inside a solid 0 dB
// circle, one curve per loaded pattern, and the texts that describe the run.
// An azimuth cut is a full circle; an elevation cut a half circle on a
// ground line.
#include "necout/pattern_set.h"
#include "platform/canvas.h"
#include "plot/plot_setup.h"

namespace lobemap {

// Plot data overlays carry no ground facts: an overlay whose maximum lies off
// the axis counts as over ground from here on (AntennaHeight becomes 0.001).
void AdjustOverlayGround(PatternSet& set, const PlotContext& context);

// Draws the whole polar plot onto a cleared canvas of the context's mode:
// the ground adjustment, texts, grid, curves and title.
void DrawPolarPlotOnto(Canvas& canvas, PatternSet& set, const PlotContext& context);

}  // namespace lobemap
