#pragma once
// Reads the first frequency of a NEC output file into slot 1 of the pattern
// data set: height, frequency, ground, impedance and the 181-row pattern
// table, with the plane and the maximum.
#include <string>

#include "necout/pattern_set.h"
#include "platform/byte_source.h"

namespace lobemap {

// The caller has reset the overlay part and set MaxGain to -99 first.
// `polarization` ('C', 'H' or 'V') picks the gain column. Returns false on
// any failure, leaving `set` partly filled; never throws. When given,
// `environment_line` receives the ground-model line of the file.
bool ReadNecOutput(ByteSource& source, char polarization, PatternSet& set,
                   std::string* environment_line = nullptr);

}  // namespace lobemap
