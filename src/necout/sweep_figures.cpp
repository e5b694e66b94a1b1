#include "necout/sweep_figures.h"

#include "necout/nec_output_stream.h"

namespace lobemap {

SweepFigures FiguresOfEveryBlock(ByteSource& source, double z0_ohms) {
  SweepFigures result;
  const NecReadResult read =
      ReadNecOutputBlocks(source, [&](const NecOutputHeader&, const FrequencyBlock& block) {
        result.Sweep.push_back(ComputeFigures(block, z0_ohms));
        return true;
      });
  result.Problem = read.Problem;
  if (result.Problem.empty() && result.Sweep.empty()) result.Problem = "no frequency block";
  return result;
}

}  // namespace lobemap
