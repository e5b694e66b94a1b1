#pragma once
// One pass over a NEC output file for the program and the command line: the
// list of its solutions that give antenna gain and one of them kept, the
// first or the one asked for. The whole file must read without a fault for
// any of it to be used.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "necout/nec_output.h"
#include "platform/os/byte_source.h"

namespace lobemap {

struct NecFrequency {
  double FrequencyMhz = 0;
  bool HasImpedance = false;
  double ResistanceOhms = 0;
  double ReactanceOhms = 0;
  GroundKind Ground = GroundKind::kFreeSpace;
};

struct NecFile {
  NecOutputHeader Header;
  // The solutions a plot can show, in the order they first appear (runs
  // driven by a plane wave are left out: they give no antenna gain).
  std::vector<NecFrequency> Frequencies;
  Solution Block;  // the solution kept, with every run of it joined
  std::size_t BlockIndex = 0;
  // Why the file cannot be read; empty when it can.
  std::string Problem;
  // Why the solution asked for is not there; empty when it is.
  std::string ChoiceProblem;
};

// Which solution to keep: the one at `index` (from 0), or, when `mhz` is
// given, the first of those nearest to it within 0.0005 MHz (else a problem
// that lists the file's frequencies nearest to it).
struct BlockChoice {
  std::size_t Index = 0;
  std::optional<double> Mhz;
};

NecFile ReadNecFile(ByteSource& source, const BlockChoice& choice);

// "14.000, 14.200 and 14.400 MHz": each frequency once, at most the ten
// nearest to `near` when it is given.
std::string FrequencyListText(const std::vector<NecFrequency>& frequencies,
                              std::optional<double> near = std::nullopt);

// Whether a printout holds a pattern to plot; when it does not but is NEC
// output whose solution says why (a scattering pattern, the average gain
// only, no radiation), that reason.
struct PatternCheck {
  bool Plottable = false;
  std::string Why;
};
PatternCheck CheckNecPattern(ByteSource& source);
// The same of a file already read (from its first solution).
PatternCheck CheckNecPattern(const NecFile& file);

}  // namespace lobemap
