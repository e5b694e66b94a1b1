#include "necout/direction.h"

#include <cmath>

namespace lobemap {

namespace {
// Angles printed to two decimals compare equal within this.
constexpr double kAngleEps = 1e-6;
}  // namespace

double RemainderOfTurns(double degrees) { return std::fmod(degrees, 360.0); }

double Wrapped360(double degrees) {
  double d = Remainder360(degrees);
  if (d < 0) d += 360;
  if (d >= 360 - kAngleEps) d = 0;
  return d + 0.0;  // no negative zero
}

Direction Folded(double theta_deg, double phi_deg) {
  double theta = Remainder360(theta_deg);
  if (theta > 180) theta -= 360;
  if (theta <= -180) theta += 360;
  double phi = phi_deg;
  if (theta < 0) {
    theta = -theta;
    phi += 180;
  }
  return {theta + 0.0, Wrapped360(phi)};
}

}  // namespace lobemap
