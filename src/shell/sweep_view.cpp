/*
 * Runs the interactive sweep and Smith charts. ShowSweepView refers the sweep to the program's Z0,
 * switches to graphics and passes each mouse press and key to a View. The View's Outcome decides
 * whether to stay, redraw, leave, or end with a plot request. The View holds references to the
 * program, the sweep, the file name and the caller's SweepView. Changes to the chart kind, the
 * cursor and Z0 therefore outlast the call.
 */
#include "shell/sweep_view.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "core/number_text.h"
#include "core/run_time_error.h"
#include "plot/plot_setup.h"
#include "plot/smith_chart.h"
#include "plot/sweep_chart.h"
#include "plot/sweep_points.h"
#include "shell/error_alert.h"
#include "shell/error_sound.h"
#include "shell/graphics_prompt.h"
#include "shell/program.h"
#include "shell/show_plot.h"
#include "toolkit/modal_loop.h"

namespace lobemap {

namespace {

constexpr int kPromptColumn = 48;
// Multiplied by the mode's VScale and rounded in AskZ0, so the prompt sits at the same height in
// every graphics mode.
constexpr double kPromptDesignRow = 8;  // the cursor's line, above the chart
constexpr std::size_t kZ0Length = 8;

// kStay does nothing, kRedraw draws again, and kLeave and kPlot end the modal loop.
enum class Outcome { kStay, kRedraw, kLeave, kPlot };

class View {
 public:
  View(Program& p, std::vector<Figures>& sweep, const std::string& file_name, SweepView& view)
      : p_(p), sweep_(sweep), file_name_(file_name), view_(view), order_(FrequencyOrder(sweep)) {
    // Without two distinct frequencies the sweep chart cannot be drawn, so the Smith chart is
    // forced in the caller's SweepView as well.
    if (!HasFrequencySpan(sweep_)) view_.Kind = SweepViewKind::kSmith;
  }

  void Draw() {
    Canvas& canvas = p_.Machine.Graphics();
    canvas.Clear();
    if (view_.Kind == SweepViewKind::kChart) {
      DrawSweepChartOnto(canvas, sweep_, {file_name_, PlotTime(p_.Machine), view_.Cursor});
    } else {
      DrawSmithChartOnto(canvas, sweep_,
                         {file_name_, PlotTime(p_.Machine), p_.State.Z0Ohms, view_.Cursor});
    }
  }

  Outcome Key(const Key& key) {
    if (key.IsExtended()) {
      if (key.Scan == scan::kLeft) return Step(-1);
      if (key.Scan == scan::kRight) return Step(1);
      return Outcome::kStay;
    }
    // Masking to 0xFF keeps the argument in the unsigned char range that toupper requires.
    const int ch = std::toupper(key.Ch & 0xFF);
    if (ch == kEsc) return Outcome::kLeave;
    // Enter does nothing until a cursor has been placed.
    if (ch == kEnter) return view_.Cursor ? Outcome::kPlot : Outcome::kStay;
    if (ch == 'P') {
      ReportHardCopy(p_, p_.Machine.HardCopy());
      return Outcome::kStay;
    }
    // Without a frequency span the Smith chart stays, because S is ignored.
    if (ch == 'S' && HasFrequencySpan(sweep_)) {
      view_.Kind =
          view_.Kind == SweepViewKind::kChart ? SweepViewKind::kSmith : SweepViewKind::kChart;
      return Outcome::kRedraw;
    }
    if (ch == 'Z') {
      AskZ0();
      // Redrawn even when no Z0 was given, since Draw clears the canvas and so removes the prompt.
      return Outcome::kRedraw;
    }
    return Outcome::kStay;
  }

  Outcome Click() {
    const MouseState mouse = p_.Machine.Mouse();
    const int mode = p_.Machine.Graphics().Mode();
    const std::optional<std::size_t> at =
        view_.Kind == SweepViewKind::kChart
            ? SweepChartPointAt(mode, sweep_, mouse.X, mouse.Y)
            : SmithChartPointAt(mode, sweep_, p_.State.Z0Ohms, mouse.X, mouse.Y);
    // A press that hits no point ends the view without a result.
    if (!at) return Outcome::kLeave;
    view_.Cursor = at;
    return Outcome::kRedraw;
  }

