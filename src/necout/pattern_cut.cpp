#include "necout/pattern_cut.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace lobemap {

namespace {

constexpr std::size_t kMinCutPoints = 3;

// A direction with theta folded to 0..180 and phi to [0, 360):
// (-t, p) is (t, p + 180).
struct Direction {
  double theta, phi;
};

double Wrapped360(double degrees) {
  double d = std::fmod(degrees, 360.0);
  if (d < 0) d += 360;
  return d == 360 ? 0 : d;
}

Direction Folded(const PatternPoint& p) {
  if (p.Theta < 0) return {-p.Theta, Wrapped360(p.Phi + 180)};
  return {p.Theta, Wrapped360(p.Phi)};
}

bool SameAngle(double a, double b) { return std::fabs(a - b) < 1e-6; }

// Distance of two azimuths on the circle, or of two vertical planes (which
// repeat every 180 degrees).
double CircleDistance(double a, double b, double period) {
  const double d = std::fmod(std::fabs(a - b), period);
  return std::min(d, period - d);
}

std::optional<PatternCut> AsPrinted(const FrequencyBlock& block) {
  const auto& points = block.Points;
  if (points.size() < kMinCutPoints) return std::nullopt;
  const bool one_theta = std::all_of(points.begin(), points.end(), [&](const PatternPoint& p) {
    return p.Theta == points[0].Theta;
  });
  const bool one_phi = std::all_of(points.begin(), points.end(),
                                   [&](const PatternPoint& p) { return p.Phi == points[0].Phi; });
  if (!one_theta && !one_phi) return std::nullopt;
  PatternCut cut;
  cut.AsPrinted = true;
  cut.Points = points;
  // Two rows of one theta make an azimuth cut, as the program always took it.
  cut.Plane = points[1].Theta == points[2].Theta ? CutPlane::Azimuth : CutPlane::Elevation;
  for (const PatternPoint& p : points) {
    cut.AnglesDeg.push_back(cut.Plane == CutPlane::Azimuth ? p.Phi : 90 - p.Theta);
  }
  cut.ElevationDeg = 90 - points[0].Theta;
  cut.AzimuthDeg = points[0].Phi;
  return cut;
}

struct Angled {
  double angle;
  std::size_t index;  // in the block, so that equal angles keep file order
};

PatternCut Build(CutPlane plane, std::vector<Angled> angled, const FrequencyBlock& block) {
  // Elevation cuts run from behind to the front, azimuth cuts by phi.
  std::stable_sort(angled.begin(), angled.end(), [&](const Angled& a, const Angled& b) {
    return plane == CutPlane::Elevation ? a.angle > b.angle : a.angle < b.angle;
  });
  PatternCut cut;
  cut.Plane = plane;
  for (const Angled& a : angled) {
    if (!cut.AnglesDeg.empty() && SameAngle(cut.AnglesDeg.back(), a.angle)) continue;
    cut.AnglesDeg.push_back(a.angle);
    cut.Points.push_back(block.Points[a.index]);
  }
  return cut;
}

// A full circle of even steps is closed by its first point again at + 360.
void CloseCircle(PatternCut& cut) {
  const auto& a = cut.AnglesDeg;
  if (a.size() < kMinCutPoints) return;
  const double step = a[1] - a[0];
  for (std::size_t i = 2; i < a.size(); ++i) {
    if (!SameAngle(a[i] - a[i - 1], step)) return;
  }
  if (!SameAngle(a.front() + 360 - a.back(), step)) return;
  cut.AnglesDeg.push_back(a.front() + 360);
  cut.Points.push_back(cut.Points.front());
}

std::optional<PatternCut> ElevationCut(const FrequencyBlock& block,
                                       const std::vector<Direction>& dirs, Direction max) {
  // Vertical planes by their azimuth in [0, 180); the zenith lies in all.
  std::vector<double> planes;
  for (const Direction& d : dirs) {
    if (d.theta == 0) continue;
    const double plane = std::fmod(d.phi, 180.0);
    if (std::none_of(planes.begin(), planes.end(), [&](double q) { return SameAngle(q, plane); })) {
      planes.push_back(plane);
    }
  }
  const double wanted = std::fmod(max.phi, 180.0);
  std::stable_sort(planes.begin(), planes.end(), [&](double a, double b) {
    return CircleDistance(a, wanted, 180) < CircleDistance(b, wanted, 180);
  });
  for (const double plane : planes) {
    std::vector<Angled> angled;
    for (std::size_t i = 0; i < dirs.size(); ++i) {
      const Direction& d = dirs[i];
      double angle;
      if (d.theta == 0 || SameAngle(d.phi, plane)) {
        angle = 90 - d.theta;
      } else if (SameAngle(d.phi, plane + 180)) {
        angle = 90 + d.theta;
      } else {
        continue;
      }
      // The plot shows the upper half of the plane.
      if (angle >= 0 && angle <= 180) angled.push_back({angle, i});
    }
    PatternCut cut = Build(CutPlane::Elevation, angled, block);
    if (cut.Points.size() < kMinCutPoints) continue;
    // The azimuth of the half plane in front, where the maximum is.
    cut.AzimuthDeg = SameAngle(wanted, max.phi) ? plane : plane + 180;
    cut.ThroughMaximum = max.theta == 0 || SameAngle(plane, wanted);
    if (cut.AzimuthDeg != plane) {
      // Seen from the other side: the front half plane on the right.
      for (double& a : cut.AnglesDeg) a = 180 - a;
      std::reverse(cut.AnglesDeg.begin(), cut.AnglesDeg.end());
      std::reverse(cut.Points.begin(), cut.Points.end());
    }
    return cut;
  }
  return std::nullopt;
}

std::optional<PatternCut> AzimuthCut(const FrequencyBlock& block,
                                     const std::vector<Direction>& dirs, Direction max) {
  std::vector<double> thetas;
  for (const Direction& d : dirs) {
    if (std::none_of(thetas.begin(), thetas.end(),
                     [&](double t) { return SameAngle(t, d.theta); })) {
      thetas.push_back(d.theta);
    }
  }
  std::stable_sort(thetas.begin(), thetas.end(), [&](double a, double b) {
    return std::fabs(a - max.theta) < std::fabs(b - max.theta);
  });
  for (const double theta : thetas) {
    if (theta == 0 || theta == 180) continue;  // a single direction
    std::vector<Angled> angled;
    for (std::size_t i = 0; i < dirs.size(); ++i) {
      if (SameAngle(dirs[i].theta, theta)) angled.push_back({dirs[i].phi, i});
    }
    PatternCut cut = Build(CutPlane::Azimuth, angled, block);
    if (cut.Points.size() < kMinCutPoints) continue;
    CloseCircle(cut);
    cut.ElevationDeg = 90 - theta;
    cut.ThroughMaximum = SameAngle(theta, max.theta);
    return cut;
  }
  return std::nullopt;
}

}  // namespace

