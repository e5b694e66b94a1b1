#pragma once
// The figures of every frequency block of a NEC output file, read in one
// streaming pass.
#include <string>
#include <vector>

#include "necout/figures.h"
#include "platform/byte_source.h"

namespace lobemap {

struct SweepFigures {
  std::vector<Figures> Sweep;  // in file order
  std::string Problem;         // why the file cannot be used; empty when it can
};

SweepFigures FiguresOfEveryBlock(ByteSource& source, double z0_ohms);

}  // namespace lobemap
