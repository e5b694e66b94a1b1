/*
 * Turns the chosen solution of a NEC file into a plotted cut. PlotNecBlock checks the chosen
 * block, takes its cuts for one gain column and picks a plane, then ShowCut resets the pattern set
 * and fills it from that cut. ShowPolarization reads the kept facts again with another gain column
 * for the plane already shown. The NecPattern keeps header, facts and cuts between calls, so
 * ShowCut and ShowPolarization need PlotNecBlock to have filled it first.
 */
#include "necout/nec_pattern.h"

#include <utility>

#include "necout/cut_pattern_set.h"

namespace lobemap {

namespace {

// A gain column the engine filled with nothing but its "no gain".
std::string NoGainIn(const Solution& solution, Polarization polarization) {
  if (HasGain(solution, polarization)) return {};
  return polarization == Polarization::kHorizontal ? "the pattern has no horizontal gain"
         : polarization == Polarization::kVertical ? "the pattern has no vertical gain"
                                                   : "no radiation in the pattern";
}

}  // namespace

std::string PlotNecBlock(const NecFile& file, Polarization polarization,
                         std::optional<Plane> wanted, NecPattern& pattern, PatternSet& set) {
  if (!file.Chosen) return file.Chosen.Why();
  const Solution& block = file.Chosen->Block;
  Result<PatternCuts> cuts = CutsOf(block, polarization);
  if (!cuts) return cuts.Why();
  if (const std::string why = NoGainIn(block, polarization); !why.empty()) return why;
  pattern.Header = file.Header;
  // The points stay for the 3-D view.
  pattern.Facts = block;
  pattern.Cuts = std::move(*cuts);
  pattern.Polarization = polarization;
  // By default the azimuth cut is shown in free space and the elevation cut over any other ground;
  // if that cut is missing, the other one is tried, but a plane the caller asked for is never
  // swapped.
  Plane plane = block.Environment.Ground == GroundKind::kFreeSpace ? Plane::kE : Plane::kH;
  if (wanted) {
    plane = *wanted;
  } else if (!pattern.Offers(plane)) {
    plane = plane == Plane::kE ? Plane::kH : Plane::kE;
  }
  if (!ShowCut(pattern, plane, set)) {
    return plane == Plane::kE ? "the pattern has no azimuth cut"
                              : "the pattern has no elevation cut";
  }
  return {};
}

std::string ShowPolarization(NecPattern& pattern, Polarization polarization, PatternSet& set) {
  if (const std::string why = NoGainIn(pattern.Facts, polarization); !why.empty()) return why;
  Result<PatternCuts> cuts = CutsOf(pattern.Facts, polarization);
  const Plane shown = pattern.Shown;
  // Both checks run before anything is moved, so a failing column leaves the pattern and the set
  // untouched.
  const bool has =
      cuts && (shown == Plane::kH ? cuts->Elevation.has_value() : cuts->Azimuth.has_value());
  if (!has) return "The pattern has no such cut";
  pattern.Cuts = std::move(*cuts);
  pattern.Polarization = polarization;
  ShowCut(pattern, shown, set);
  return {};
}

bool ShowCut(NecPattern& pattern, Plane plane, PatternSet& set) {
  if (!pattern.Offers(plane)) return false;
  const PatternCut& cut = plane == Plane::kH ? *pattern.Cuts.Elevation : *pattern.Cuts.Azimuth;
  // What the program resets before it reads a NEC output file; the name of
  // the file stays.
  const std::string name = set.SlotFileName(1);
  set.MaxAngle = 0;
  set.AntennaHeight = 0;
  set.ResetOverlay();
  set.MaxGain = -99;
  set.SlotFileName(1) = name;
  FillFromCut(pattern.Header, pattern.Facts, cut, pattern.Polarization, set);
  // This is recorded only after a successful fill, so ShowPolarization redraws this plane.
  pattern.Shown = plane;
  return true;
}

}  // namespace lobemap
