#pragma once
// Shows the loaded pattern as a polar or rectangular plot on the PC's
// graphics screen and waits until the user leaves it.
#include <functional>
#include <vector>

#include "necout/figures.h"
#include "necout/pattern_set.h"
#include "platform/pc.h"
#include "plot/plot_setup.h"
#include "plot/sweep_chart.h"

namespace lobemap {

// Blanks the text screen, then draws the plot of context.PlotType (1 polar,
// 2 rectangular; anything else draws nothing) and waits for Esc or the left
// mouse button; the polar plot also takes P (hard copy), the rectangular one
// S (angle range) and Z (-13 dB reference line), both F (the figures box,
// when the context has figures). Returns in text mode.
// Every hard copy, written or not, is handed to `hard_copy_done`.
// Without a graphics adapter (GraphicsMode 0) it fails with run-time error 5.
using HardCopyDone = std::function<void(const Pc::HardCopyResult&)>;
void ShowPlot(Pc& pc, PatternSet& set, const PlotContext& context,
              const HardCopyDone& hard_copy_done = {});

// Blanks the text screen, draws the sweep chart on graphics mode
// `graphics_mode` and waits for Esc or the left mouse button; P makes a hard
// copy (handed to `hard_copy_done`). Returns in text mode. Mode 0 fails with
// run-time error 5.
void ShowSweepChart(Pc& pc, const std::vector<Figures>& sweep, const std::string& file_name,
                    int graphics_mode, const HardCopyDone& hard_copy_done = {});

}  // namespace lobemap
