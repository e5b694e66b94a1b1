#pragma once
// Shows the loaded pattern as a polar or rectangular plot on the PC's
// graphics screen and waits until the user leaves it.
#include "necout/pattern_set.h"
#include "platform/pc.h"
#include "plot/plot_setup.h"

namespace lobemap {

// Blanks the text screen, then draws the plot of context.PlotType (1 polar,
// 2 rectangular; anything else draws nothing) and waits for Esc or the left
// mouse button; the polar plot also takes P (hard copy), the rectangular one
// S (angle range) and Z (-13 dB reference line), both F (the figures box,
// when the context has figures). Returns in text mode.
// Without a graphics adapter (GraphicsMode 0) it fails with run-time error 5.
void ShowPlot(Pc& pc, PatternSet& set, const PlotContext& context);

}  // namespace lobemap
