#include "necout/pattern_cut.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numeric>
#include <string>
#include <utility>

#include "necout/direction.h"

namespace lobemap {

namespace {

constexpr std::size_t kMinCutPoints = 3;

// Directions of the pattern in the one folded form.
Direction FoldedPoint(const PatternPoint& p) { return Folded(p.Theta, p.Phi); }

bool SameAngle(double a, double b) { return std::fabs(a - b) < 1e-6; }

// Distance of two azimuths on the circle, or of two vertical planes (which
// repeat every 180 degrees).
double CircleDistance(double a, double b, double period) {
  const double d = std::fmod(std::fabs(a - b), period);
  return std::min(d, period - d);
}

std::optional<PatternCut> AsPrinted(const Solution& block) {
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
  // Two rows of one theta make an azimuth cut, as the program always took it.
  cut.Plane = points[1].Theta == points[2].Theta ? Plane::kE : Plane::kH;
  // Rows beyond theta 180 repeat the circle, and a ring of negative theta
  // lies on the opposite azimuths: such tables are folded instead.
  const bool folds = std::any_of(points.begin(), points.end(), [&](const PatternPoint& p) {
    return cut.Plane == Plane::kH ? std::fabs(p.Theta) > 180 : p.Theta < 0 || p.Theta > 180;
  });
  if (folds) return std::nullopt;
  cut.Points = points;
  cut.FileIndex.resize(points.size());
  std::iota(cut.FileIndex.begin(), cut.FileIndex.end(), std::size_t{0});
  for (const PatternPoint& p : points) {
    cut.AnglesDeg.push_back(cut.Plane == Plane::kE ? p.Phi : 90 - p.Theta);
  }
  cut.ElevationDeg = 90 - FoldedPoint(points[0]).ThetaDeg;
  cut.AzimuthDeg = points[0].Phi;
  return cut;
}

struct Angled {
  double Angle;
  std::size_t Index;  // in the block, so that equal angles keep file order
};

PatternCut Build(Plane plane, std::vector<Angled> angled, const Solution& block) {
  // Elevation cuts run from behind to the front, azimuth cuts by phi.
  std::stable_sort(angled.begin(), angled.end(), [&](const Angled& a, const Angled& b) {
    return plane == Plane::kH ? a.Angle > b.Angle : a.Angle < b.Angle;
  });
  PatternCut cut;
  cut.Plane = plane;
  for (const Angled& a : angled) {
    if (!cut.AnglesDeg.empty() && SameAngle(cut.AnglesDeg.back(), a.Angle)) continue;
    cut.AnglesDeg.push_back(a.Angle);
    cut.Points.push_back(block.Points[a.Index]);
    cut.FileIndex.push_back(a.Index);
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
  cut.FileIndex.push_back(cut.FileIndex.front());
}

std::optional<PatternCut> ElevationCut(const Solution& block, const std::vector<Direction>& dirs,
                                       Direction max) {
  // Vertical planes by their azimuth in [0, 180); the zenith lies in all.
  std::vector<double> planes;
  for (const Direction& d : dirs) {
    if (d.ThetaDeg == 0) continue;
    const double plane = std::fmod(d.PhiDeg, 180.0);
    if (std::none_of(planes.begin(), planes.end(), [&](double q) { return SameAngle(q, plane); })) {
      planes.push_back(plane);
    }
  }
  const double wanted = std::fmod(max.PhiDeg, 180.0);
  // In free space the plane is a whole circle; over ground the engine
  // prints nothing below the horizon.
  const bool full_circle = block.Environment.Ground == GroundKind::kFreeSpace;
  std::stable_sort(planes.begin(), planes.end(), [&](double a, double b) {
    return CircleDistance(a, wanted, 180) < CircleDistance(b, wanted, 180);
  });
  for (const double plane : planes) {
    std::vector<Angled> angled;
    for (std::size_t i = 0; i < dirs.size(); ++i) {
      const Direction& d = dirs[i];
      double angle;
      // Front half plane from -90 (below) through 0 to the zenith at 90,
      // back half plane on to 270.
      if (d.ThetaDeg == 0 || SameAngle(d.PhiDeg, plane)) {
        angle = 90 - d.ThetaDeg;
      } else if (SameAngle(d.PhiDeg, plane + 180)) {
        angle = 90 + d.ThetaDeg;
      } else {
        continue;
      }
      if (full_circle || (angle >= 0 && angle <= 180)) angled.push_back({angle, i});
    }
    PatternCut cut = Build(Plane::kH, angled, block);
    if (cut.Points.size() < kMinCutPoints) continue;
    // The azimuth of the half plane in front, where the maximum is.
    cut.AzimuthDeg = SameAngle(wanted, max.PhiDeg) ? plane : plane + 180;
    cut.ThroughMaximum = max.ThetaDeg == 0 || SameAngle(plane, wanted);
    if (cut.AzimuthDeg != plane) {
      // Seen from the other side: the front half plane on the right.
      for (double& a : cut.AnglesDeg) a = 180 - a;
      std::reverse(cut.AnglesDeg.begin(), cut.AnglesDeg.end());
      std::reverse(cut.Points.begin(), cut.Points.end());
      std::reverse(cut.FileIndex.begin(), cut.FileIndex.end());
    }
    return cut;
  }
  return std::nullopt;
}

std::optional<PatternCut> AzimuthCut(const Solution& block, const std::vector<Direction>& dirs,
                                     Direction max) {
  std::vector<double> thetas;
  for (const Direction& d : dirs) {
    if (std::none_of(thetas.begin(), thetas.end(),
                     [&](double t) { return SameAngle(t, d.ThetaDeg); })) {
      thetas.push_back(d.ThetaDeg);
    }
  }
  std::stable_sort(thetas.begin(), thetas.end(), [&](double a, double b) {
    return std::fabs(a - max.ThetaDeg) < std::fabs(b - max.ThetaDeg);
  });
  for (const double theta : thetas) {
    if (theta == 0 || theta == 180) continue;  // a single direction
    std::vector<Angled> angled;
    for (std::size_t i = 0; i < dirs.size(); ++i) {
      if (SameAngle(dirs[i].ThetaDeg, theta)) angled.push_back({dirs[i].PhiDeg, i});
    }
    PatternCut cut = Build(Plane::kE, angled, block);
    if (cut.Points.size() < kMinCutPoints) continue;
    CloseCircle(cut);
    cut.ElevationDeg = 90 - theta;
    cut.ThroughMaximum = SameAngle(theta, max.ThetaDeg);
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

Result<PatternCuts> CutsOf(const Solution& block, Polarization polarization) {
  if (std::string why = WhyNoPattern(block); !why.empty()) return Fail(std::move(why));
  PatternCuts cuts;
  if (block.Tables.size() == 1) {
    if (auto cut = AsPrinted(block)) {
      (cut->Plane == Plane::kE ? cuts.Azimuth : cuts.Elevation) = std::move(cut);
      return cuts;
    }
  }
  std::vector<Direction> dirs;
  dirs.reserve(block.Points.size());
  std::size_t best = 0;
  for (std::size_t i = 0; i < block.Points.size(); ++i) {
    dirs.push_back(FoldedPoint(block.Points[i]));
    if (GainOf(block.Points[i], polarization) > GainOf(block.Points[best], polarization)) best = i;
  }
  cuts.Elevation = ElevationCut(block, dirs, dirs[best]);
  cuts.Azimuth = AzimuthCut(block, dirs, dirs[best]);
  if (!cuts.Elevation && !cuts.Azimuth) return Fail("a cut of fewer than 3 points");
  return cuts;
}

std::string WhyNoPattern(const Solution& block) {
  if (block.IsScattering()) return "plane-wave excitation: a scattering pattern, not antenna gain";
  if (block.Points.empty()) {
    if (block.AverageGainOnly) return "the pattern card asks for the average gain only";
    return block.HasSurfaceWaveTable ? "a surface-wave table is not a radiation pattern"
                                     : "no radiation pattern";
  }
  return HasGain(block, Polarization::kTotal) ? std::string() : "no radiation in the pattern";
}

bool HasGain(const Solution& block, Polarization polarization) {
  return std::any_of(block.Points.begin(), block.Points.end(),
                     [&](const PatternPoint& p) { return GainOf(p, polarization) > kNoGainDb; });
}

}  // namespace lobemap
