#include "necout/nec_pattern_check.h"

#include "necout/nec_output_reader.h"
#include "necout/pattern_set.h"

namespace lobemap {

bool HoldsNecPattern(ByteSource& source) {
  PatternSet scratch;
  scratch.MaxGain = -99;
  return ReadNecOutput(source, 'C', scratch);
}

}  // namespace lobemap
