#include "necout/figures.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstddef>
#include <vector>

#include "necout/direction.h"

namespace lobemap {

namespace {

// Angles printed to two decimals compare equal within this; it also absorbs
// the rounding of phi + 180 taken modulo 360.
constexpr double kAngleEps = 1e-6;
// Gains are printed to two decimals; a direction exactly 3 dB down must not
// count as "more than 3 dB below" through rounding of the subtraction.
constexpr double kGainEps = 1e-9;
constexpr double kBeamwidthDrop = 3;

struct GainDirection {
  double Theta = 0;  // [0, 180]
  double Phi = 0;    // [0, 360)
  double Gain = 0;
};

// (a - b) taken into [0, 360).
double AngleFrom(double a, double b) {
  double d = Remainder360(a - b);
  if (d < 0) d += 360;
  if (d >= 360 - kAngleEps) d = 0;
  return d;
}

bool SameAngle(double a, double b) { return AngleFrom(a, b) < kAngleEps; }

bool SameTheta(double a, double b) { return std::abs(a - b) < kAngleEps; }

GainDirection Normalised(const PatternPoint& p) {
  const lobemap::Direction d = Folded(p.Theta, p.Phi);
  return {d.ThetaDeg, d.PhiDeg, p.TotalGain};
}

struct PlanePoint {
  double Angle = 0;  // along the plane, degrees
  double Gain = 0;
};

// One side of the walk from the maximum: the offset of the -3 dB crossing,
// or nothing when the side runs out of directions first. `side` is sorted
// by offset from the maximum.
std::optional<double> Crossing(const std::vector<PlanePoint>& side, double max_gain) {
  const double level = max_gain - kBeamwidthDrop;
  double previous_angle = 0;
  double previous_gain = max_gain;
  for (const PlanePoint& p : side) {
    if (max_gain - p.Gain > kBeamwidthDrop + kGainEps) {
      const double fraction =
          std::clamp((previous_gain - level) / (previous_gain - p.Gain), 0.0, 1.0);
      return previous_angle + (p.Angle - previous_angle) * fraction;
    }
    previous_angle = p.Angle;
    previous_gain = p.Gain;
  }
  return std::nullopt;
}

// The beamwidth in a plane whose directions are given by their angle along
// it; the plane is a circle, each side of the maximum the half circle that
// starts there (the direction exactly opposite belongs to neither side).
std::optional<double> Beamwidth(const std::vector<PlanePoint>& plane, double max_angle,
                                double max_gain) {
  // Offsets in file order, stably sorted, so that of directions given twice
  // the first one counts.
  std::vector<PlanePoint> offsets;
  offsets.reserve(plane.size());
  for (const PlanePoint& p : plane) offsets.push_back({AngleFrom(p.Angle, max_angle), p.Gain});
  std::stable_sort(offsets.begin(), offsets.end(),
                   [](const PlanePoint& a, const PlanePoint& b) { return a.Angle < b.Angle; });
  std::vector<PlanePoint> ahead;
  std::vector<PlanePoint> behind;
  double last = 0;  // the maximum itself and its repeats are skipped
  for (const PlanePoint& p : offsets) {
    if (p.Angle - last < kAngleEps) continue;
    last = p.Angle;
    if (p.Angle < 180 - kAngleEps) {
      ahead.push_back(p);
    } else if (p.Angle > 180 + kAngleEps) {
      behind.push_back({360 - p.Angle, p.Gain});
    }
  }
  std::reverse(behind.begin(), behind.end());
  const std::optional<double> right = Crossing(ahead, max_gain);
  const std::optional<double> left = Crossing(behind, max_gain);
  if (!right || !left) return std::nullopt;
  return *right + *left;
}

}  // namespace

std::optional<Reflection> ReflectionCoefficient(double resistance, double reactance,
                                                double z0_ohms) {
  const std::complex<double> z(resistance, reactance);
  const std::complex<double> sum = z + z0_ohms;
  if (std::abs(sum) == 0) return std::nullopt;
  const std::complex<double> g = (z - z0_ohms) / sum;
  return Reflection{g.real(), g.imag()};
}

std::optional<double> StandingWaveRatio(double resistance, double reactance, double z0_ohms) {
  const std::optional<Reflection> g = ReflectionCoefficient(resistance, reactance, z0_ohms);
  if (!g) return std::nullopt;
  const double magnitude = std::hypot(g->Re, g->Im);
  if (!(magnitude < 1)) return std::nullopt;
  return (1 + magnitude) / (1 - magnitude);
}

Figures ComputeFigures(const Solution& block, double z0_ohms) {
  Figures f;
  f.FrequencyMhz = block.FrequencyMhz;
  f.Z0Ohms = z0_ohms;
  if (block.HasImpedance) {
    f.ResistanceOhms = block.ResistanceOhms;
    f.ReactanceOhms = block.ReactanceOhms;
    f.Swr = StandingWaveRatio(block.ResistanceOhms, block.ReactanceOhms, z0_ohms);
  }

  std::vector<GainDirection> directions;
  directions.reserve(block.Points.size());
  for (const PatternPoint& p : block.Points) {
    if (std::isfinite(p.Theta) && std::isfinite(p.Phi) && std::isfinite(p.TotalGain)) {
      directions.push_back(Normalised(p));
    }
  }
  if (directions.empty()) return f;

  // The first of equal maxima in file order.
  GainDirection max = directions.front();
  for (const GainDirection& d : directions) {
    if (d.Gain > max.Gain) max = d;
  }
  // A pattern with no radiation anywhere has no direction to measure from.
  if (max.Gain <= kNoGainDb) return f;
  f.GainDbi = max.Gain;
  f.ElevationDeg = 90 - max.Theta;
  f.AzimuthDeg = max.Phi;

  std::optional<double> rear;
  std::vector<PlanePoint> azimuth_sweep;
  std::vector<PlanePoint> vertical_plane;
  for (const GainDirection& d : directions) {
    if (SameTheta(d.Theta, max.Theta)) {
      const double from_max = AngleFrom(d.Phi, max.Phi);
      if (!f.FrontToBackDb && SameAngle(from_max, 180)) f.FrontToBackDb = max.Gain - d.Gain;
      if (from_max > 90 + kAngleEps && from_max < 270 - kAngleEps) {
        rear = std::max(rear.value_or(d.Gain), d.Gain);
      }
      azimuth_sweep.push_back({d.Phi, d.Gain});
    }
    // Front horizon 0, zenith 90, back horizon 180.
    if (SameAngle(d.Phi, max.Phi)) {
      vertical_plane.push_back({90 - d.Theta, d.Gain});
    } else if (SameAngle(d.Phi, max.Phi + 180)) {
      vertical_plane.push_back({90 + d.Theta, d.Gain});
    }
  }
  if (rear) f.FrontToRearDb = max.Gain - *rear;
  f.BeamwidthAzDeg = Beamwidth(azimuth_sweep, max.Phi, max.Gain);
  f.BeamwidthElDeg = Beamwidth(vertical_plane, *f.ElevationDeg, max.Gain);
  return f;
}

}  // namespace lobemap
