#pragma once
// The list of the frequencies of a NEC output file that holds several: each
// frequency plotted from it comes back to it, PgUp and PgDn step a plot to
// the neighbouring frequency, Space marks up to five for an overlay, and
// where there are graphics and a span of frequencies the sweep chart and the
// Smith chart come first.
#include "necout/nec_file.h"

namespace lobemap {
struct Program;

enum class FrequencyListEnd {
  kLeft,         // Esc before any frequency was plotted
  kLeftPlotted,  // Esc after a frequency was plotted: the one plotted last stays loaded
  kFailed,       // the file could not be read again
};

// `file` is the file CurrentFileName as first read, with its first solution.
FrequencyListEnd RunFrequencyList(Program& p, const NecFile& file);

}  // namespace lobemap
