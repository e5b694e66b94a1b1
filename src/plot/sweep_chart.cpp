/*
 * Draws a sweep's SWR, R/X and dB figures against frequency and maps a pixel back to a frequency.
 * DrawSweepChartOnto orders the finite frequencies, finds each figure's range, builds three Panels
 * with their scales, and has a Chart draw them. The calls run in a set order: FrequencyAxis first
 * (Box reads its ticks_), then frames, then curves. OffScaleMarks comes after the SWR curve, which
 * collects the off-scale columns. Rows are design rows 0..200 scaled by the mode's VScale; columns
 * are fixed pixels. SweepChartPointAt inverts that column mapping using the same constants.
 */
#include "plot/sweep_chart.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "necout/figures_text.h"
#include "plot/graph_text.h"
#include "plot/plot_setup.h"
#include "plot/sweep_points.h"
#include "plot/swr_axis.h"

namespace lobemap {

namespace {

// Pixel columns of the panels' left and right frames; these are not scaled by mode.
constexpr int kLeft = 50, kRight = 590;
// Design rows (0..200, scaled to the mode's lines). The cursor's line of
// text sits between the title and the first panel.
constexpr double kReadoutRow = 8;
constexpr double kSwrTop = 19, kSwrBottom = 60;
constexpr double kOhmsTop = 70, kOhmsBottom = 114;
constexpr double kDbTop = 124, kDbBottom = 164;
constexpr double kFrequencyLabelRow = 167, kLegendRow = 178, kFooterRow = 190;
// Symbols mark about this many points of a curve, so that a long sweep stays
// readable.
constexpr int kMarkedPoints = 12;
// dB figures outside this range (a null behind the antenna) are drawn at the
// edge rather than stretch the scale.
constexpr double kLowestDb = -50, kHighestDb = 80;
// Impedances beyond this many ohms are drawn at the edge.
constexpr double kLargestOhms = 1e6;
// Pixels between two labels of an axis, at least.
constexpr double kLabelGap = 10;
// The glyph that marks an SWR above the axis (an arrow up).
constexpr char kOffScaleGlyph = 24;
constexpr int kResistanceColor = 15, kReactanceColor = 10;

enum class Law { kLinear, kSwr };

struct Scale {
  double Low = 0, High = 1, Step = 1;
  int Decimals = 0;
  Law Mapping = Law::kLinear;
};

// Whole steps of 5, 10 or 20 dB around the values, at least 10 dB high.
Scale DbScale(double lowest, double highest) {
  // For values from -3 to 17.5, 5-dB steps give -5..20 in five steps and the loop stops there. If
  // even 20-dB steps need more than six, the 20-dB scale is kept anyway.
  lowest = std::clamp(lowest, kLowestDb, kHighestDb);
  highest = std::clamp(highest, kLowestDb, kHighestDb);
  Scale s;
  for (double step : {5.0, 10.0, 20.0}) {
    s.Step = step;
    s.Low = std::floor(lowest / step) * step;
    // Equal values still get a 10-dB span: all at 7 gives 5..15.
    s.High = std::max(std::ceil(highest / step) * step, s.Low + 10);
    if ((s.High - s.Low) / step <= 6) break;
  }
  return s;
}

// Round steps (1, 2, 2.5 or 5 times a power of ten) around the values and 0,
// at most five of them.
Scale OhmsScale(double lowest, double highest) {
  // The range always takes in 0. For -30..75, power is 10; steps 10 and 20 need 11 and 6 steps,
  // while 25 gives -50..75 in exactly five.
  lowest = std::clamp(std::min(lowest, 0.0), -kLargestOhms, kLargestOhms);
  highest = std::clamp(std::max(highest, 0.0), -kLargestOhms, kLargestOhms);
  // A span of at least 1 ohm keeps the logarithm's argument positive.
  if (highest - lowest < 1) highest = lowest + 1;
  Scale s;
  const double power = std::pow(10, std::floor(std::log10((highest - lowest) / 5)));
  for (double factor : {1.0, 2.0, 2.5, 5.0, 10.0}) {
    s.Step = factor * power;
    s.Low = std::floor(lowest / s.Step) * s.Step;
    s.High = std::ceil(highest / s.Step) * s.Step;
    if ((s.High - s.Low) / s.Step <= 5 + 1e-9) break;
  }
  // Steps below 1 ohm, such as 0.5, need one decimal.
  s.Decimals = s.Step < 1 ? 1 : 0;
  return s;
}

std::string Decimals(double value, int decimals) {
  char buffer[32];
  // Adding 0.0 turns -0.0 into 0.0, so a zero label prints without a minus sign.
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value + 0.0);
  return buffer;
}

struct Panel {
  double Top, Bottom;  // design rows
  Scale Axis;
};

// Returns a design row, not a pixel. SWR goes through the logarithmic SwrHeight; other values are
// clamped to the scale and mapped linearly. On panel 70..114 with scale -50..75, the value 0 lies
// at 114 − 50/125·44 = 96.4.
double PanelRow(const Panel& p, double value) {
  if (p.Axis.Mapping == Law::kSwr)
    return p.Bottom - SwrHeight(value, p.Axis.High) * (p.Bottom - p.Top);
  const double v = std::clamp(value, p.Axis.Low, p.Axis.High);
  return p.Bottom - (v - p.Axis.Low) / (p.Axis.High - p.Axis.Low) * (p.Bottom - p.Top);
}

// Only empty and NaN figures are skipped; infinities pass and are clamped by PanelRow.
bool Drawn(const std::optional<double>& value) { return value.has_value() && !std::isnan(*value); }

class Chart {
 public:
  // It needs at least one finite frequency, since it reads sweep_.front() and back();
  // DrawSweepChartOnto returns before building it otherwise. all_ keeps the unsorted sweep so
  // cursor indices match the caller's.
  Chart(Canvas& canvas, const std::vector<Figures>& sweep)
      : canvas_(canvas), m_(MetricsForMode(canvas.Mode())), all_(sweep) {
    for (std::size_t i : FrequencyOrder(sweep)) sweep_.push_back(&sweep[i]);
    low_mhz_ = sweep_.front()->FrequencyMhz;
    high_mhz_ = sweep_.back()->FrequencyMhz;
    grid_color_ = m_.ColorScreen ? kGridColor : m_.RectFirstColor;
  }

