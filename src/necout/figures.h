#pragma once
// The figures a design is judged by at one frequency: gain and its direction,
// front-to-back and front-to-rear ratios, the two beamwidths, the feed
// impedance and its SWR. Taken from the measured directions only; a figure the
// pattern cannot give is left empty.
#include <optional>

#include "necout/nec_output.h"

namespace lobemap {

constexpr double kDefaultZ0Ohms = 50;

struct Figures {
  double FrequencyMhz = 0;
  double Z0Ohms = kDefaultZ0Ohms;  // the SWR's reference
  std::optional<double> ResistanceOhms;
  std::optional<double> ReactanceOhms;
  std::optional<double> Swr;
  std::optional<double> GainDbi;
  std::optional<double> ElevationDeg;  // of the maximum, 90 - theta
  std::optional<double> AzimuthDeg;    // of the maximum, phi in [0, 360)
  std::optional<double> FrontToBackDb;
  std::optional<double> FrontToRearDb;
  std::optional<double> BeamwidthAzDeg;  // in the azimuth sweep at the maximum's theta
  std::optional<double> BeamwidthElDeg;  // in the vertical plane of the maximum's azimuth
};

// `z0_ohms` must be above 0.
Figures ComputeFigures(const Solution& block, double z0_ohms);

// (1 + |G|) / (1 - |G|) with G = (Z - Z0) / (Z + Z0); empty where |G| >= 1
// (no finite SWR: a resistance of 0 or below).
std::optional<double> StandingWaveRatio(double resistance, double reactance, double z0_ohms);

// Reflection coefficient G against Z0 as {real, imaginary}; empty for Z = -Z0.
struct Reflection {
  double Re = 0;
  double Im = 0;
};
std::optional<Reflection> ReflectionCoefficient(double resistance, double reactance,
                                                double z0_ohms);

}  // namespace lobemap
