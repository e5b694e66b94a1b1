#pragma once
// The figures of every solution of a NEC output file that gives antenna gain,
// in the order solutions first appear. One streaming pass, and a second one
// only where a solution was printed more than once and its runs must be
// joined.
#include <vector>

#include "necout/figures.h"
#include "platform/os/byte_source.h"
#include "platform/result.h"

namespace lobemap {

// The figures in file order, or why the file cannot be used.
Result<std::vector<Figures>> FiguresOfEverySolution(const ByteSourceOpener& open, double z0_ohms);

}  // namespace lobemap
