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
constexpr double kPromptDesignRow = 8;  // the cursor's line, above the chart
constexpr std::size_t kZ0Length = 8;

enum class Outcome { Stay, Redraw, Leave, Plot };

class View {
 public:
  View(Program& p, std::vector<Figures>& sweep, const std::string& file_name, SweepView& view)
      : p_(p), sweep_(sweep), file_name_(file_name), view_(view), order_(FrequencyOrder(sweep)) {
    if (!HasFrequencySpan(sweep_)) view_.Kind = SweepViewKind::Smith;
  }

  void Draw() {
    Canvas& canvas = p_.pc.Graphics();
    canvas.Clear();
    if (view_.Kind == SweepViewKind::Chart) {
      DrawSweepChartOnto(canvas, sweep_, {file_name_, PlotTime(p_.pc), view_.Cursor});
    } else {
      DrawSmithChartOnto(canvas, sweep_,
                         {file_name_, PlotTime(p_.pc), p_.state.Z0Ohms, view_.Cursor});
    }
  }

  Outcome Key(const Key& key) {
    if (key.IsExtended()) {
      if (key.scan == scan::kLeft) return Step(-1);
      if (key.scan == scan::kRight) return Step(1);
      return Outcome::Stay;
    }
    const int ch = std::toupper(key.ch & 0xFF);
    if (ch == kEsc) return Outcome::Leave;
    if (ch == kEnter) return view_.Cursor ? Outcome::Plot : Outcome::Stay;
    if (ch == 'P') {
      ReportHardCopy(p_, p_.pc.HardCopy());
      return Outcome::Stay;
    }
    if (ch == 'S' && HasFrequencySpan(sweep_)) {
      view_.Kind = view_.Kind == SweepViewKind::Chart ? SweepViewKind::Smith : SweepViewKind::Chart;
      return Outcome::Redraw;
    }
    if (ch == 'Z') {
      AskZ0();
      return Outcome::Redraw;
    }
    return Outcome::Stay;
  }

  Outcome Click() {
    const MouseState mouse = p_.pc.Mouse();
    const int mode = p_.pc.Graphics().Mode();
    const std::optional<std::size_t> at =
        view_.Kind == SweepViewKind::Chart
            ? SweepChartPointAt(mode, sweep_, mouse.x, mouse.y)
            : SmithChartPointAt(mode, sweep_, p_.state.Z0Ohms, mouse.x, mouse.y);
    if (!at) return Outcome::Leave;
    view_.Cursor = at;
    return Outcome::Redraw;
  }

 private:
  // The cursor moves through the frequencies in rising order; the first
  // step puts it on the lowest (Right) or the highest (Left).
  Outcome Step(int by) {
    if (order_.empty()) return Outcome::Stay;
    auto at = view_.Cursor ? std::find(order_.begin(), order_.end(), *view_.Cursor) : order_.end();
    if (at == order_.end()) {
      view_.Cursor = by > 0 ? order_.front() : order_.back();
      return Outcome::Redraw;
    }
    const auto place = at - order_.begin() + by;
    if (place < 0 || place >= static_cast<std::ptrdiff_t>(order_.size())) return Outcome::Stay;
    view_.Cursor = order_[static_cast<std::size_t>(place)];
    return Outcome::Redraw;
  }

  // A Z0 above 0 is taken; anything else sounds the error and asks again.
  void AskZ0() {
    const int row = RoundPixel(kPromptDesignRow * MetricsForMode(p_.pc.Graphics().Mode()).VScale);
    for (;;) {
      const std::optional<std::string> answer =
          AskOnGraphics(p_.pc, "Z0 (OHMS) ? ", "0123456789.", kZ0Length, kPromptColumn, row);
      if (!answer) return;
      const double z0 = NumericValue(*answer);
      if (z0 > 0 && std::isfinite(z0)) {
        p_.state.Z0Ohms = z0;
        ReferTo(sweep_, z0);
        return;
      }
      ErrorSound(p_.pc);
    }
  }

  Program& p_;
  std::vector<Figures>& sweep_;
  const std::string& file_name_;
  SweepView& view_;
  std::vector<std::size_t> order_;
};

}  // namespace

bool HasFrequencySpan(const std::vector<Figures>& sweep) {
  return std::any_of(sweep.begin(), sweep.end(), [&](const Figures& f) {
    return std::isfinite(f.FrequencyMhz) && f.FrequencyMhz != sweep.front().FrequencyMhz;
  });
}

void ReferTo(Figures& f, double z0_ohms) {
  f.Z0Ohms = z0_ohms;
  f.Swr.reset();
  if (f.ResistanceOhms && f.ReactanceOhms)
    f.Swr = StandingWaveRatio(*f.ResistanceOhms, *f.ReactanceOhms, z0_ohms);
}

void ReferTo(std::vector<Figures>& sweep, double z0_ohms) {
  for (Figures& f : sweep) ReferTo(f, z0_ohms);
}

std::optional<std::size_t> ShowSweepView(Program& p, std::vector<Figures>& sweep,
                                         const std::string& file_name, SweepView& view) {
  if (p.state.GraphicsMode == 0) throw RunTimeError(error::kIllegalFunctionCall);
  ReferTo(sweep, p.state.Z0Ohms);
  BlankTextScreen(p.pc);
  EnterGraphics(p.pc, p.state.GraphicsMode);
  View chart(p, sweep, file_name, view);
  chart.Draw();
  const Outcome end = RunModal(p.pc, [&](const UserInput& in) -> std::optional<Outcome> {
    Outcome outcome = Outcome::Stay;
    if (in.kind == UserInput::Kind::Press) outcome = chart.Click();
    if (in.kind == UserInput::Kind::Key) outcome = chart.Key(in.key);
    if (outcome == Outcome::Redraw) chart.Draw();
    if (outcome == Outcome::Leave || outcome == Outcome::Plot) return outcome;
    return std::nullopt;
  });
  p.pc.SetScreenMode(0);
  if (end == Outcome::Plot) return view.Cursor;
  return std::nullopt;
}

}  // namespace lobemap
