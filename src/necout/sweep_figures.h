#pragma once
// The figures of every solution of a NEC output file that gives antenna gain,
// in the order solutions first appear. One streaming pass, and a second one
// only where a solution was printed more than once and its runs must be
// joined.
#include <string>
#include <vector>

#include "necout/figures.h"
#include "platform/os/byte_source.h"

namespace lobemap {

struct SweepFigures {
  std::vector<Figures> Sweep;  // in file order
  std::string Problem;         // why the file cannot be used; empty when it can
};

SweepFigures FiguresOfEverySolution(const ByteSourceOpener& open, double z0_ohms);

}  // namespace lobemap
