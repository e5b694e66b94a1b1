#include "plot/smith_chart.h"

#include <cmath>
#include <complex>
#include <limits>

#include "necout/figures_text.h"
#include "plot/graph_text.h"
#include "plot/plot_setup.h"
#include "plot/sweep_points.h"

namespace lobemap {

namespace {

using Gamma = std::complex<double>;

// The unit circle: its centre in design coordinates, its radius in pixels
// across (the rows are scaled so that it looks round on every mode).
constexpr double kCentreX = 300, kCentreRow = 102, kRadius = 170;
constexpr double kDesignPerPixel = 1 / 2.4;  // a 480-line pixel is square
constexpr double kReadoutRow = 8;
constexpr double kFooterRow = 190;
constexpr int kTextColumn = 488;
constexpr double kGridValues[] = {0.2, 0.5, 1, 2, 5};
constexpr int kSwrCircleColor = 10, kLocusColor = 14, kMarkColor = 13;
constexpr int kSteps = 720;  // segments of a full circle

std::optional<Gamma> GammaOf(double resistance, double reactance, double z0) {
  if (!(z0 > 0) || std::isnan(resistance) || std::isnan(reactance) || resistance < 0) {
    return std::nullopt;
  }
  if (std::isinf(resistance) || std::isinf(reactance)) return Gamma(1, 0);
  const std::optional<Reflection> g = ReflectionCoefficient(resistance, reactance, z0);
  // Impedances too large to reckon with lie at the open circuit.
  if (!g || !std::isfinite(g->Re) || !std::isfinite(g->Im)) return Gamma(1, 0);
  const Gamma gamma(g->Re, g->Im);
  return std::abs(gamma) > 1 ? gamma / std::abs(gamma) : gamma;
}

class Smith {
 public:
  explicit Smith(int mode) : m_(MetricsForMode(mode)) {}

  double X(Gamma g) const { return kCentreX + g.real() * kRadius; }
  double Y(Gamma g) const {
    return (kCentreRow - g.imag() * kRadius * kDesignPerPixel) * static_cast<double>(m_.VScale);
  }
  Pixel At(Gamma g) const { return {RoundPixel(X(g)), RoundPixel(Y(g))}; }

  const ModeMetrics& Metrics() const { return m_; }
  int Color(int color) const { return m_.ColorScreen ? color : 1; }
  std::string Colored(int color, const std::string& text) const {
    if (!m_.ColorScreen) return text;
    return static_cast<char>(128 + color) + text;
  }

 private:
  ModeMetrics m_;
};

class Drawing {
 public:
  Drawing(Canvas& canvas) : canvas_(canvas), smith_(canvas.Mode()) {}

  const Smith& Chart() const { return smith_; }

  // The circle of centre c and radius r in the reflection plane, drawn only
  // inside the unit circle, as a chain of short lines.
  void PlaneCircle(Gamma c, double r, int color, bool dotted) {
    Pixel last;
    bool inside = false;  // the last point lay inside
    for (int i = 0; i <= kSteps; ++i) {
      const double a = 2 * kPlotPi * i / kSteps;
      const Gamma g = c + std::polar(r, a);
      if (std::abs(g) > 1 + 1e-9) {
        inside = false;
        continue;
      }
      const Pixel p = smith_.At(g);
      if (inside && !(dotted && i % 2)) canvas_.Line(last.X, last.Y, p.X, p.Y, color);
      last = p;
      inside = true;
    }
  }