  int Row(double design_row) const { return RoundPixel(design_row * m_.VScale); }

  int Column(double mhz) const {
    // With a single frequency, or all frequencies equal, every point goes to the middle column,
    // 320.
    if (high_mhz_ <= low_mhz_) return (kLeft + kRight) / 2;
    return RoundPixel(kLeft + (mhz - low_mhz_) / (high_mhz_ - low_mhz_) * (kRight - kLeft));
  }

  void Text(const std::string& text, int col, double design_row) {
    DrawGraphText(canvas_, text, col, Row(design_row) - 3);
  }

  void Box(const Panel& p) {
    const int top = Row(p.Top), bottom = Row(p.Bottom);
    canvas_.Line(kLeft, top, kRight, top, grid_color_);
    canvas_.Line(kLeft, bottom, kRight, bottom, grid_color_);
    canvas_.Line(kLeft, top, kLeft, bottom, grid_color_);
    canvas_.Line(kRight, top, kRight, bottom, grid_color_);
    // Dotted verticals at the ticks FrequencyAxis stored; ticks on the side frames are left to the
    // frame lines.
    for (double mhz : ticks_) {
      const int x = Column(mhz);
      if (x <= kLeft || x >= kRight) continue;
      for (int y = top; y <= bottom; y += 2) canvas_.SetPixel(x, y, grid_color_);
    }
  }

  void Label(const Panel& p, double value, int decimals) {
    const std::string label = Decimals(value, decimals);
    // Labels end 4 pixels left of the frame at 8 pixels a character: "-50" starts at column 22.
    Text(label, kLeft - 4 - 8 * static_cast<int>(label.size()), PanelRow(p, value));
  }

  void GridLine(const Panel& p, double value) {
    const int y = Row(PanelRow(p, value));
    // Lines on or outside the frame are skipped, since Box already draws the frame.
    if (y <= Row(p.Top) || y >= Row(p.Bottom)) return;
    for (int x = kLeft; x <= kRight; x += 3) canvas_.SetPixel(x, y, grid_color_);
  }

  void Frame(const Panel& p, const std::string& unit) {
    Box(p);
    // Rounding copes with a quotient just under a whole number: (75 − (−50))/25 gives 5 steps and
    // six lines.
    const int steps = static_cast<int>(std::lround((p.Axis.High - p.Axis.Low) / p.Axis.Step));
    for (int i = 0; i <= steps; ++i) {
      const double value = p.Axis.Low + i * p.Axis.Step;
      GridLine(p, value);
      Label(p, value, p.Axis.Decimals);
    }
    // Where a figure changes sign, a dashed zero line.
    if (p.Axis.Low < 0 && p.Axis.High > 0) {
      const int y = Row(PanelRow(p, 0));
      canvas_.StyledLine(kLeft, y, kRight, y, grid_color_, 0xF0F0);
    }
    Text(unit, kRight + 4, (p.Top + p.Bottom) / 2);
  }

