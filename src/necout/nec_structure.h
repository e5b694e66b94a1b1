#pragma once
// The antenna as the engine built it, from its own printout: every wire
// segment (its ends from the centre, length and orientation printed in the
// segmentation table) and every surface patch, and per solution the feed
// segments, the loaded segments and the current on each segment.
#include <cstddef>
#include <vector>

namespace lobemap {

struct Point3 {
  double X = 0, Y = 0, Z = 0;
};

struct Segment {
  int Number = 0;  // absolute, from 1
  int Tag = 0;
  Point3 End1, End2;  // metres
  double RadiusM = 0;
  bool StartsWire = false;  // not joined to the segment printed before it
};

struct Patch {
  int Number = 0;
  Point3 Centre;                      // metres
  Point3 Normal, Tangent1, Tangent2;  // unit vectors
  double AreaM2 = 0;
};

struct Structure {
  std::vector<Segment> Segments;
  std::vector<Patch> Patches;
  bool Empty() const { return Segments.empty() && Patches.empty(); }
};

// A loaded span as the loading table prints it: segments From..Thru of wire
// Tag, or absolute segment numbers when Tag is 0.
struct LoadSpan {
  int Tag = 0, From = 0, Thru = 0;
};

struct SegmentCurrent {
  int Segment = 0;  // absolute number
  double MagnitudeA = 0;
  double PhaseDeg = 0;
};

// The segment's end from its centre, length and orientation angles (degrees):
// the centre plus or minus half the length along (cos a cos b, cos a sin b, sin a).
Segment SegmentFromCentre(int number, int tag, Point3 centre, double length, double alpha_deg,
                          double beta_deg, double radius);

}  // namespace lobemap