  void Grid() {
    const int grid = smith_.Color(kGridColor);
    PlaneCircle({0, 0}, 1, grid, false);
    const Pixel left = smith_.At({-1, 0}), right = smith_.At({1, 0});
    canvas_.Line(left.X, left.Y, right.X, right.Y, grid);
    for (double v : kGridValues) {
      // Resistance circle r = v and the reactance arcs x = +v and -v.
      PlaneCircle({v / (1 + v), 0}, 1 / (1 + v), grid, false);
      PlaneCircle({1, 1 / v}, 1 / v, grid, false);
      PlaneCircle({1, -1 / v}, 1 / v, grid, false);
    }
    const std::string blank;
    for (double v : kGridValues) {
      const std::string text = ShortNumber(v);
      // Resistance labels above the real axis, left of their circle's crossing.
      const Pixel r = smith_.At({(v - 1) / (v + 1), 0});
      DrawGraphText(canvas_, text, r.X - 8 * static_cast<int>(text.size()) - 1, r.Y - 9);
      // Reactance labels just outside the rim, where the arcs meet it.
      for (double sign : {1.0, -1.0}) {
        const Gamma g = (Gamma(0, sign * v) - 1.0) / (Gamma(0, sign * v) + 1.0);
        const Pixel at = smith_.At(g * 1.07);
        const std::string label = (sign > 0 ? "+J" : "-J") + text;
        const int width = 8 * static_cast<int>(label.size());
        const int col = g.real() < -0.3 ? at.X - width : g.real() > 0.3 ? at.X : at.X - width / 2;
        DrawGraphText(canvas_, label, col, at.Y - 4);
      }
    }
  }

  void SwrCircle() { PlaneCircle({0, 0}, 1.0 / 3, smith_.Color(kSwrCircleColor), true); }

  void Mark(Pixel p, int color) {
    canvas_.Line(p.X - 2, p.Y, p.X + 2, p.Y, color);
    canvas_.Line(p.X, p.Y - 2, p.X, p.Y + 2, color);
  }

  void Label(Pixel p, const std::string& text) {
    // Right of the point, or left of it near the right edge of the chart.
    const int width =
        8 * static_cast<int>(text.size()) - (static_cast<unsigned char>(text[0]) >= 128 ? 8 : 0);
    const int col = p.X + 5 + width > kTextColumn - 8 ? p.X - 5 - width : p.X + 5;
    DrawGraphText(canvas_, text, col, p.Y - 9);
  }

  void Cursor(Pixel p) {
    const int color = smith_.Color(kCursorColor);
    canvas_.Line(p.X - 4, p.Y - 4, p.X + 4, p.Y - 4, color);
    canvas_.Line(p.X - 4, p.Y + 4, p.X + 4, p.Y + 4, color);
    canvas_.Line(p.X - 4, p.Y - 4, p.X - 4, p.Y + 4, color);
    canvas_.Line(p.X + 4, p.Y - 4, p.X + 4, p.Y + 4, color);
  }

