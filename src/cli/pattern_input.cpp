#include "cli/pattern_input.h"

#include "cli/cli_error.h"
#include "cli/input_file.h"
#include "core/run_time_error.h"
#include "necout/nec_output_reader.h"
#include "necout/plot_data_file.h"

namespace lobemap {

char PolarizationOption(const std::string& value) {
  if (value.size() == 1) {
    const char c = value[0] >= 'a' && value[0] <= 'z' ? static_cast<char>(value[0] - 32) : value[0];
    if (c == 'H' || c == 'V' || c == 'C') return c;
  }
  throw UsageError("--pol: '" + value + "' is not H, V or C");
}

void LoadNecOutput(const Files& files, const std::string& path, char polarization, PatternSet& set,
                   PlotContext& context) {
  auto source = OpenInput(files, path);
  // What the command resets before it reads.
  set.MaxAngle = 0;
  set.AntennaHeight = 0;
  set.ResetOverlay();
  set.MaxGain = -99;
  set.SlotFileName(1) = BaseName(path);
  bool read = false;
  try {
    read = ReadNecOutput(*source, polarization, set);
  } catch (const RunTimeError&) {
    read = false;
  }
  if (!read) throw FileError(path, "cannot be read as NEC output");
  context.FileKind = "OUT";
  context.CurrentFileName = BaseName(path);
}

void LoadOverlays(const Files& files, const std::vector<std::string>& paths, PatternSet& set,
                  PlotContext& context) {
  set.AntennaHeight = 0;
  set.ResetOverlay();
  set.MaxGain = -99;
  int slot = 0;
  for (const std::string& path : paths) {
    ++slot;
    auto source = OpenInput(files, path);
    set.SlotFileName(slot) = BaseName(path);
    if (!ReadPlotDataFile(*source, slot, set)) {
      throw FileError(path, "cannot be read as plot data");
    }
  }
  FinishOverlays(slot, set);
  context.FileKind = "PLD";
  context.CurrentFileName = BaseName(paths.back());
}

}  // namespace lobemap
