#include "necout/nec_pattern.h"

#include "necout/cut_pattern_set.h"

namespace lobemap {

std::string PlotNecBlock(const NecFile& file, Polarization polarization,
                         std::optional<CutPlane> wanted, NecPattern& pattern, PatternSet& set) {
  if (!file.Problem.empty()) return file.Problem;
  if (!file.ChoiceProblem.empty()) return file.ChoiceProblem;
  PatternCuts cuts = CutsOf(file.Block, polarization);
  if (!cuts.Elevation && !cuts.Azimuth) return cuts.Problem;
  pattern.Header = file.Header;
  // The points stay for the 3-D view.
  pattern.Facts = file.Block;
  pattern.Cuts = std::move(cuts);
  pattern.Polarization = polarization;
  CutPlane plane = file.Block.Environment.Ground == GroundKind::FreeSpace ? CutPlane::Azimuth
                                                                          : CutPlane::Elevation;
  if (wanted) {
    plane = *wanted;
  } else if (!pattern.Offers(plane)) {
    plane = plane == CutPlane::Azimuth ? CutPlane::Elevation : CutPlane::Azimuth;
  }
  if (!ShowCut(pattern, plane, set)) {
    return plane == CutPlane::Azimuth ? "the pattern has no azimuth cut"
                                      : "the pattern has no elevation cut";
  }
  return {};
}

bool ShowCut(NecPattern& pattern, CutPlane plane, PatternSet& set) {
  if (!pattern.Offers(plane)) return false;
  const PatternCut& cut =
      plane == CutPlane::Elevation ? *pattern.Cuts.Elevation : *pattern.Cuts.Azimuth;
  // What the program resets before it reads a NEC output file; the name of
  // the file stays.
  const std::string name = set.SlotFileName(1);
  set.MaxAngle = 0;
  set.AntennaHeight = 0;
  set.ResetOverlay();
  set.MaxGain = -99;
  set.SlotFileName(1) = name;
  FillFromCut(pattern.Header, pattern.Facts, cut, pattern.Polarization, set);
  pattern.Shown = plane;
  return true;
}

}  // namespace lobemap
