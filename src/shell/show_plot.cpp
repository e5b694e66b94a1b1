#include "shell/show_plot.h"

#include <optional>

#include "core/date_time.h"
#include "core/run_time_error.h"
#include "plot/figures_box.h"
#include "plot/pattern_3d_view.h"
#include "plot/polar_plot.h"
#include "plot/rectangular_plot.h"
#include "shell/show_views.h"
#include "toolkit/modal_loop.h"

namespace lobemap {

namespace {

// Waits on the plot until Esc or a left press leaves it; every other key,
// upper-cased, goes to `on_key`.
template <typename OnKey>
void WaitOnPlot(Pc& pc, OnKey on_key) {
  RunModal(pc, [&](const UserInput& in) -> std::optional<bool> {
    if (in.kind == UserInput::Kind::Press) return true;
    if (in.kind != UserInput::Kind::Key || in.key.IsExtended()) return std::nullopt;
    if (in.key.ch == kEsc) return true;
    on_key((in.key.ch >= 'a' && in.key.ch <= 'z') ? in.key.ch - 32 : in.key.ch);
    return std::nullopt;
  });
}

// The date and time a plot prints: now, on the PC's clock.
DateTime PlotTime(Pc& pc) { return CalendarDateTime(pc.LocalSeconds()); }

// P: a hard copy of the screen, reported to `done`.
void HardCopy(Pc& pc, const HardCopyDone& done) {
  const Pc::HardCopyResult result = pc.HardCopy();
  if (done) done(result);
}

void EnterGraphics(Pc& pc, int graphics_mode) {
  // With no graphics adapter the screen stays in text mode and the first
  // drawing operation fails.
  if (graphics_mode == 0) throw RunTimeError(error::kIllegalFunctionCall);
  pc.SetScreenMode(graphics_mode);
}

void EnterGraphics(Pc& pc, const PlotContext& context) { EnterGraphics(pc, context.GraphicsMode); }

void BlankTextScreen(Pc& pc) {
  pc.HideMouse();
  pc.Text().SetColors(0, 0);
  pc.Text().Clear();
  pc.ShowMouse();
}

// F shows and hides the figures box where there are figures.
std::optional<FiguresBox> BoxFor(const PlotContext& context) {
  if (!context.PlotFigures) return std::nullopt;
  return FiguresBox(*context.PlotFigures, context.PlotType);
}

void ShowPolarPlot(Pc& pc, PatternSet& set, PlotContext context,
                   const HardCopyDone& hard_copy_done) {
  if (context.GraphicsMode == 0) AdjustOverlayGround(set, context);
  EnterGraphics(pc, context);
  context.Now = PlotTime(pc);
  DrawPolarPlotOnto(pc.Graphics(), set, context);
  std::optional<FiguresBox> box = BoxFor(context);
  WaitOnPlot(pc, [&](int key) {
    if (key == 'P') HardCopy(pc, hard_copy_done);
    if (key == 'F' && box) box->Toggle(pc.Graphics());
  });
  pc.SetScreenMode(0);
}

void ShowRectangularPlot(Pc& pc, const PatternSet& set, PlotContext context) {
  EnterGraphics(pc, context);
  context.Now = PlotTime(pc);
  RectangularPlot plot(pc.Graphics(), set, context);
  plot.Draw();
  std::optional<FiguresBox> box = BoxFor(context);
  WaitOnPlot(pc, [&](int key) {
    if (key == 'S') plot.SetNow(PlotTime(pc));
    plot.HandleKey(key);
    if (key == 'S' && box) box->Redrawn(pc.Graphics());
    if (key == 'F' && box) box->Toggle(pc.Graphics());
  });
  pc.SetScreenMode(0);
}

}  // namespace

void ShowPlot(Pc& pc, PatternSet& set, const PlotContext& context,
              const HardCopyDone& hard_copy_done) {
  // The 3-D and structure views need a solution; overlays draw polar.
  const bool views = context.Solution && context.Structure;
  if (views && context.PlotType == PlotType::kStructure && !context.Structure->Empty()) {
    return ShowStructureView(pc, context, hard_copy_done);
  }
  if (views && context.PlotType == PlotType::kPattern3d &&
      Why3dNotOffered(*context.Solution).empty()) {
    return ShowPattern3dView(pc, context, hard_copy_done);
  }
  BlankTextScreen(pc);
  if (context.PlotType == PlotType::kRectangular) {
    ShowRectangularPlot(pc, set, context);
  } else if (context.PlotType >= PlotType::kPolar && context.PlotType <= PlotType::kStructure) {
    ShowPolarPlot(pc, set, context, hard_copy_done);
  }
}

void ShowSweepChart(Pc& pc, const std::vector<Figures>& sweep, const std::string& file_name,
                    int graphics_mode, const HardCopyDone& hard_copy_done) {
  BlankTextScreen(pc);
  EnterGraphics(pc, graphics_mode);
  DrawSweepChartOnto(pc.Graphics(), sweep, {file_name, PlotTime(pc)});
  WaitOnPlot(pc, [&](int key) {
    if (key == 'P') HardCopy(pc, hard_copy_done);
  });
  pc.SetScreenMode(0);
}

}  // namespace lobemap
