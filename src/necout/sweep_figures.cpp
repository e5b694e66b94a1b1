#include "necout/sweep_figures.h"

#include <cstddef>
#include <map>

#include "necout/nec_output_stream.h"
#include "necout/nec_solutions.h"

namespace lobemap {

namespace {

// The runs of repeated solutions held at once while they are joined.
constexpr std::size_t kMaxJoinedPoints = 4 * kMaxPatternPoints;

// The runs of the solutions printed more than once (`runs`, by their place in
// the sweep), joined, and their figures taken when their last run has been read.
Result<void> JoinRepeatedSolutions(ByteSource& source, const std::vector<std::size_t>& runs,
                                   double z0_ohms, std::vector<Figures>& sweep) {
  AntennaSolutions solutions;
  std::map<std::size_t, std::pair<Solution, std::size_t>> open;  // place -> joined, runs read
  std::size_t held = 0;
  bool too_many = false;
  const NecRead read = ReadNecSolutions(source, [&](const NecOutputHeader&, const Solution& run) {
    const auto listed = solutions.Find(run).Listed;
    if (!listed || *listed >= runs.size() || runs[*listed] < 2) return true;
    auto [at, added] = open.try_emplace(*listed, run, 0);
    auto& [joined, read_runs] = at->second;
    const std::size_t before = joined.Points.size();
    if (!added) JoinSolution(joined, run);
    held += joined.Points.size() - (added ? 0 : before);
    if (held > kMaxJoinedPoints) {
      too_many = true;
      return false;
    }
    if (++read_runs == runs[*listed]) {
      sweep[*listed] = ComputeFigures(joined, z0_ohms);
      held -= joined.Points.size();
      open.erase(at);
    }
    return true;
  });
  if (too_many) return Fail("too many directions in solutions printed twice");
  if (!read.End) return Fail(read.End.Why());
  return {};
}

}  // namespace

Result<std::vector<Figures>> FiguresOfEverySolution(const ByteSourceOpener& open, double z0_ohms) {
  auto source = open();
  if (!source) return Fail("cannot be opened");
  std::vector<Figures> sweep;  // in file order
  AntennaSolutions solutions;
  std::vector<std::size_t> runs;  // by place in the sweep: how many runs printed it
  bool joins = false;
  const NecRead read = ReadNecSolutions(*source, [&](const NecOutputHeader&, const Solution& run) {
    const AntennaSolutions::Place place = solutions.Find(run);
    if (!place.Listed) return true;
    if (!place.Added) {
      joins = true;
      ++runs[*place.Listed];
      return true;
    }
    runs.push_back(1);
    sweep.push_back(ComputeFigures(run, z0_ohms));
    return true;
  });
  if (!read.End) return Fail(read.End.Why());
  if (sweep.empty()) {
    return Fail(solutions.Scattering().empty() ? "no frequency block" : solutions.Scattering());
  }
  if (joins) {
    auto again = open();
    if (!again) return Fail("cannot be opened again");
    if (Result<void> joined = JoinRepeatedSolutions(*again, runs, z0_ohms, sweep); !joined) {
      return Fail(joined.Why());
    }
  }
  return sweep;
}

}  // namespace lobemap
