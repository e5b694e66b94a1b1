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

// Waits on the plot until Esc or a left press leaves it, or PgUp or PgDn
// where `steps` allows; every other key, upper-cased, goes to `on_key`.
template <typename OnKey>
PlotExit WaitOnPlot(Pc& pc, OnKey on_key, const PlotSteps& steps = {}) {
  return RunModal(pc, [&](const UserInput& in) -> std::optional<PlotExit> {
    if (in.What == UserInput::Kind::kPress) return PlotExit::kLeave;
    if (in.What != UserInput::Kind::kKey) return std::nullopt;
    if (in.Pressed.IsExtended()) {
      if (in.Pressed.Scan == scan::kPgUp && steps.Previous) return PlotExit::kPrevious;
      if (in.Pressed.Scan == scan::kPgDn && steps.Next) return PlotExit::kNext;
      return std::nullopt;
    }
    if (in.Pressed.Ch == kEsc) return PlotExit::kLeave;
    on_key((in.Pressed.Ch >= 'a' && in.Pressed.Ch <= 'z') ? in.Pressed.Ch - 32 : in.Pressed.Ch);
    return std::nullopt;
  });
}

void EnterGraphics(Pc& pc, const PlotContext& context) { EnterGraphics(pc, context.GraphicsMode); }

// F shows and hides the figures box where there are figures; a plot stepped
// to from one that showed it shows it at once.
std::optional<FiguresBox> BoxFor(Pc& pc, const PlotContext& context, const PlotSteps& steps) {
  if (!context.PlotFigures) return std::nullopt;
  FiguresBox box(*context.PlotFigures, context.PlotType);
  if (steps.BoxShown) box.Show(pc.Graphics());
  return box;
}

PlotEnd Ended(PlotExit exit, const std::optional<FiguresBox>& box) {
  return {exit, box && box->Shown()};
}

PlotEnd ShowPolarPlot(Pc& pc, PatternSet& set, PlotContext context,
                      const HardCopyDone& hard_copy_done, const PlotSteps& steps) {
  AdjustOverlayGround(set, context);
  EnterGraphics(pc, context);
  context.Now = PlotTime(pc);
  DrawPolarPlotOnto(pc.Graphics(), set, context);
  std::optional<FiguresBox> box = BoxFor(pc, context, steps);
  const PlotExit exit = WaitOnPlot(
      pc,
      [&](int key) {
        if (key == 'P') HardCopy(pc, hard_copy_done);
        if (key == 'F' && box) box->Toggle(pc.Graphics());
      },
      steps);
  pc.SetScreenMode(0);
  return Ended(exit, box);
}

PlotEnd ShowRectangularPlot(Pc& pc, const PatternSet& set, PlotContext context,
                            const PlotSteps& steps) {
  EnterGraphics(pc, context);
  context.Now = PlotTime(pc);
  RectangularPlot plot(pc.Graphics(), set, context);
  plot.Draw();
  std::optional<FiguresBox> box = BoxFor(pc, context, steps);
  const PlotExit exit = WaitOnPlot(
      pc,
      [&](int key) {
        if (key == 'S') plot.SetNow(PlotTime(pc));
        plot.HandleKey(key);
        if (key == 'S' && box) box->Redrawn(pc.Graphics());
        if (key == 'F' && box) box->Toggle(pc.Graphics());
      },
      steps);
  pc.SetScreenMode(0);
  return Ended(exit, box);
}

}  // namespace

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

DateTime PlotTime(Pc& pc) { return CalendarDateTime(pc.LocalSeconds()); }

void BlankTextScreen(Pc& pc) {
  pc.HideMouse();
  pc.Text().SetColors(0, 0);
  pc.Text().Clear();
  pc.ShowMouse();
}

PlotEnd ShowPlot(Pc& pc, PatternSet& set, const PlotContext& context,
                 const HardCopyDone& hard_copy_done, const PlotSteps& steps) {
  // The 3-D and structure views need a solution; overlays draw polar.
  const bool views = context.Solution && context.Structure;
  if (views && context.PlotType == PlotType::kStructure && !context.Structure->Empty()) {
    ShowStructureView(pc, context, hard_copy_done);
    return {};
  }
  if (views && context.PlotType == PlotType::kPattern3d &&
      Why3dNotOffered(*context.Solution).empty()) {
    ShowPattern3dView(pc, context, hard_copy_done);
    return {};
  }
  BlankTextScreen(pc);
  if (context.PlotType == PlotType::kRectangular) {
    return ShowRectangularPlot(pc, set, context, steps);
  }
  if (context.PlotType >= PlotType::kPolar && context.PlotType <= PlotType::kStructure) {
    return ShowPolarPlot(pc, set, context, hard_copy_done, steps);
  }
  return {};
}

}  // namespace lobemap
