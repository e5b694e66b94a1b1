#include "necout/nec_file.h"

#include <algorithm>
#include <cmath>

#include "necout/cut_pattern_set.h"
#include "necout/nec_output_stream.h"
#include "necout/nec_solutions.h"
#include "necout/pattern_cut.h"

namespace lobemap {

namespace {
constexpr double kFrequencyTolerance = 0.0005;
constexpr std::size_t kMostListed = 10;
}  // namespace

NecFile ReadNecFile(ByteSource& source, const BlockChoice& choice) {
  NecFile file;
  AntennaSolutions solutions;
  bool kept = false;
  double kept_distance = 0;
  const NecReadResult result =
      ReadNecSolutions(source, [&](const NecOutputHeader&, const Solution& run) {
        const AntennaSolutions::Place place = solutions.Find(run);
        if (!place.Listed) return true;
        if (place.Added) {
          file.Frequencies.push_back({run.FrequencyMhz, run.HasImpedance, run.ResistanceOhms,
                                      run.ReactanceOhms, run.Environment.Ground});
        }
        const std::size_t index = *place.Listed;
        if (kept && index == file.BlockIndex) {
          if (!place.Added) JoinSolution(file.Block, run);
          return true;
        }
        if (!place.Added) return true;
        bool keep = false;
        if (choice.Mhz) {
          const double distance = std::fabs(run.FrequencyMhz - *choice.Mhz);
          keep = distance <= kFrequencyTolerance && (!kept || distance < kept_distance);
          if (keep) kept_distance = distance;
        } else {
          keep = index == choice.Index;
        }
        if (keep) {
          file.Block = run;
          file.BlockIndex = index;
          kept = true;
        }
        return true;
      });
  file.Header = result.Header;
  file.Problem = result.Problem;
  if (file.Problem.empty() && file.Frequencies.empty() && !solutions.Scattering().empty()) {
    file.Problem = solutions.Scattering();
  }
  if (file.Problem.empty() && !kept) {
    file.ChoiceProblem = choice.Mhz ? "no frequency " + FrequencyDigits(*choice.Mhz) +
                                          " MHz; the file has " +
                                          FrequencyListText(file.Frequencies, choice.Mhz)
                                    : "no such frequency block";
  }
  return file;
}

std::string FrequencyListText(const std::vector<NecFrequency>& frequencies,
                              std::optional<double> near) {
  std::vector<double> mhz;
  for (const NecFrequency& f : frequencies) {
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

PatternCheck CheckNecPattern(const NecFile& file) {
  if (!file.Problem.empty()) {
    return {false,
            file.Frequencies.empty() && file.Problem != "no frequency block" ? file.Problem : ""};
  }
  if (file.Block.Points.empty() && !file.Block.AverageGainOnly) return {false, ""};
  const std::string why = WhyNoPattern(file.Block);
  return {why.empty(), why};
}

}  // namespace lobemap
