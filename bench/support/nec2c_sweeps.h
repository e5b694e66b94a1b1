#pragma once
// The printouts the reader's benchmarks read: nec2c sweeps of a dipole over
// ground with a 5 degree hemisphere (19 x 73 directions) at any number of
// frequencies (6, 201 and 2400 give 1, 34 and 410 MB), computed in a
// temporary directory when first asked for (the largest takes nec2c about a
// minute) and removed when the benchmark ends.
#include <map>
#include <string>

#include "support/e2e_session.h"

namespace lobemap::bench {

class Sweeps {
 public:
  // The printout of `frequencies`; empty when nec2c could not make it.
  std::string File(int frequencies);
  // A name in the sweeps' directory, for a benchmark's own files.
  std::string Scratch(const std::string& name) const { return dir_.File(name); }

 private:
  testing::TempDirectory dir_;
  std::map<int, std::string> files_;
};

// The sweeps every benchmark of the program shares.
Sweeps& TheSweeps();

}  // namespace lobemap::bench