  void SwrFrame(const Panel& p) {
    Box(p);
    // The panel's height in pixels lets SwrLabels keep labels at least kLabelGap pixels apart.
    const double pixels = (p.Bottom - p.Top) * m_.VScale;
    for (double value : SwrLabels(p.Axis.High, pixels, kLabelGap)) {
      GridLine(p, value);
      // Whole values print without decimals; 1.5 and 1.2 get one.
      Label(p, value, value == std::floor(value) ? 0 : 1);
    }
    Text("SWR", kRight + 4, (p.Top + p.Bottom) / 2);
  }

  void FrequencyAxis() {
    const std::size_t n = sweep_.size();
    // Up to six frequencies get a tick each at their own frequency; more get five evenly spaced
    // ticks from lowest to highest.
    if (n <= 6) {
      for (const Figures* f : sweep_) ticks_.push_back(f->FrequencyMhz);
    } else {
      for (int i = 0; i <= 4; ++i) ticks_.push_back(low_mhz_ + (high_mhz_ - low_mhz_) * i / 4);
    }
    // Three decimals, four where neighbouring labels would read the same.
    decimals_ = 3;
    for (std::size_t i = 1; i < ticks_.size(); ++i) {
      // Ticks 14.0001 and 14.0004 both read "14.000", so every label switches to four decimals.
      if (Decimals(ticks_[i], 3) == Decimals(ticks_[i - 1], 3)) decimals_ = 4;
    }
    for (double mhz : ticks_) {
      const std::string label = Decimals(mhz, decimals_);
      // Labels are centred on their column. Adding 3/VScale rows undoes Text's 3-pixel lift, so
      // the label's pixel row is Row(kFrequencyLabelRow).
      Text(label, Column(mhz) - 4 * static_cast<int>(label.size()),
           kFrequencyLabelRow + 3 / m_.VScale);
    }
    DrawGraphText(canvas_, "MHZ", 616, Row(kLegendRow));
  }

  // On a colour screen the glyph is preceded by the character 128 + color; on a monochrome screen
  // it is the bare glyph.
  std::string Symbol(int color, char glyph) const {
    if (!m_.ColorScreen) return std::string(1, glyph);
    return std::string{static_cast<char>(128 + color), glyph};
  }

  // One figure against frequency: lines between neighbours that both have
  // it, a symbol on every few points and on points standing alone. A value
  // above the top of an SWR axis is drawn at the frame with an arrow.
  void Curve(const Panel& p, std::optional<double> Figures::*figure, int color,
             const std::string& symbol) {
    const int line_color = m_.ColorScreen ? color : 1;
    const std::size_t n = sweep_.size();
    // One point in every ceil(n/12) gets a symbol: with 30 points every is 3, so points 0, 3, …,
    // 27 and the last, 29, are marked.
    const std::size_t every = (n + kMarkedPoints - 1) / kMarkedPoints;
    const auto drawn = [&](std::size_t i) { return Drawn(sweep_[i]->*figure); };
    for (std::size_t i = 0; i < n; ++i) {
      if (!drawn(i)) continue;
      const double value = *(sweep_[i]->*figure);
      const int x = Column(sweep_[i]->FrequencyMhz);
      const double row = PanelRow(p, value);
      // Each point joins back to the previous point only if that point also has the figure, so an
      // empty figure breaks the line.
      const bool has_before = i > 0 && drawn(i - 1);
      const bool has_after = i + 1 < n && drawn(i + 1);
      if (has_before) {
        const double before = PanelRow(p, *(sweep_[i - 1]->*figure));
        canvas_.Line(Column(sweep_[i - 1]->FrequencyMhz), Row(before), x, Row(row), line_color);
      }
      // An SWR above the axis gets no symbol; its column is kept for OffScaleMarks. Its line still
      // reaches the top, where SwrHeight is capped at 1.
      if (p.Axis.Mapping == Law::kSwr && value > p.Axis.High) {
        off_scale_.push_back(x);
      } else if (i % every == 0 || i + 1 == n || (!has_before && !has_after)) {
        DrawGraphText(canvas_, symbol, x - 4, RoundPixel(row * m_.VScale - 3));
      }
    }
  }

  // The arrows of the values above the SWR axis, just inside its top frame.
  void OffScaleMarks(const Panel& p, int color) {
    const std::string arrow = Symbol(color, kOffScaleGlyph);
    // The arrows are drawn one pixel below the SWR panel's top frame.
    for (int x : off_scale_) DrawGraphText(canvas_, arrow, x - 4, Row(p.Top) + 1);
  }
  bool AnyOffScale() const { return !off_scale_.empty(); }

