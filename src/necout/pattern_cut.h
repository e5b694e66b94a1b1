#pragma once
// Cuts through the pattern of one frequency block: the elevation cut (a
// vertical plane) and the azimuth cut (a cone of one elevation) that a plot
// draws. A block printed as one cut offers that cut, its rows as they stand;
// a 3-D grid or several tables offer both cuts through the maximum, or the
// sweeps nearest to it where none passes through it.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "core/plane.h"
#include "necout/nec_output.h"
#include "necout/polarization.h"
#include "platform/result.h"

namespace lobemap {

struct PatternCut {
  lobemap::Plane Plane = lobemap::Plane::kH;  // kE: an azimuth cut, kH: an elevation cut
  // The points in drawing order with their plot angles in degrees: an
  // elevation cut runs from 180 (behind, on the ground) to 0 (in front),
  // 90 - theta, and in free space on round the circle from 270 (below,
  // behind) to -90 (below, in front); an azimuth cut by phi.
  std::vector<PatternPoint> Points;
  std::vector<double> AnglesDeg;
  std::vector<std::size_t> FileIndex;  // of each point in the solution: ties go to the first
  double ElevationDeg = 0;             // azimuth cut: where it lies (90 - theta)
  double AzimuthDeg = 0;               // elevation cut: the azimuth of its vertical plane
  bool ThroughMaximum = true;
  bool AsPrinted = false;  // one table of the printout, rows as they stand
};

// The cuts a solution offers: one of them at least.
struct PatternCuts {
  std::optional<PatternCut> Elevation;
  std::optional<PatternCut> Azimuth;
};

// The gain column of a polarization.
double GainOf(const PatternPoint& point, Polarization polarization);

// Whether any direction has a gain in that column.
bool HasGain(const Solution& block, Polarization polarization);

// Why a solution has no antenna pattern to draw or measure, or an empty text.
std::string WhyNoPattern(const Solution& block);

// Cuts of fewer than 3 points are not offered; why there is no cut to draw
// when neither is there.
Result<PatternCuts> CutsOf(const Solution& block, Polarization polarization);

}  // namespace lobemap
