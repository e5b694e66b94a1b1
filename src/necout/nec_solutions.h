#pragma once
// Which solution of a printout a run belongs to. A run of the same frequency
// (within 0.0005 MHz), surroundings and excitation, printed with the same
// impedance, is the same solution printed again, as a deck that prints the
// forward direction in one sweep and the back direction in a second does:
// its directions are joined to the first one's.
#include <cstddef>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "necout/nec_output.h"

namespace lobemap {

class SolutionIndex {
 public:
  struct Place {
    std::size_t Index = 0;  // from 0, in the order solutions first appear
    bool Added = false;     // the first run of this solution
  };
  Place Find(const Solution& run);
  std::size_t Count() const { return count_; }

 private:
  // Runs by their printed surroundings and excitation, then by frequency.
  std::unordered_map<std::string, std::vector<std::pair<double, std::size_t>>> by_text_;
  std::size_t count_ = 0;
};

// Adds the directions of `more` (the same solution printed again) to
// `into`; a direction printed twice keeps its first value, and power gain
// wins over directive gain.
void JoinSolution(Solution& into, const Solution& more);

}  // namespace lobemap
