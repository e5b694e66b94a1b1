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
#include "platform/result.h"

namespace lobemap {

struct NecFrequency {
  double FrequencyMhz = 0;
  bool HasImpedance = false;
  double ResistanceOhms = 0;
  double ReactanceOhms = 0;
  GroundKind Ground = GroundKind::kFreeSpace;
};

// The solution a read kept, with every run of it joined.
struct ChosenSolution {
  Solution Block;
  std::size_t Index = 0;  // its place in the file's list of frequencies
};

// A file that reads without a fault.
struct NecFile {
  NecOutputHeader Header;
  // The solutions a plot can show, in the order they first appear (runs
  // driven by a plane wave are left out: they give no antenna gain).
  std::vector<NecFrequency> Frequencies;
  // The solution asked for, or why the file does not have it.
  Result<ChosenSolution> Chosen;
};

// Why a NEC output file cannot be read.
struct NecFileFault {
  std::string Text;
  // Solutions that give antenna gain were read before the fault.
  bool SolutionsBefore = false;
};

// Which solution to keep: the one at `index` (from 0), or, when `mhz` is
// given, the first of those nearest to it within 0.0005 MHz (else the reason
// lists the file's frequencies nearest to it).
struct BlockChoice {
  std::size_t Index = 0;
  std::optional<double> Mhz;
};

Result<NecFile, NecFileFault> ReadNecFile(ByteSource& source, const BlockChoice& choice);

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
PatternCheck CheckNecPattern(const Result<NecFile, NecFileFault>& file);

}  // namespace lobemap