 private:
  Canvas& canvas_;
  Smith smith_;
};

}  // namespace

std::optional<Pixel> SmithPixel(int mode, double resistance, double reactance, double z0_ohms) {
  const std::optional<Gamma> g = GammaOf(resistance, reactance, z0_ohms);
  if (!g) return std::nullopt;
  return Smith(mode).At(*g);
}

std::optional<std::size_t> SmithChartPointAt(int mode, const std::vector<Figures>& sweep,
                                             double z0_ohms, int x, int y) {
  const Smith smith(mode);
  const Pixel centre = smith.At({0, 0}), top = smith.At({0, 1});
  const double across = (x - centre.X) / kRadius;
  const double down = static_cast<double>(y - centre.Y) / (centre.Y - top.Y);
  if (std::hypot(across, down) > 1.05) return std::nullopt;
  std::optional<std::size_t> nearest;
  double best = std::numeric_limits<double>::infinity();
  for (std::size_t i : FrequencyOrder(sweep)) {
    const Figures& f = sweep[i];
    if (!f.ResistanceOhms || !f.ReactanceOhms) continue;
    const std::optional<Pixel> p = SmithPixel(mode, *f.ResistanceOhms, *f.ReactanceOhms, z0_ohms);
    if (!p) continue;
    const double d = std::hypot(p->X - x, p->Y - y);
    if (d < best) {
      best = d;
      nearest = i;
    }
  }
  return nearest;
}

void DrawSmithChartOnto(Canvas& canvas, const std::vector<Figures>& sweep,
                        const SmithChartContext& context) {
  Drawing d(canvas);
  const Smith& smith = d.Chart();
  const double vscale = smith.Metrics().VScale;
  d.Grid();
  d.SwrCircle();

  // The points of the frequencies with an impedance on the chart, in rising
  // frequency.
  struct Point {
    std::size_t Index;
    Pixel At;
  };
  std::vector<Point> points;
  for (std::size_t i : FrequencyOrder(sweep)) {
    const Figures& f = sweep[i];
    if (!f.ResistanceOhms || !f.ReactanceOhms) continue;
    if (const std::optional<Pixel> p =
            SmithPixel(canvas.Mode(), *f.ResistanceOhms, *f.ReactanceOhms, context.Z0Ohms)) {
      points.push_back({i, *p});
    }
  }
  const int locus = smith.Color(kLocusColor), mark = smith.Color(kMarkColor);
  for (std::size_t k = 1; k < points.size(); ++k) {
    canvas.Line(points[k - 1].At.X, points[k - 1].At.Y, points[k].At.X, points[k].At.Y, locus);
  }
  for (const Point& p : points) d.Mark(p.At, mark);

  if (!points.empty()) {
    // The lowest SWR against this Z0, then the two ends of the sweep.
    const Point* lowest = nullptr;
    double lowest_swr = std::numeric_limits<double>::infinity();
    for (const Point& p : points) {
      const Figures& f = sweep[p.Index];
      const std::optional<double> swr =
          StandingWaveRatio(*f.ResistanceOhms, *f.ReactanceOhms, context.Z0Ohms);
      if (swr && *swr < lowest_swr) {
        lowest_swr = *swr;
        lowest = &p;
      }
    }
    // At an end of the sweep the SWR joins the frequency's label.
    char swr_text[32] = "";
    if (lowest) std::snprintf(swr_text, sizeof swr_text, "SWR %.2f", lowest_swr);
    const auto end_label = [&](const Point& p) {
      std::string text = MhzText(sweep[p.Index].FrequencyMhz);
      if (&p == lowest) text += std::string("  ") + swr_text;
      d.Label(p.At, smith.Colored(kLocusColor, text));
    };
    end_label(points.front());
    if (points.size() > 1) end_label(points.back());
    if (lowest && lowest != &points.front() && lowest != &points.back()) {
      d.Label(lowest->At, smith.Colored(kSwrCircleColor, swr_text));
    }
  }

  // The title, Z0 and the key on the right.
  DrawGraphText(canvas, "SMITH CHART", 48, 0);
  const std::string file = "FILE: " + context.FileName;
  DrawGraphText(canvas, file, std::max(160, 592 - 8 * static_cast<int>(file.size())), 0);
  const auto text_row = [&](double design_row) { return RoundPixel(design_row * vscale); };
  DrawGraphText(canvas, "Z0 = " + ShortNumber(context.Z0Ohms) + " OHMS", kTextColumn, text_row(40));
  DrawGraphText(canvas, smith.Colored(kSwrCircleColor, "... SWR 2:1"), kTextColumn, text_row(52));
  DrawGraphText(canvas, smith.Colored(kMarkColor, "+"), kTextColumn, text_row(60));
  DrawGraphText(canvas, "FREQUENCIES", kTextColumn + 16, text_row(60));

  if (context.Cursor && *context.Cursor < sweep.size()) {
    const Figures& f = sweep[*context.Cursor];
    for (const Point& p : points) {
      if (p.Index == *context.Cursor) d.Cursor(p.At);
    }
    DrawGraphText(canvas, smith.Colored(kCursorColor, CursorReadout(f)), 48, text_row(kReadoutRow));
  }

  const int footer = text_row(kFooterRow);
  DrawGraphText(canvas, kPlotTitle, 276, footer);
  DrawGraphText(canvas, DateLabel(context.Now), 508, footer);
}

}  // namespace lobemap
