#include "shell/show_plot.h"

#include <optional>

#include "core/run_time_error.h"
#include "plot/figures_box.h"
#include "plot/polar_plot.h"
#include "plot/rectangular_plot.h"

namespace lobemap {

namespace {

// The next plot key, upper-cased, or 0 when none; -1 means leave the plot
// (Esc or the left mouse button).
int NextPlotKey(Pc& pc) {
  const MouseState mouse = pc.PollMouse();
  const std::optional<Key> key = pc.ReadKey();
  if (mouse.left) return -1;
  if (!key) {
    pc.Idle();
    return 0;
  }
  if (key->IsExtended()) return 0;
  if (key->ch == kEsc) return -1;
  return (key->ch >= 'a' && key->ch <= 'z') ? key->ch - 32 : key->ch;
}

void EnterGraphics(Pc& pc, const PlotContext& context) {
  // With no graphics adapter the screen stays in text mode and the first
  // drawing operation fails.
  if (context.GraphicsMode == 0) throw RunTimeError(error::kIllegalFunctionCall);
  pc.SetScreenMode(context.GraphicsMode);
}

// F shows and hides the figures box where there are figures.
std::optional<FiguresBox> BoxFor(const PlotContext& context) {
  if (!context.PlotFigures) return std::nullopt;
  return FiguresBox(*context.PlotFigures, context.PlotType);
}

void ShowPolarPlot(Pc& pc, PatternSet& set, PlotContext context) {
  if (context.GraphicsMode == 0) AdjustOverlayGround(set, context);
  EnterGraphics(pc, context);
  context.Now = pc.Now();
  DrawPolarPlotOnto(pc.Graphics(), set, context);
  std::optional<FiguresBox> box = BoxFor(context);
  for (;;) {
    const int key = NextPlotKey(pc);
    if (key < 0) break;
    if (key == 'P') pc.HardCopy();
    if (key == 'F' && box) box->Toggle(pc.Graphics());
  }
  pc.SetScreenMode(0);
}

void ShowRectangularPlot(Pc& pc, const PatternSet& set, PlotContext context) {
  EnterGraphics(pc, context);
  context.Now = pc.Now();
  RectangularPlot plot(pc.Graphics(), set, context);
  plot.Draw();
  std::optional<FiguresBox> box = BoxFor(context);
  for (;;) {
    const int key = NextPlotKey(pc);
    if (key < 0) break;
    if (key == 'S') plot.SetNow(pc.Now());
    plot.HandleKey(key);
    if (key == 'S' && box) box->Redrawn(pc.Graphics());
    if (key == 'F' && box) box->Toggle(pc.Graphics());
  }
  pc.SetScreenMode(0);
}

}  // namespace

void ShowPlot(Pc& pc, PatternSet& set, const PlotContext& context) {
  pc.HideMouse();
  pc.Text().SetColors(0, 0);
  pc.Text().Clear();
  pc.ShowMouse();
  if (context.PlotType == 1) {
    ShowPolarPlot(pc, set, context);
  } else if (context.PlotType == 2) {
    ShowRectangularPlot(pc, set, context);
  }
}

}  // namespace lobemap