  struct LegendEntry {
    std::string Symbol, Name;
  };
  void Legend(const std::vector<LegendEntry>& entries) {
    int col = kLeft;
    for (const auto& [symbol, name] : entries) {
      DrawGraphText(canvas_, symbol, col, Row(kLegendRow));
      DrawGraphText(canvas_, name, col + 16, Row(kLegendRow));
      // Each entry moves the next one right by 16 pixels for the symbol, 8 per character of the
      // name and a 16-pixel gap; "R OHMS" takes 80.
      col += 16 + 8 * static_cast<int>(name.size()) + 16;
    }
  }

  // A dashed line through every panel at the marked frequency, its read-out
  // above the panels.
  void Cursor(std::size_t index, const std::vector<Panel>& panels) {
    // index refers to the caller's sweep order. A non-finite frequency has no column, so no cursor
    // is drawn.
    const Figures& f = all_[index];
    if (!std::isfinite(f.FrequencyMhz)) return;
    const int x = Column(f.FrequencyMhz);
    const int color = m_.ColorScreen ? kCursorColor : 1;
    for (const Panel& p : panels) {
      canvas_.StyledLine(x, Row(p.Top) + 1, x, Row(p.Bottom) - 1, color, 0xCCCC);
    }
    // The read-out is prefixed with the cursor colour's character on every screen and starts at
    // column 48.
    DrawGraphText(canvas_, std::string(1, static_cast<char>(128 + kCursorColor)) + CursorReadout(f),
                  48, Row(kReadoutRow));
  }

 private:
  Canvas& canvas_;
  ModeMetrics m_;
  const std::vector<Figures>& all_;
  std::vector<const Figures*> sweep_;
  double low_mhz_ = 0, high_mhz_ = 0;
  int grid_color_ = kGridColor;
  int decimals_ = 3;
  std::vector<double> ticks_;
  std::vector<int> off_scale_;
};

}  // namespace

// True when any point has only one of F/B and F/R, or both differing by at least 0.005 dB. Points
// with neither figure never count.
bool FrontToRearDiffers(const std::vector<Figures>& sweep) {
  return std::any_of(sweep.begin(), sweep.end(), [](const Figures& f) {
    if (f.FrontToBackDb.has_value() != f.FrontToRearDb.has_value()) return true;
    return f.FrontToBackDb && std::abs(*f.FrontToBackDb - *f.FrontToRearDb) >= 0.005;
  });
}

// Returns an index into sweep, not into the frequency order. The pixel's row only has to lie
// between the SWR panel's top and the dB panel's bottom, gaps included.
std::optional<std::size_t> SweepChartPointAt(int mode, const std::vector<Figures>& sweep, int x,
                                             int y) {
  const std::vector<std::size_t> order = FrequencyOrder(sweep);
  const double vscale = MetricsForMode(mode).VScale;
  if (order.empty() || x < kLeft || x > kRight || y < RoundPixel(kSwrTop * vscale) ||
      y > RoundPixel(kDbBottom * vscale)) {
    return std::nullopt;
  }
  const double low = sweep[order.front()].FrequencyMhz, high = sweep[order.back()].FrequencyMhz;
  if (high <= low) return order.front();
  // Inverts Chart::Column: with 14..14.35 MHz, x 320 gives 14 + 270·0.35/540 = 14.175.
  const double mhz = low + (x - kLeft) * (high - low) / (kRight - kLeft);
  // min_element keeps the first of two equally near points, i.e. the lower frequency.
  return *std::min_element(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return std::abs(sweep[a].FrequencyMhz - mhz) < std::abs(sweep[b].FrequencyMhz - mhz);
  });
}

