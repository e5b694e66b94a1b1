#include "necout/cut_pattern_set.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/number_text.h"
#include "core/run_time_error.h"
#include "necout/hundredths.h"

namespace lobemap {

namespace {

std::string WithoutBlanks(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c != ' ') out += c;
  }
  return out;
}

// At most two decimals, cut rather than rounded.
std::string CutTwoDecimals(std::string text) {
  const std::size_t point = text.find('.');
  if (point != std::string::npos) text.resize(std::min(text.size(), point + 3));
  return text;
}

// The elevation shown for a direction of an elevation cut: the plot angle
// itself over the upper half (0 in front to 180 behind, as always), and below
// the horizon the elevation with its sign.
double ElevationOfPlotAngle(double degrees) { return degrees > 180 ? 180 - degrees : degrees; }

}  // namespace

std::string FrequencyDigits(double mhz) {
  std::string text = WithoutBlanks(NumberText(mhz, NumberForm::kDouble));
  std::size_t point = text.find('.');
  if (point == std::string::npos) {
    text += ".000";
    return text;
  }
  if (point == 0) {
    text.insert(text.begin(), '0');
    point = 1;
  }
  if (text.size() - point - 1 != 3) {
    text += "000";
    text.resize(point + 4);
  }
  return text;
}

std::string ImpedanceText(double r, double x) {
  return CutTwoDecimals(NumberText(r, NumberForm::kDouble)) + (x < 0 ? "-j" : "+j") +
         CutTwoDecimals(WithoutBlanks(NumberText(std::fabs(x), NumberForm::kDouble)));
}

void FillFromCut(const NecOutputHeader& header, const Solution& block, const PatternCut& cut,
                 Polarization polarization, PatternSet& set) {
  const Surroundings& env = block.Environment;
  // Over ground or not follows the printout's environment; an antenna at or
  // below Z = 0 over ground still counts as over ground.
  const bool over_ground = env.Ground != GroundKind::kFreeSpace;
  const double height = header.HasFirstWire ? header.FirstWireHeight : 0;
  set.AntennaHeight = !over_ground ? 0 : height > 0 ? height : static_cast<double>(0.0001f);
  set.Wavelength = Divide(static_cast<double>(299.7929f), block.FrequencyMhz);
  set.FrequencyText = FrequencyDigits(block.FrequencyMhz);
  const bool finite = env.Ground == GroundKind::kFinite;
  set.FiniteGround = finite;
  set.Polarization = polarization;
  set.GroundDielectric = finite ? env.Dielectric : 0;
  set.GroundConductivity = finite ? env.Conductivity : 0;
  // No source, no impedance: a plane wave or a current source has none to
  // show. A source line that cannot be read counts as 0 ohms, as always.
  set.ImpedanceText = block.HasImpedance || block.HasSourceLine
                          ? ImpedanceText(block.ResistanceOhms, block.ReactanceOhms)
                          : "";

  const int rows = static_cast<int>(cut.Points.size());
  set.SetRowCount(rows);
  for (int k = 0; k < rows; ++k) {
    const PatternPoint& p = cut.Points[static_cast<std::size_t>(k)];
    set.Row(k) = {RoundedToHundredths(p.Theta), RoundedToHundredths(p.Phi),
                  RoundedToHundredths(p.VerticalGain), RoundedToHundredths(p.HorizontalGain),
                  RoundedToHundredths(p.TotalGain)};
  }

  set.Plane = cut.Plane;

  bool found_max = false;
  std::size_t max_printed_at = 0;
  for (int j = 0; j < rows; ++j) {
    const RowFields& fields = set.Row(j);
    set.RowAngleDeg(j) = cut.AsPrinted && set.Plane == Plane::kE ? fields.PhiDeg
                         : cut.AsPrinted                         ? 90 - fields.ThetaDeg
                                         : cut.AnglesDeg[static_cast<std::size_t>(j)];
    const double gain = polarization == Polarization::kHorizontal ? fields.HorizontalGainDb
                        : polarization == Polarization::kVertical ? fields.VerticalGainDb
                                                                  : fields.TotalGainDb;
    set.Gain(1, j) = gain;
    // Of equal maxima the one printed first, as the figures take it.
    const std::size_t printed_at = cut.FileIndex[static_cast<std::size_t>(j)];
    if (gain > set.MaxGain || (found_max && gain == set.MaxGain && printed_at < max_printed_at)) {
      set.MaxGain = gain;
      set.MaxAngle = RoundToInt16(ElevationOfPlotAngle(PlacedDegrees(set.RowAngleDeg(j))));
      max_printed_at = printed_at;
      found_max = true;
    }
  }
  // An azimuth cut is labelled with the elevation where it lies.
  if (set.Plane == Plane::kE) set.MaxAngle = RoundToInt16(cut.ElevationDeg);

  // A table running from the back to the front: prefer the front one of two
  // equal maxima mirrored about the zenith.
  if (set.MaxAngle > 90) {
    const auto at = [&](int degrees) {
      for (int j = 0; j < rows; ++j) {
        if (RoundToInt16(PlacedDegrees(set.RowAngleDeg(j))) == degrees) return j;
      }
      return -1;
    };
    const int self = at(set.MaxAngle), mirror = at(180 - set.MaxAngle);
    if (self >= 0 && mirror >= 0 && set.Gain(1, self) == set.Gain(1, mirror)) {
      set.MaxAngle = static_cast<std::int16_t>(180 - set.MaxAngle);
    }
  }
  set.DegreeRows = rows == PatternSet::kRowBound;
  for (int j = 0; j < rows && set.DegreeRows; ++j) {
    const double expected = set.Plane == Plane::kE ? j : PatternSet::kRowBound - 1 - j;
    set.DegreeRows = std::fabs(PlacedDegrees(set.RowAngleDeg(j)) - expected) < 1e-6;
  }
  set.CurveCount = 1;
}

}  // namespace lobemap
