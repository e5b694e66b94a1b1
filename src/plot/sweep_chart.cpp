#include "plot/sweep_chart.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <utility>

#include "necout/figures_text.h"
#include "plot/graph_text.h"
#include "plot/plot_setup.h"

namespace lobemap {

namespace {

constexpr int kLeft = 50, kRight = 590;
// Design rows (0..200, scaled to the mode's lines).
constexpr double kSwrTop = 12, kSwrBottom = 84;
constexpr double kDbTop = 100, kDbBottom = 164;
constexpr double kFrequencyLabelRow = 167, kLegendRow = 178, kFooterRow = 190;
// Symbols mark about this many points of a curve, so that a long sweep stays
// readable.
constexpr int kMarkedPoints = 12;
// dB figures outside this range (a null behind the antenna) are drawn at the
// edge rather than stretch the scale.
constexpr double kLowestDb = -50, kHighestDb = 80;

struct Scale {
  double low = 0, high = 1, step = 1;
  int decimals = 0;
};

// SWR from 1 to the first of these tops that holds the highest value;
// higher values are drawn on the top line.
Scale SwrScale(double highest) {
  static constexpr Scale kTops[] = {
      {1, 1.5, 0.1, 1}, {1, 2, 0.2, 1}, {1, 3, 0.5, 1}, {1, 5, 1, 0}, {1, 10, 3, 0}};
  for (const Scale& s : kTops) {
    if (highest <= s.high + 1e-9) return s;
  }
  return kTops[std::size(kTops) - 1];
}

// Whole steps of 5, 10 or 20 dB around the values, at least 10 dB high.
Scale DbScale(double lowest, double highest) {
  lowest = std::clamp(lowest, kLowestDb, kHighestDb);
  highest = std::clamp(highest, kLowestDb, kHighestDb);
  Scale s;
  for (double step : {5.0, 10.0, 20.0}) {
    s.step = step;
    s.low = std::floor(lowest / step) * step;
    s.high = std::max(std::ceil(highest / step) * step, s.low + 10);
    if ((s.high - s.low) / step <= 6) break;
  }
  return s;
}

std::string Decimals(double value, int decimals) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value + 0.0);
  return buffer;
}

struct Panel {
  double top, bottom;  // design rows
  Scale scale;
};

double PanelRow(const Panel& p, double value) {
  const double v = std::clamp(value, p.scale.low, p.scale.high);
  return p.bottom - (v - p.scale.low) / (p.scale.high - p.scale.low) * (p.bottom - p.top);
}

class Chart {
 public:
  Chart(Canvas& canvas, std::vector<Figures> sweep)
      : canvas_(canvas), m_(MetricsForMode(canvas.Mode())), sweep_(std::move(sweep)) {
    std::stable_sort(sweep_.begin(), sweep_.end(), [](const Figures& a, const Figures& b) {
      return a.FrequencyMhz < b.FrequencyMhz;
    });
    low_mhz_ = sweep_.front().FrequencyMhz;
    high_mhz_ = sweep_.back().FrequencyMhz;
    grid_color_ = m_.ColorScreen ? kGridColor : m_.RectFirstColor;
  }

  int Row(double design_row) const { return RoundPixel(design_row * m_.VScale); }

  int Column(double mhz) const {
    if (high_mhz_ <= low_mhz_) return (kLeft + kRight) / 2;
    return RoundPixel(kLeft + (mhz - low_mhz_) / (high_mhz_ - low_mhz_) * (kRight - kLeft));
  }

  void Text(const std::string& text, int col, double design_row) {
    DrawGraphText(canvas_, text, col, Row(design_row) - 3);
  }

  void Frame(const Panel& p, const std::string& unit) {
    const int top = Row(p.top), bottom = Row(p.bottom);
    canvas_.Line(kLeft, top, kRight, top, grid_color_);
    canvas_.Line(kLeft, bottom, kRight, bottom, grid_color_);
    canvas_.Line(kLeft, top, kLeft, bottom, grid_color_);
    canvas_.Line(kRight, top, kRight, bottom, grid_color_);
    const int steps = static_cast<int>(std::lround((p.scale.high - p.scale.low) / p.scale.step));
    for (int i = 0; i <= steps; ++i) {
      const double value = p.scale.low + i * p.scale.step;
      const double row = PanelRow(p, value);
      if (i > 0 && i < steps) {
        for (int x = kLeft; x <= kRight; x += 3) canvas_.SetPixel(x, Row(row), grid_color_);
      }
      const std::string label = Decimals(value, p.scale.decimals);
      Text(label, kLeft - 4 - 8 * static_cast<int>(label.size()), row);
    }
    Text(unit, kRight + 4, (p.top + p.bottom) / 2);
    for (double mhz : ticks_) {
      const int x = Column(mhz);
      if (x <= kLeft || x >= kRight) continue;
      for (int y = top; y <= bottom; y += 2) canvas_.SetPixel(x, y, grid_color_);
    }
  }

  void FrequencyAxis() {
    const std::size_t n = sweep_.size();
    if (n <= 6) {
      for (const Figures& f : sweep_) ticks_.push_back(f.FrequencyMhz);
    } else {
      for (int i = 0; i <= 4; ++i) ticks_.push_back(low_mhz_ + (high_mhz_ - low_mhz_) * i / 4);
    }
    // Three decimals, four where neighbouring labels would read the same.
    int decimals = 3;
    for (std::size_t i = 1; i < ticks_.size(); ++i) {
      if (Decimals(ticks_[i], 3) == Decimals(ticks_[i - 1], 3)) decimals = 4;
    }
    for (double mhz : ticks_) {
      const std::string label = Decimals(mhz, decimals);
      Text(label, Column(mhz) - 4 * static_cast<int>(label.size()),
           kFrequencyLabelRow + 3 / m_.VScale);
    }
    DrawGraphText(canvas_, "MHZ", 616, Row(kLegendRow));
  }