 private:
  // The cursor moves through the frequencies in rising order; the first
  // step puts it on the lowest (Right) or the highest (Left).
  Outcome Step(int by) {
    if (order_.empty()) return Outcome::kStay;
    // A cursor that is not in order_ is treated as no cursor.
    auto at = view_.Cursor ? std::find(order_.begin(), order_.end(), *view_.Cursor) : order_.end();
    if (at == order_.end()) {
      view_.Cursor = by > 0 ? order_.front() : order_.back();
      return Outcome::kRedraw;
    }
    const auto place = at - order_.begin() + by;
    // At either end the cursor stays instead of wrapping; with order_ {2,0,1} and the cursor on 1,
    // Right stays and Left moves to 0.
    if (place < 0 || place >= static_cast<std::ptrdiff_t>(order_.size())) return Outcome::kStay;
    view_.Cursor = order_[static_cast<std::size_t>(place)];
    return Outcome::kRedraw;
  }

  // A Z0 above 0 is taken; anything else sounds the error and asks again.
  void AskZ0() {
    const int row =
        RoundPixel(kPromptDesignRow * MetricsForMode(p_.Machine.Graphics().Mode()).VScale);
    for (;;) {
      const std::optional<std::string> answer =
          AskOnGraphics(p_.Machine, "Z0 (OHMS) ? ", "0123456789.", kZ0Length, kPromptColumn, row);
      // No answer leaves Z0 and the sweep as they were.
      if (!answer) return;
      const double z0 = NumericValue(*answer);
      // Zero, negative and non-finite values are refused.
      if (z0 > 0 && std::isfinite(z0)) {
        p_.State.Z0Ohms = z0;
        // The sweep is referred at once, so the redraw shows SWR against the new Z0.
        ReferTo(sweep_, z0);
        return;
      }
      ErrorSound(p_.Machine);
    }
  }

  // These are references, so the View must not outlive the program, the sweep, the name or the
  // caller's SweepView.
  Program& p_;
  std::vector<Figures>& sweep_;
  const std::string& file_name_;
  SweepView& view_;
  // Indices into the sweep, in the order Step walks; the cursor is stored as one of these indices.
  std::vector<std::size_t> order_;
};

}  // namespace

bool HasFrequencySpan(const std::vector<Figures>& sweep) {
  return std::any_of(sweep.begin(), sweep.end(), [&](const Figures& f) {
    // Compared against the first element: {14, 14} gives false and {14, 21} gives true; an empty
    // sweep gives false.
    return std::isfinite(f.FrequencyMhz) && f.FrequencyMhz != sweep.front().FrequencyMhz;
  });
}

void ReferTo(Figures& f, double z0_ohms) {
  f.Z0Ohms = z0_ohms;
  // Cleared first, so a figure lacking resistance or reactance keeps no SWR computed against an
  // older Z0.
  f.Swr.reset();
  if (f.ResistanceOhms && f.ReactanceOhms)
    f.Swr = StandingWaveRatio(*f.ResistanceOhms, *f.ReactanceOhms, z0_ohms);
}

void ReferTo(std::vector<Figures>& sweep, double z0_ohms) {
  for (Figures& f : sweep) ReferTo(f, z0_ohms);
}

std::optional<std::size_t> ShowSweepView(Program& p, std::vector<Figures>& sweep,
                                         const std::string& file_name, SweepView& view) {
  // Checked before the sweep is referred or the screen blanked, so a failure changes nothing.
  if (p.State.GraphicsMode == 0) throw RunTimeError(error::kIllegalFunctionCall);
  ReferTo(sweep, p.State.Z0Ohms);
  BlankTextScreen(p.Machine);
  EnterGraphics(p.Machine, p.State.GraphicsMode);
  View chart(p, sweep, file_name, view);
  chart.Draw();
  const Outcome end = RunModal(p.Machine, [&](const UserInput& in) -> std::optional<Outcome> {
    Outcome outcome = Outcome::kStay;
    if (in.What == UserInput::Kind::kPress) outcome = chart.Click();
    if (in.What == UserInput::Kind::kKey) outcome = chart.Key(in.Pressed);
    if (outcome == Outcome::kRedraw) chart.Draw();
    // Only leaving and Enter on a cursor end the loop; a redraw has already happened above.
    if (outcome == Outcome::kLeave || outcome == Outcome::kPlot) return outcome;
    return std::nullopt;
  });
  p.Machine.SetScreenMode(0);
  // The view stays updated either way; only Enter returns the cursor.
  if (end == Outcome::kPlot) return view.Cursor;
  return std::nullopt;
}

}  // namespace lobemap
