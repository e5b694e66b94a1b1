#pragma once
// The one rule by which a printed direction is read: theta folded into
// 0..180 and phi into [0, 360). A theta below 0 or beyond 180 lies on the
// opposite azimuth: (-t, p) and (360 - t, p) are both (t, p + 180).
namespace lobemap {

struct Direction {
  double ThetaDeg = 0;  // [0, 180]
  double PhiDeg = 0;    // [0, 360)
};

Direction Folded(double theta_deg, double phi_deg);

// std::fmod(degrees, 360).
double RemainderOfTurns(double degrees);

// An angle taken into [0, 360); values a hair below 360 count as 0.
double Wrapped360(double degrees);

// std::fmod(degrees, 360), without the division for an angle already within
// one turn either way (what a printout almost always holds): figures and
// cuts take it for every direction of every solution.
inline double Remainder360(double degrees) {
  return degrees > -360 && degrees < 360 ? degrees : RemainderOfTurns(degrees);
}

}  // namespace lobemap
