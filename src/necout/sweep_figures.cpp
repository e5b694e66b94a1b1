#include "necout/sweep_figures.h"

#include <cstddef>
#include <map>

#include "necout/nec_output_stream.h"
#include "necout/nec_solutions.h"
#include "necout/pattern_cut.h"

namespace lobemap {

namespace {

constexpr std::size_t kNotListed = static_cast<std::size_t>(-1);
// The runs of repeated solutions held at once while they are joined.
constexpr std::size_t kMaxJoinedPoints = 4 * kMaxPatternPoints;

struct Listing {
  std::vector<std::size_t> place;  // per solution: its place in the sweep, or kNotListed
  std::vector<std::size_t> runs;   // per solution: how many runs printed it
  bool joins = false;
  std::string scattering;
};

// The runs of the solutions printed more than once, joined, and their
// figures taken when their last run has been read.
std::string JoinRepeatedSolutions(ByteSource& source, const Listing& listing, double z0_ohms,
                                  std::vector<Figures>& sweep) {
  SolutionIndex solutions;
  std::map<std::size_t, std::pair<Solution, std::size_t>> open;  // solution -> joined, runs read
  std::size_t held = 0;
  std::string problem;
  const NecReadResult read =
      ReadNecSolutions(source, [&](const NecOutputHeader&, const Solution& run) {
        const std::size_t index = solutions.Find(run).Index;
        if (index >= listing.runs.size() || listing.runs[index] < 2 ||
            listing.place[index] == kNotListed) {
          return true;
        }
        auto [at, added] = open.try_emplace(index, run, 0);
        auto& [joined, read_runs] = at->second;
        const std::size_t before = joined.Points.size();
        if (!added) JoinSolution(joined, run);
        held += joined.Points.size() - (added ? 0 : before);
        if (held > kMaxJoinedPoints) {
          problem = "too many directions in solutions printed twice";
          return false;
        }
        if (++read_runs == listing.runs[index]) {
          sweep[listing.place[index]] = ComputeFigures(joined, z0_ohms);
          held -= joined.Points.size();
          open.erase(at);
        }
        return true;
      });
  return problem.empty() ? read.Problem : problem;
}

}  // namespace

SweepFigures FiguresOfEverySolution(const ByteSourceOpener& open, double z0_ohms) {
  SweepFigures result;
  auto source = open();
  if (!source) {
    result.Problem = "cannot be opened";
    return result;
  }
  SolutionIndex solutions;
  Listing listing;
  const NecReadResult read =
      ReadNecSolutions(*source, [&](const NecOutputHeader&, const Solution& run) {
        const SolutionIndex::Place place = solutions.Find(run);
        if (!place.Added) {
          listing.joins = listing.joins || listing.place[place.Index] != kNotListed;
          ++listing.runs[place.Index];
          return true;
        }
        listing.runs.push_back(1);
        listing.place.push_back(kNotListed);
        if (run.IsScattering()) {
          listing.scattering = WhyNoPattern(run);
          return true;
        }
        listing.place.back() = result.Sweep.size();
        result.Sweep.push_back(ComputeFigures(run, z0_ohms));
        return true;
      });
  result.Problem = read.Problem;
  if (result.Problem.empty() && result.Sweep.empty()) {
    result.Problem = listing.scattering.empty() ? "no frequency block" : listing.scattering;
  }
  if (result.Problem.empty() && listing.joins) {
    auto again = open();
    result.Problem = again ? JoinRepeatedSolutions(*again, listing, z0_ohms, result.Sweep)
                           : "cannot be opened again";
  }
  return result;
}

}  // namespace lobemap
