/*
 * Groups NEC runs into solutions and merges their patterns. SolutionIndex gives each run an index
 * keyed by its printed environment and excitation, plus a frequency within 0.0005 MHz.
 * AntennaSolutions then gives each new index a place among the shown solutions, or none for a
 * scattering run. JoinSolution merges a later run's pattern points into an earlier one and skips
 * directions already present.
 */
#include "necout/nec_solutions.h"

#include <cmath>
#include <cstdint>
#include <unordered_set>

#include "necout/direction.h"
#include "necout/pattern_cut.h"

namespace lobemap {

namespace {

constexpr double kFrequencyTolerance = 0.0005;

// A direction as a whole number, to thousandths of a degree; the zenith and
// the nadir are one direction whatever their azimuth.
std::int64_t DirectionKey(const PatternPoint& p) {
  const Direction d = Folded(p.Theta, p.Phi);
  const auto theta = static_cast<std::int64_t>(std::llround(d.ThetaDeg * 1000));
  const bool pole = theta == 0 || theta == 180000;
  // For example, phi 359.9996 rounds to 360000, and the modulo turns it into 0, the same key as
  // phi 0. At theta 0, any phi gives key 0.
  const auto phi = pole ? 0 : static_cast<std::int64_t>(std::llround(d.PhiDeg * 1000)) % 360000;
  return theta * 360000 + phi;
}

}  // namespace

SolutionIndex::Place SolutionIndex::Find(const Solution& run) {
  std::string text = run.Environment.Printed;
  text += '\n';
  text += run.ExcitationPrinted;
  auto& runs = by_text_[text];
  for (const auto& [mhz, index] : runs) {
    // The first stored frequency within tolerance wins, and a match adds nothing.
    if (std::fabs(mhz - run.FrequencyMhz) <= kFrequencyTolerance) return {index, false};
  }
  runs.emplace_back(run.FrequencyMhz, count_);
  return {count_++, true};
}

AntennaSolutions::Place AntennaSolutions::Find(const Solution& run) {
  const SolutionIndex::Place place = index_.Find(run);
  if (place.Added) {
    if (run.IsScattering()) {
      scattering_ = WhyNoPattern(run);
      listed_.emplace_back();
    } else {
      listed_.emplace_back(shown_++);
    }
  }
  return {place.Index, listed_[place.Index], place.Added};
}

void JoinSolution(Solution& into, const Solution& more) {
  into.HasSurfaceWaveTable = into.HasSurfaceWaveTable || more.HasSurfaceWaveTable;
  into.AverageGainOnly = into.AverageGainOnly || more.AverageGainOnly;
  if (more.Points.empty()) return;
  // When the runs disagree on DirectiveGain, the pattern with it clear is kept: one in more is
  // dropped, while one already in into is cleared and replaced.
  if (!into.Points.empty() && into.DirectiveGain != more.DirectiveGain) {
    if (more.DirectiveGain) return;
    into.Points.clear();
    into.Tables.clear();
  }
  into.DirectiveGain = more.DirectiveGain;
  std::unordered_set<std::int64_t> known;
  known.reserve(into.Points.size());
  for (const PatternPoint& p : into.Points) known.insert(DirectionKey(p));
  for (const PatternTable& table : more.Tables) {
    // Each table of more becomes a new table starting at the end of into's points, counting only
    // directions into held before the merge; empty tables are not added.
    PatternTable joined{into.Points.size(), 0};
    for (std::size_t i = table.First; i < table.First + table.Count; ++i) {
      const PatternPoint& p = more.Points[i];
      if (known.count(DirectionKey(p)) != 0) continue;
      into.Points.push_back(p);
      ++joined.Count;
    }
    if (joined.Count > 0) into.Tables.push_back(joined);
  }
}

}  // namespace lobemap
