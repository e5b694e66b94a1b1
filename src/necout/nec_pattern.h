#pragma once
// The pattern of one frequency of a NEC output file as the program plots it:
// the block's facts and the cuts it offers, kept so that the other cut can
// be drawn without reading the file again, and the cut in the pattern set.
#include <optional>
#include <string>

#include "necout/nec_file.h"
#include "necout/nec_output.h"
#include "necout/pattern_cut.h"
#include "necout/pattern_set.h"

namespace lobemap {

struct NecPattern {
  NecOutputHeader Header;
  Solution Facts;  // the solution plotted, with its points
  PatternCuts Cuts;
  lobemap::Polarization Polarization = lobemap::Polarization::kTotal;
  Plane Shown = Plane::kH;

  bool Offers(Plane plane) const {
    return plane == Plane::kH ? Cuts.Elevation.has_value() : Cuts.Azimuth.has_value();
  }
};

// Takes the cuts of the file's chosen solution and fills the pattern set
// (after resetting it as the program does before a read) with the cut asked
// for, or by default the elevation cut over ground and the azimuth cut in
// free space. Returns why it cannot (the solution asked for is not there
// among them), or an empty text.
std::string PlotNecBlock(const NecFile& file, Polarization polarization,
                         std::optional<Plane> wanted, NecPattern& pattern, PatternSet& set);

// Fills the pattern set with the other offered cut; false when `plane` is
// not offered.
bool ShowCut(NecPattern& pattern, Plane plane, PatternSet& set);

// Reads the pattern's cuts again with another gain column and fills the set
// with the cut shown; returns why it cannot (a column with no gain at all),
// leaving pattern and set as they were, or an empty text.
std::string ShowPolarization(NecPattern& pattern, Polarization polarization, PatternSet& set);

}  // namespace lobemap
