#pragma once
// The SWR axis of the sweep chart: logarithmic from 1 to a round top that
// holds the highest value, up to a highest top; values above that are off the
// scale and marked at the frame instead of stretching the axis until every
// usable SWR lies flat along the bottom.
#include <vector>

namespace lobemap {

inline constexpr double kHighestSwrTop = 100;

struct SwrAxis {
  double Top = 1.5;
  bool OffScale = false;  // some value lies above Top
};

// The axis for the highest SWR of a sweep (1 for a sweep without one).
SwrAxis SwrAxisFor(double highest);

// Height of `swr` on the axis: 0 at 1, 1 at the top, limited to 0..1.
double SwrHeight(double swr, double top);

// The values labelled on an axis `pixels` high, in rising order: the top and
// 1 always, round values between them (2 and 3 first) where they stand at
// least `gap` pixels from every other label.
std::vector<double> SwrLabels(double top, double pixels, double gap);

}  // namespace lobemap
