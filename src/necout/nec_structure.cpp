/*
 * Rebuilds one wire segment's two ends from the centre, length, orientation angles and radius that
 * the segmentation table prints; StartsWire is left false.
 */
#include "necout/nec_structure.h"

#include <cmath>

#include "core/angles.h"

namespace lobemap {

Segment SegmentFromCentre(int number, int tag, Point3 centre, double length, double alpha_deg,
                          double beta_deg, double radius) {
  const double a = alpha_deg / kDegreesPerRadianExact, b = beta_deg / kDegreesPerRadianExact;
  // This is half the segment along its direction; for example, alpha 90 gives about (0, 0,
  // length/2), a vertical segment.
  const Point3 half{length / 2 * std::cos(a) * std::cos(b), length / 2 * std::cos(a) * std::sin(b),
                    length / 2 * std::sin(a)};
  Segment s;
  s.Number = number;
  s.Tag = tag;
  s.End1 = {centre.X - half.X, centre.Y - half.Y, centre.Z - half.Z};
  s.End2 = {centre.X + half.X, centre.Y + half.Y, centre.Z + half.Z};
  s.RadiusM = radius;
  return s;
}

}  // namespace lobemap
