/*
 * Reads a whole NEC printout once through ReadNecSolutions. A callback lists every solution
 * AntennaSolutions reports as newly listed and keeps the one the BlockChoice picks, joining later
 * runs of that solution into it. After the pass, a fault in the stream fails the file. A file
 * whose only solutions are scattering ones also fails, with that reason. Otherwise the result
 * carries the header, the list and either the kept solution or why none matched. CheckNecPattern
 * reads with the default choice, index 0, and asks whether that solution can be plotted.
 */
#include "necout/nec_file.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "necout/cut_pattern_set.h"
#include "necout/nec_output_stream.h"
#include "necout/nec_solutions.h"
#include "necout/pattern_cut.h"

namespace lobemap {

namespace {
constexpr double kFrequencyTolerance = 0.0005;
constexpr std::size_t kMostListed = 10;
}  // namespace

Result<NecFile, NecFileFault> ReadNecFile(ByteSource& source, const BlockChoice& choice) {
  std::vector<NecFrequency> frequencies;
  std::optional<ChosenSolution> kept;
  double kept_distance = 0;
  AntennaSolutions solutions;
  NecRead read = ReadNecSolutions(source, [&](const NecOutputHeader&, const Solution& run) {
    const AntennaSolutions::Place place = solutions.Find(run);
    // Runs that Find does not list are skipped; the callback always returns true, so the read
    // never stops early.
    if (!place.Listed) return true;
    if (place.Added) {
      frequencies.push_back({run.FrequencyMhz, run.HasImpedance, run.ResistanceOhms,
                             run.ReactanceOhms, run.Environment.Ground});
    }
    const std::size_t index = *place.Listed;
    // A later run of the kept solution is joined into it; its first run was already copied when it
    // was kept.
    if (kept && index == kept->Index) {
      if (!place.Added) JoinSolution(kept->Block, run);
      return true;
    }
    if (!place.Added) return true;
    bool keep = false;
    if (choice.Mhz) {
      const double distance = std::fabs(run.FrequencyMhz - *choice.Mhz);
      // With a frequency asked for, a solution within 0.0005 MHz is kept only if it is strictly
      // nearer than the one kept so far, so of equally near ones the first stays.
      keep = distance <= kFrequencyTolerance && (!kept || distance < kept_distance);
      if (keep) kept_distance = distance;
    } else {
      keep = index == choice.Index;
    }
    if (keep) kept = ChosenSolution{run, index};
    return true;
  });
  // SolutionsBefore is true when at least one listed frequency was read before the fault.
  if (!read.End) return Fail(NecFileFault{read.End.Why(), !frequencies.empty()});
  if (frequencies.empty() && !solutions.Scattering().empty()) {
    return Fail(NecFileFault{solutions.Scattering(), false});
  }
  // This text stands when an index was asked for and no solution had it.
  Result<ChosenSolution> chosen = Fail("no such frequency block");
  if (kept) {
    chosen = std::move(*kept);
  } else if (choice.Mhz) {
    chosen = Fail("no frequency " + FrequencyDigits(*choice.Mhz) + " MHz; the file has " +
                  FrequencyListText(frequencies, choice.Mhz));
  }
  return NecFile{std::move(read.Header), std::move(frequencies), std::move(chosen)};
}

std::string FrequencyListText(const std::vector<NecFrequency>& frequencies,
                              std::optional<double> near) {
  std::vector<double> mhz;
  for (const NecFrequency& f : frequencies) {
    // Frequencies within the tolerance of one already listed count once, in the order they first
    // appear.
    if (std::none_of(mhz.begin(), mhz.end(), [&](double m) {
          return std::fabs(m - f.FrequencyMhz) <= kFrequencyTolerance;
        })) {
      mhz.push_back(f.FrequencyMhz);
    }
  }
  std::string text;
  if (near && mhz.size() > kMostListed) {
    text = std::to_string(mhz.size()) + " frequencies, the nearest ";
    std::vector<double> nearest = mhz;
    // The tenth-nearest distance sets the cut-off; the loop then keeps up to ten within it in file
    // order. With twelve frequencies, the text reads "12 frequencies, the nearest" followed by ten
    // of them.
    std::stable_sort(nearest.begin(), nearest.end(), [&](double a, double b) {
      return std::fabs(a - *near) < std::fabs(b - *near);
    });
    const double farthest = std::fabs(nearest[kMostListed - 1] - *near);
    std::vector<double> kept;
    for (const double m : mhz) {
      if (kept.size() < kMostListed && std::fabs(m - *near) <= farthest) kept.push_back(m);
    }
    mhz = kept;
  }
  for (std::size_t i = 0; i < mhz.size(); ++i) {
    if (i > 0) text += i + 1 == mhz.size() ? " and " : ", ";
    text += FrequencyDigits(mhz[i]);
  }
  return text + " MHz";
}

PatternCheck CheckNecPattern(ByteSource& source) {
  return CheckNecPattern(ReadNecFile(source, {}));
}

PatternCheck CheckNecPattern(const Result<NecFile, NecFileFault>& file) {
  if (!file) {
    const NecFileFault& fault = file.Why();
    // A "no frequency block" fault, or one after solutions were read, gives no reason, only a
    // false result.
    return {false, !fault.SolutionsBefore && fault.Text != "no frequency block" ? fault.Text : ""};
  }
  if (!file->Chosen) return {false, ""};
  const Solution& block = file->Chosen->Block;
  // With no rows and no average-gain line there is nothing to report; otherwise WhyNoPattern
  // decides, and an empty reason means the solution is plottable.
  if (block.Points.empty() && !block.AverageGainOnly) return {false, ""};
  const std::string why = WhyNoPattern(block);
  return {why.empty(), why};
}

}  // namespace lobemap
