/*
 * Turns a solution's printed pattern points into a theta-by-phi grid and draws it as a projected
 * wire mesh, together with the structure, the direction of maximum gain, the axes, labels and a
 * gain-band legend. GridOf is the shared step: Why3dNotOffered uses it to refuse single cuts, and
 * DrawPattern3dOnto uses it to place each grid node at a radius that shrinks with the node's depth
 * below the maximum gain. Each mesh edge takes the band colour of the mean depth of its two ends.
 */
#include "plot/pattern_3d_view.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <map>
#include <vector>

#include "necout/direction.h"
#include "necout/pattern_cut.h"
#include "plot/graph_text.h"
#include "plot/plot_setup.h"
#include "plot/structure_view.h"

namespace lobemap {

namespace {

constexpr double kRadiansPerDegree = 3.141592653589793 / 180;
constexpr double kDeepestDb = 50;
constexpr double kStructureShare = 0.25;  // of the pattern's radius
// Tolerance in degrees used when testing whether the phi span already reaches 360.
constexpr double kSame = 1e-6;

// Printed angles as keys, to thousandths of a degree.
long long AngleKey(double degrees) { return std::llround(degrees * 1000); }

// Gains holds one row per theta, so Gain(t, p) reads index t * Phis.size() + p.
struct Grid {
  std::vector<double> Thetas, Phis;  // in order
  std::vector<double> Gains;         // thetas x phis, NaN where not printed
  double Gain(std::size_t t, std::size_t p) const { return Gains[t * Phis.size() + p]; }
};

// Collects the distinct angles in maps keyed by AngleKey, so they come out sorted and angles
// within a thousandth of a degree merge into one. Each point is then written into its cell.
// Directions that were never printed stay NaN, and the mesh leaves out every edge that touches
// them.
Grid GridOf(const Solution& solution) {
  std::map<long long, double> thetas, phis;
  for (const PatternPoint& p : solution.Points) {
    thetas.emplace(AngleKey(p.Theta), p.Theta);
    phis.emplace(AngleKey(p.Phi), p.Phi);
  }
  Grid g;
  std::map<long long, std::size_t> theta_index, phi_index;
  for (const auto& [key, value] : thetas) {
    theta_index[key] = g.Thetas.size();
    g.Thetas.push_back(value);
  }
  for (const auto& [key, value] : phis) {
    phi_index[key] = g.Phis.size();
    g.Phis.push_back(value);
  }
  g.Gains.assign(g.Thetas.size() * g.Phis.size(), std::numeric_limits<double>::quiet_NaN());
  for (const PatternPoint& p : solution.Points) {
    double& slot =
        g.Gains[theta_index[AngleKey(p.Theta)] * g.Phis.size() + phi_index[AngleKey(p.Phi)]];
    if (std::isnan(slot)) slot = p.TotalGain;  // the first of a direction printed twice
  }
  return g;
}

// Spherical to Cartesian with theta measured from the +z axis. For example, theta 90 and phi 0
// give (radius, 0, 0).
Point3 Towards(double theta_deg, double phi_deg, double radius) {
  const double t = theta_deg * kRadiansPerDegree, p = phi_deg * kRadiansPerDegree;
  return {radius * std::sin(t) * std::cos(p), radius * std::sin(t) * std::sin(p),
          radius * std::cos(t)};
}

// Depth 0 gives radius 1, and 10 dB gives 1 / 1.8, about 0.556. The depth is capped at 50 dB,
// which gives 1 / 1.8^5, about 0.053.
double RadiusOf(double depth) { return 1 / std::pow(1.8, std::min(depth, kDeepestDb) / 10); }

}  // namespace

std::string Why3dNotOffered(const Solution& solution) {
  const std::string why = WhyNoPattern(solution);
  if (!why.empty()) return why;
  const Grid g = GridOf(solution);
  // Fewer than two distinct values of either angle means the points form a single cut.
  if (g.Thetas.size() < 2 || g.Phis.size() < 2) {
    return "the pattern is one cut: a 3-D view needs theta and phi both to vary";
  }
  return {};
}

int GainBandColor(double depth, bool monochrome) {
  if (monochrome) return 15;
  // Each band includes its lower edge: a depth of exactly 3 falls in the 3-10 band and gets colour
  // 14.
  if (depth < 3) return 12;
  if (depth < 10) return 14;
  if (depth < 20) return 10;
  if (depth < 30) return 11;
  return 9;
}

void DrawPattern3dOnto(Canvas& canvas, const Pattern3dScene& scene, const ViewAngles& view) {
  const Solution& solution = *scene.Solution;
  const bool mono = canvas.IsMonochrome();
  const Grid g = GridOf(solution);
  // Ties keep the first point printed with the highest gain.
  double max_gain = -std::numeric_limits<double>::infinity();
  const PatternPoint* max_point = nullptr;
  for (const PatternPoint& p : solution.Points) {
    if (p.TotalGain > max_gain) {
      max_gain = p.TotalGain;
      max_point = &p;
    }
  }
  const Projection projection(view, {}, 1, canvas.Height());
  const bool over_ground = solution.Environment.Ground != GroundKind::kFreeSpace;
  if (over_ground) DrawGroundGrid(canvas, projection, 0, 0, 1.1, 10);

  if (scene.Structure && !scene.Structure->Empty()) {
    // The structure is scaled so that its radius becomes a quarter of the pattern's unit radius. A
    // structure of radius 5 m gets a scale of 0.05. A zero radius is skipped, so the scale never
    // divides by zero.
    const double radius = FactsOf(*scene.Structure).RadiusM;
    if (radius > 0) {
      DrawStructureWires(canvas, *scene.Structure, projection, kStructureShare / radius,
                         mono ? canvas.MaxColor() : 7);
    }
  }

  // The mesh: every pair of neighbours along a theta line and a phi line.
  const std::size_t nt = g.Thetas.size(), np = g.Phis.size();
  // One screen point per grid node. Nodes with NaN gain are left unset and never read, because
  // edge returns early for them.
  std::vector<ScreenPoint> at(nt * np);
  for (std::size_t t = 0; t < nt; ++t) {
    for (std::size_t p = 0; p < np; ++p) {
      const double gain = g.Gain(t, p);
      if (!std::isnan(gain)) {
        at[t * np + p] = projection.At(Towards(g.Thetas[t], g.Phis[p], RadiusOf(max_gain - gain)));
      }
    }
  }
  const auto edge = [&](std::size_t t1, std::size_t p1, std::size_t t2, std::size_t p2) {
    const double a = g.Gain(t1, p1), b = g.Gain(t2, p2);
    if (std::isnan(a) || std::isnan(b)) return;
    // The edge is coloured by its mean depth. Ends 2 dB and 6 dB below the maximum give a depth of
    // 4, which is colour 14.
    const double depth = max_gain - (a + b) / 2;
    SceneLine(canvas, at[t1 * np + p1], at[t2 * np + p2], GainBandColor(depth, mono));
  };
  // Phi closes round the circle unless its last line is its first again.
  const double phi_span = g.Phis.back() - g.Phis.front();
  const double phi_step = np > 1 ? g.Phis[1] - g.Phis[0] : 0;
  // Phis of 0, 10, ..., 350 span 350 with a step of 10, which sums to 360, so the circle closes.
  // Phis of 0 to 360 span 360, which fails the first test, so no extra edge is drawn. At least
  // three phis are needed.
  const bool closes =
      np > 2 && phi_span < 360 - kSame && std::fabs(phi_span + phi_step - 360) < 1e-3;
  for (std::size_t t = 0; t < nt; ++t) {
    for (std::size_t p = 0; p < np; ++p) {
      if (t + 1 < nt) edge(t, p, t + 1, p);
      if (p + 1 < np) edge(t, p, t, p + 1);
      // The closing edge joins the last phi line back to the first.
      if (closes && p + 1 == np) edge(t, p, t, 0);
    }
  }

  // The maximum: a line from the centre and its figures.
  if (max_point) {
    const ScreenPoint centre = projection.At({});
    // Length 1.08 reaches past the unit radius of the maximum, so the line ends outside the mesh.
    const ScreenPoint tip = projection.At(Towards(max_point->Theta, max_point->Phi, 1.08));
    SceneLine(canvas, centre, tip, mono ? canvas.MaxColor() : 15);
    // The label sits 4 pixels right of and above the tip, clamped so that x stays between 0 and
    // 600 and the text row stays on the canvas.
    DrawGraphText(canvas, "MAX", RoundPixel(std::clamp(tip.X + 4, 0.0, 600.0)),
                  RoundPixel(std::clamp(tip.Y - 4, 0.0, canvas.Height() - 8.0)));
  }
  DrawAxes(canvas, projection);

  const int text_row = canvas.Height() - 8;
  DrawGraphText(canvas, "3-D PATTERN", 0, 0);
  if (!scene.FileName.empty()) DrawGraphText(canvas, "FILE: " + scene.FileName, 0, 8);
  const std::string mhz = FixedText(solution.FrequencyMhz, 3) + " MHZ";
  DrawRightText(canvas, mhz, 0);
  const std::string norm = "NORMALIZED AT " + FixedText(max_gain, 2) + " DBI";
  DrawRightText(canvas, norm, 8);
  DrawRightText(canvas, GroundText(solution.Environment.Ground), 16);
  if (max_point) {
    const lobemap::Direction d = Folded(max_point->Theta, max_point->Phi);
    // Elevation is 90 minus the folded theta, so a theta of 60 prints as EL 30.0.
    DrawGraphText(canvas,
                  "MAX AT EL " + FixedText(90 - d.ThetaDeg, 1) + " AZ " + FixedText(d.PhiDeg, 1), 0,
                  text_row - 8);
  }
  DrawGraphText(canvas, ViewText(view), 0, text_row);
  // The gain bands.
  const char* bands[] = {"  0 TO -3 DB", " -3 TO -10", "-10 TO -20", "-20 TO -30", "BELOW -30"};
  const double depths[] = {0, 3, 10, 20, 30};
  for (int i = 0; i < 5; ++i) {
    const int row = 32 + 8 * i;
    // Half a dB into each band picks that band's colour: 0.5 gives 12, 3.5 gives 14, 10.5 gives
    // 10, 20.5 gives 11, and 30.5 gives 9.
    const int color = GainBandColor(depths[i] + 0.5, mono);
    // Each swatch is 14 pixels wide and 6 rows high inside its 8-row line. The band text starts 4
    // pixels after the swatch.
    for (int x = 520; x < 534; ++x) {
      for (int y = row + 1; y < row + 7; ++y) canvas.SetPixel(x, y, color);
    }
    DrawGraphText(canvas, bands[i], 538, row);
  }
}

}  // namespace lobemap
