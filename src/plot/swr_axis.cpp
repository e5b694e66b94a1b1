/*
 * Chooses the SWR axis's top from a fixed rising list and maps SWR onto it logarithmically. It
 * labels round values greedily in kRoundValues' order of priority.
 */
#include "plot/swr_axis.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace lobemap {

namespace {
constexpr double kTops[] = {1.5, 2, 3, 5, 10, 20, 50, kHighestSwrTop};
// The values worth a label, those a ham reads most first.
constexpr double kRoundValues[] = {2, 3, 10, 5, 1.5, 20, 50, 1.2, 1.1};
}  // namespace

SwrAxis SwrAxisFor(double highest) {
  for (double top : kTops) {
    // The first top holding the value wins: a highest SWR of 4 gives 5. The 1e-9 margin lets
    // 2.0000000001 still take 2.
    if (highest <= top * (1 + 1e-9)) return {top, false};
  }
  return {kHighestSwrTop, true};
}

double SwrHeight(double swr, double top) {
  // Values of 1 or less, and NaN, lie at the bottom.
  if (!(swr > 1)) return 0;
  // An SWR of 3 on a top of 10 lies at log 3 / log 10 ≈ 0.48 of the height.
  return std::min(std::log(swr) / std::log(top), 1.0);
}

std::vector<double> SwrLabels(double top, double pixels, double gap) {
  std::vector<double> labels = {1, top};
  const auto at = [&](double swr) { return SwrHeight(swr, top) * pixels; };
  for (double value : kRoundValues) {
    if (value >= top) continue;
    // Values earlier in kRoundValues claim space first, so a later value is kept only if it clears
    // every label already kept.
    const bool apart = std::all_of(labels.begin(), labels.end(), [&](double kept) {
      return std::abs(at(value) - at(kept)) >= gap;
    });
    if (apart) labels.push_back(value);
  }
  std::sort(labels.begin(), labels.end());
  return labels;
}

}  // namespace lobemap
