#pragma once
// One pass over a NEC output file for the program and the command line: the
// list of its frequencies and one block kept, the first or the one asked
// for. The whole file must read without a fault for any of it to be used.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "necout/nec_output.h"
#include "platform/byte_source.h"

namespace lobemap {

struct NecFrequency {
  double FrequencyMhz = 0;
  bool HasImpedance = false;
  double ResistanceOhms = 0;
  double ReactanceOhms = 0;
};

struct NecFile {
  NecOutputHeader Header;
  std::vector<NecFrequency> Frequencies;
  FrequencyBlock Block;  // the block kept
  std::size_t BlockIndex = 0;
  // Why the file cannot be read; empty when it can.
  std::string Problem;
  // Why the block asked for is not there; empty when it is.
  std::string ChoiceProblem;
};

// Which block to keep: the one at `index` (from 0), or, when `mhz` is given,
// the one nearest to it within 0.0005 MHz (else a problem that lists the
// file's frequencies).
struct BlockChoice {
  std::size_t index = 0;
  std::optional<double> mhz;
};

NecFile ReadNecFile(ByteSource& source, const BlockChoice& choice);

// "14.000, 14.200 and 14.400 MHz".
std::string FrequencyListText(const std::vector<NecFrequency>& frequencies);

}  // namespace lobemap
