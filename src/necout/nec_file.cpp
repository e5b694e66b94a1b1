#include "necout/nec_file.h"

#include <cmath>

#include "necout/cut_pattern_set.h"
#include "necout/nec_output_stream.h"

namespace lobemap {

namespace {
constexpr double kFrequencyTolerance = 0.0005;
}  // namespace

NecFile ReadNecFile(ByteSource& source, const BlockChoice& choice) {
  NecFile file;
  bool kept = false;
  double kept_distance = 0;
  const NecReadResult result =
      ReadNecOutputBlocks(source, [&](const NecOutputHeader&, const FrequencyBlock& block) {
        const std::size_t index = file.Frequencies.size();
        file.Frequencies.push_back(
            {block.FrequencyMhz, block.HasImpedance, block.ResistanceOhms, block.ReactanceOhms});
        bool keep = false;
        if (choice.mhz) {
          const double distance = std::fabs(block.FrequencyMhz - *choice.mhz);
          keep = distance <= kFrequencyTolerance && (!kept || distance < kept_distance);
          if (keep) kept_distance = distance;
        } else {
          keep = index == choice.index;
        }
        if (keep) {
          file.Block = block;
          file.BlockIndex = index;
          kept = true;
        }
        return true;
      });
  file.Header = result.Header;
  file.Problem = result.Problem;
  if (file.Problem.empty() && !kept) {
    file.ChoiceProblem = choice.mhz
                             ? "no frequency " + FrequencyDigits(*choice.mhz) +
                                   " MHz; the file has " + FrequencyListText(file.Frequencies)
                             : "no such frequency block";
  }
  return file;
}

std::string FrequencyListText(const std::vector<NecFrequency>& frequencies) {
  std::string text;
  for (std::size_t i = 0; i < frequencies.size(); ++i) {
    if (i > 0) text += i + 1 == frequencies.size() ? " and " : ", ";
    text += FrequencyDigits(frequencies[i].FrequencyMhz);
  }
  return text + " MHz";
}

}  // namespace lobemap