void DrawSweepChartOnto(Canvas& canvas, const std::vector<Figures>& sweep,
                        const SweepChartContext& context) {
  // A frequency that is not a number has no place on the axis.
  const std::vector<std::size_t> order = FrequencyOrder(sweep);
  // Without any finite frequency nothing is drawn.
  if (order.empty()) return;
  Chart chart(canvas, sweep);
  const bool rear = FrontToRearDiffers(sweep);

  // Starting at 1 gives a sweep with no SWR the lowest axis top.
  double swr_high = 1;
  double db_low = INFINITY, db_high = -INFINITY;
  double ohms_low = 0, ohms_high = 0;
  for (std::size_t i : order) {
    const Figures& f = sweep[i];
    if (Drawn(f.Swr)) swr_high = std::max(swr_high, *f.Swr);
    for (const std::optional<double>* v : {&f.GainDbi, &f.FrontToBackDb, &f.FrontToRearDb}) {
      // F/R widens the dB range only when it will be drawn.
      if (Drawn(*v) && (rear || v != &f.FrontToRearDb)) {
        db_low = std::min(db_low, **v);
        db_high = std::max(db_high, **v);
      }
    }
    for (const std::optional<double>* v : {&f.ResistanceOhms, &f.ReactanceOhms}) {
      // Infinite impedances are left out of the range. Since both ends start at 0, the range
      // always includes 0.
      if (Drawn(*v) && std::isfinite(**v)) {
        ohms_low = std::min(ohms_low, **v);
        ohms_high = std::max(ohms_high, **v);
      }
    }
  }
  // With no dB figure the range is 0..0, which DbScale turns into 0..10 in 5-dB steps.
  if (db_low > db_high) db_low = db_high = 0;
  const SwrAxis axis = SwrAxisFor(swr_high);
  // Low 1 and the chosen top, on the logarithmic law; its labels come from SwrLabels, not from
  // Step.
  const Panel swr{kSwrTop, kSwrBottom, {1, axis.Top, 1, 0, Law::kSwr}};
  const Panel ohms{kOhmsTop, kOhmsBottom, OhmsScale(ohms_low, ohms_high)};
  const Panel db{kDbTop, kDbBottom, DbScale(db_low, db_high)};

  // This must run before the frames, since each Box draws the ticks it stores.
  chart.FrequencyAxis();
  chart.SwrFrame(swr);
  chart.Frame(ohms, "OHMS");
  chart.Frame(db, "DB");

  const int swr_color = SlotColor(1);
  chart.Curve(swr, &Figures::Swr, swr_color, CurveSymbol(1));
  chart.Curve(ohms, &Figures::ResistanceOhms, kResistanceColor,
              chart.Symbol(kResistanceColor, 'R'));
  chart.Curve(ohms, &Figures::ReactanceOhms, kReactanceColor, chart.Symbol(kReactanceColor, 'X'));
  chart.Curve(db, &Figures::GainDbi, SlotColor(2), CurveSymbol(2));
  chart.Curve(db, &Figures::FrontToBackDb, SlotColor(3), CurveSymbol(3));
  // On a monochrome screen the first character of the slot's symbol is dropped, matching Symbol's
  // bare glyph.
  const auto slot_symbol = [&](int slot) {
    std::string symbol = CurveSymbol(slot);
    if (!MetricsForMode(canvas.Mode()).ColorScreen) symbol.erase(0, 1);
    return symbol;
  };
  // The SWR entry names the Z0 of the lowest frequency.
  std::vector<Chart::LegendEntry> legend = {
      {slot_symbol(1), "SWR " + ShortNumber(sweep[order.front()].Z0Ohms) + " OHMS"},
      {chart.Symbol(kResistanceColor, 'R'), "R OHMS"},
      {chart.Symbol(kReactanceColor, 'X'), "X OHMS"},
      {slot_symbol(2), "GAIN DBI"},
      {slot_symbol(3), "F/B DB"}};
  if (rear) {
    chart.Curve(db, &Figures::FrontToRearDb, SlotColor(5), CurveSymbol(5));
    legend.push_back({slot_symbol(5), "F/R DB"});
  }
  // This runs after the SWR curve has collected the columns above its axis.
  chart.OffScaleMarks(swr, swr_color);
  chart.Legend(legend);

  DrawGraphText(canvas, "SWEEP CHART", 48, 0);
  int file_col = 160;
  if (chart.AnyOffScale()) {
    const std::string note =
        chart.Symbol(swr_color, kOffScaleGlyph) + " SWR ABOVE " + ShortNumber(kHighestSwrTop);
    DrawGraphText(canvas, note, 160, 0);
    file_col += 8 * static_cast<int>(note.size()) + 8;
  }
  const std::string file = "FILE: " + context.FileName;
  // The file name is right-aligned to end at column 592 unless that would overlap the title or the
  // off-scale note: "FILE: DIPOLE.NEC" starts at 464.
  DrawGraphText(canvas, file, std::max(file_col, 592 - 8 * static_cast<int>(file.size())), 0);
  // A cursor index past the sweep's end is ignored.
  if (context.Cursor && *context.Cursor < sweep.size()) {
    chart.Cursor(*context.Cursor, {swr, ohms, db});
  }

  const int footer = RoundPixel(kFooterRow * MetricsForMode(canvas.Mode()).VScale);
  DrawGraphText(canvas, kPlotTitle, 276, footer);
  DrawGraphText(canvas, DateLabel(context.Now), 508, footer);
}

}  // namespace lobemap