double GainOf(const PatternPoint& point, Polarization polarization) {
  if (polarization == Polarization::kHorizontal) return point.HorizontalGain;
  if (polarization == Polarization::kVertical) return point.VerticalGain;
  return point.TotalGain;
}

PatternCuts CutsOf(const FrequencyBlock& block, Polarization polarization) {
  PatternCuts cuts;
  if (block.Points.empty()) {
    cuts.Problem = block.HasSurfaceWaveTable ? "a surface-wave table is not a radiation pattern"
                                             : "no radiation pattern";
    return cuts;
  }
  if (block.Tables.size() == 1) {
    if (auto cut = AsPrinted(block)) {
      (cut->Plane == CutPlane::Azimuth ? cuts.Azimuth : cuts.Elevation) = std::move(cut);
      return cuts;
    }
  }
  std::vector<Direction> dirs;
  dirs.reserve(block.Points.size());
  std::size_t best = 0;
  for (std::size_t i = 0; i < block.Points.size(); ++i) {
    dirs.push_back(Folded(block.Points[i]));
    if (GainOf(block.Points[i], polarization) > GainOf(block.Points[best], polarization)) best = i;
  }
  cuts.Elevation = ElevationCut(block, dirs, dirs[best]);
  cuts.Azimuth = AzimuthCut(block, dirs, dirs[best]);
  if (!cuts.Elevation && !cuts.Azimuth) cuts.Problem = "a cut of fewer than 3 points";
  return cuts;
}

}  // namespace lobemap
