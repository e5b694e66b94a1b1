#pragma once
// Which solution of a printout a run belongs to. A run of the same frequency
// (within 0.0005 MHz), surroundings and excitation, printed with the same
// impedance, is the same solution printed again, as a deck that prints the
// forward direction in one sweep and the back direction in a second does:
// its directions are joined to the first one's.
#include <cstddef>
#include <optional>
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

// The solutions a plot or a chart can show, numbered in the order they first
// appear; runs driven by a plane wave (scattering, not antenna gain) are
// left out of that numbering.
class AntennaSolutions {
 public:
  struct Place {
    std::size_t Index = 0;              // among all solutions
    std::optional<std::size_t> Listed;  // among those shown; none for scattering
    bool Added = false;                 // the first run of this solution
  };
  Place Find(const Solution& run);
  // Why the plane-wave solutions give nothing to show; empty when there were none.
  const std::string& Scattering() const { return scattering_; }

 private:
  SolutionIndex index_;
  std::vector<std::optional<std::size_t>> listed_;
  std::size_t shown_ = 0;
  std::string scattering_;
};

// Adds the directions of `more` (the same solution printed again) to
// `into`; a direction printed twice keeps its first value, and power gain
// wins over directive gain.
void JoinSolution(Solution& into, const Solution& more);

}  // namespace lobemap