  // One figure against frequency: lines between neighbours that both have
  // it, a symbol on every few points and on points standing alone.
  void Curve(const Panel& p, std::optional<double> Figures::*figure, int slot) {
    const int color = m_.ColorScreen ? SlotColor(slot) : 1;
    std::string symbol = CurveSymbol(slot);
    if (!m_.ColorScreen) symbol.erase(0, 1);
    const std::size_t n = sweep_.size();
    const std::size_t every = (n + kMarkedPoints - 1) / kMarkedPoints;
    const auto drawn = [&](std::size_t i) {
      const std::optional<double>& v = sweep_[i].*figure;
      return v.has_value() && !std::isnan(*v);
    };
    for (std::size_t i = 0; i < n; ++i) {
      const std::optional<double>& value = sweep_[i].*figure;
      if (!drawn(i)) continue;
      const int x = Column(sweep_[i].FrequencyMhz);
      const double row = PanelRow(p, *value);
      const bool has_before = i > 0 && drawn(i - 1);
      const bool has_after = i + 1 < n && drawn(i + 1);
      if (has_before) {
        const double before = PanelRow(p, *(sweep_[i - 1].*figure));
        canvas_.Line(Column(sweep_[i - 1].FrequencyMhz), Row(before), x, Row(row), color);
      }
      if (i % every == 0 || i + 1 == n || (!has_before && !has_after)) {
        DrawGraphText(canvas_, symbol, x - 4, RoundPixel(row * m_.VScale - 3));
      }
    }
  }

  void Legend(const std::vector<std::pair<int, std::string>>& entries) {
    int col = kLeft;
    for (const auto& [slot, name] : entries) {
      std::string symbol = CurveSymbol(slot);
      if (!m_.ColorScreen) symbol.erase(0, 1);
      DrawGraphText(canvas_, symbol, col, Row(kLegendRow));
      DrawGraphText(canvas_, name, col + 16, Row(kLegendRow));
      col += 16 + 8 * static_cast<int>(name.size()) + 24;
    }
  }

  const std::vector<Figures>& Sweep() const { return sweep_; }

 private:
  Canvas& canvas_;
  ModeMetrics m_;
  std::vector<Figures> sweep_;
  double low_mhz_ = 0, high_mhz_ = 0;
  int grid_color_ = kGridColor;
  std::vector<double> ticks_;
};

}  // namespace

bool FrontToRearDiffers(const std::vector<Figures>& sweep) {
  return std::any_of(sweep.begin(), sweep.end(), [](const Figures& f) {
    if (f.FrontToBackDb.has_value() != f.FrontToRearDb.has_value()) return true;
    return f.FrontToBackDb && std::abs(*f.FrontToBackDb - *f.FrontToRearDb) >= 0.005;
  });
}

void DrawSweepChartOnto(Canvas& canvas, const std::vector<Figures>& all,
                        const SweepChartContext& context) {
  // A frequency that is not a number has no place on the axis.
  std::vector<Figures> sweep;
  for (const Figures& f : all) {
    if (std::isfinite(f.FrequencyMhz)) sweep.push_back(f);
  }
  if (sweep.empty()) return;
  Chart chart(canvas, sweep);
  const bool rear = FrontToRearDiffers(sweep);

  double swr_high = 1;
  double db_low = INFINITY, db_high = -INFINITY;
  for (const Figures& f : sweep) {
    if (f.Swr) swr_high = std::max(swr_high, *f.Swr);
    for (const std::optional<double>* v : {&f.GainDbi, &f.FrontToBackDb, &f.FrontToRearDb}) {
      if (*v && (rear || v != &f.FrontToRearDb)) {
        db_low = std::min(db_low, **v);
        db_high = std::max(db_high, **v);
      }
    }
  }
  if (db_low > db_high) db_low = db_high = 0;
  const Panel swr{kSwrTop, kSwrBottom, SwrScale(swr_high)};
  const Panel db{kDbTop, kDbBottom, DbScale(db_low, db_high)};

  DrawGraphText(canvas, "SWEEP CHART", 48, 0);
  const std::string file = "FILE: " + context.FileName;
  DrawGraphText(canvas, file, std::max(160, 592 - 8 * static_cast<int>(file.size())), 0);
  chart.FrequencyAxis();
  chart.Frame(swr, "SWR");
  chart.Frame(db, "DB");

  chart.Curve(swr, &Figures::Swr, 1);
  chart.Curve(db, &Figures::GainDbi, 2);
  chart.Curve(db, &Figures::FrontToBackDb, 3);
  std::vector<std::pair<int, std::string>> legend = {
      {1, "SWR " + ShortNumber(sweep.front().Z0Ohms) + " OHMS"}, {2, "GAIN DBI"}, {3, "F/B DB"}};
  if (rear) {
    chart.Curve(db, &Figures::FrontToRearDb, 5);
    legend.emplace_back(5, "F/R DB");
  }
  chart.Legend(legend);

  const int footer = RoundPixel(kFooterRow * MetricsForMode(canvas.Mode()).VScale);
  DrawGraphText(canvas, kPlotTitle, 276, footer);
  DrawGraphText(canvas, DateLabel(context.Now), 508, footer);
}

}  // namespace lobemap
