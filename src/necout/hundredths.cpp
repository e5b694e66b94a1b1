#include "necout/hundredths.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "core/floating_chars.h"

namespace lobemap {

namespace {
// Below this the product with 100 is far from 2^52, where every half is a
// multiple of its last bit.
constexpr double kLargestScaled = 1e12;
}  // namespace

double RoundedToHundredths(double value) {
  if (!(std::fabs(value) < kLargestScaled)) {
    // No printout holds such a gain or angle; its decimal text is exact at any size.
    char text[400];
    const int length = std::snprintf(text, sizeof text, "%.2f", value);
    double read = value;
    if (length > 0 && static_cast<unsigned>(length) < sizeof text) {
      ParseDouble(text, text + length, read);
    }
    return read;
  }
  // value * 100 exactly is scaled + error: a half in `scaled` is the only
  // case where the rounding of the product could decide the side.
  const double scaled = value * 100;
  const double error = std::fma(value, 100, -scaled);
  const double below = std::floor(scaled);
  double whole = std::nearbyint(scaled);
  if (scaled - below == 0.5 && error != 0) whole = error > 0 ? below + 1 : below;
  return whole / 100;
}

}  // namespace lobemap
