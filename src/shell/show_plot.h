#pragma once
// Shows the loaded pattern as a polar or rectangular plot on the PC's
// graphics screen and waits until the user leaves it.
#include <functional>
#include <vector>

#include "necout/figures.h"
#include "necout/pattern_set.h"
#include "platform/pc/pc.h"
#include "plot/plot_setup.h"

namespace lobemap {

// A plot of one frequency of several: PgUp and PgDn leave it for the
// neighbouring frequency where there is one, and the figures box stays as
// it was on the plot before.
struct PlotSteps {
  bool Previous = false, Next = false;
  bool BoxShown = false;
};
enum class PlotExit { kLeave, kPrevious, kNext };
struct PlotEnd {
  PlotExit Exit = PlotExit::kLeave;
  bool BoxShown = false;
};

// Blanks the text screen, then draws the plot of context.PlotType (1 polar,
// 2 rectangular; anything else draws nothing) and waits for Esc or the left
// mouse button; the polar plot also takes P (hard copy), the rectangular one
// S (angle range) and Z (-13 dB reference line), both F (the figures box,
// when the context has figures). Returns in text mode.
// Every hard copy, written or not, is handed to `hard_copy_done`.
// Without a graphics adapter (GraphicsMode 0) it fails with run-time error 5.
using HardCopyDone = std::function<void(const Pc::HardCopyResult&)>;
PlotEnd ShowPlot(Pc& pc, PatternSet& set, const PlotContext& context,
                 const HardCopyDone& hard_copy_done = {}, const PlotSteps& steps = {});

// The date and time a plot prints: now, on the PC's clock.
DateTime PlotTime(Pc& pc);
// Black on black, cleared: the text screen behind a graphics screen.
void BlankTextScreen(Pc& pc);
// Switches to graphics mode `graphics_mode`; with no graphics adapter (0) the
// screen stays in text mode and this fails as the first drawing would
// (run-time error 5).
void EnterGraphics(Pc& pc, int graphics_mode);
// P: a hard copy of the screen, reported to `done`.
void HardCopy(Pc& pc, const HardCopyDone& done);

}  // namespace lobemap
