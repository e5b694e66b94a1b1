#pragma once
// The plot data file: frequency, plane and the 181 total gains of one
// pattern, in 183 CR LF lines. Overlays read two to five of them into slots.
#include <string>

#include "necout/pattern_set.h"
#include "platform/os/byte_source.h"
#include "platform/result.h"

namespace lobemap {

// The bytes of the file for the pattern as it stands: always the total-gain
// column, data line j at the angle j degrees. A cut with other angles than
// 0, 1, ... 180 is interpolated linearly in dB between its points. Throws
// RunTimeError(6) when the frequency or a gain does not fit its field (from
// 9999.999 MHz and 10000 dB up, and below -999.995), RunTimeError(5) when
// the cut does not span 0 to 180 degrees.
std::string WritePlotDataFile(const PatternSet& set);

// Why the pattern cannot be written as plot data; empty when it can.
std::string PlotDataProblem(const PatternSet& set);

// Reads one file into `slot` (1 to 5): FrequencyText, Plane, Gain, RowAngleDeg,
// SlotMax and MaxAngle; the file ends at a Ctrl-Z. Fails, saying why, when
// it has other than 181 or 182 (361 or 362) data rows or holds a number out
// of range; never throws.
Result<void> ReadPlotDataFile(ByteSource& source, int slot, PatternSet& set);

// Ends an overlay sequence whose last slot is `last_slot`: CurveCount and the
// common maximum every curve is drawn against.
void FinishOverlays(int last_slot, PatternSet& set);

}  // namespace lobemap
