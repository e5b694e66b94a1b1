/*
 * Accepts a source only when it reads as a NEC file without a problem and holds pattern points.
 */
#include "necout/nec_pattern_check.h"

#include "necout/nec_file.h"

namespace lobemap {

bool HoldsNecPattern(ByteSource& source) {
  const NecFile file = ReadNecFile(source, {});
  return file.Problem.empty() && !file.Block.Points.empty();
}

}  // namespace lobemap
