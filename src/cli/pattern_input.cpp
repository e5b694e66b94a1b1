/*
 * Turns the pattern options and input files shared by the commands into a loaded PatternSet and
 * PlotContext. The option readers check --pol, --freq, --cut and --mode and throw a UsageError for
 * a bad value. ReadNecChoice and LoadNecOutput read one NEC output file for the chosen frequency
 * and cut, while LoadOverlays reads each plot data file into its own slot, numbered from 1. Each
 * loader turns a read or plot failure into a FileError naming the path and, on success, sets the
 * context's FileKind and CurrentFileName.
 */
#include "cli/pattern_input.h"

#include <optional>
#include <utility>

#include "cli/cli_error.h"
#include "cli/input_file.h"
#include "cli/option_number.h"
#include "core/display_text.h"
#include "core/run_time_error.h"
#include "necout/nec_file.h"
#include "necout/nec_pattern.h"
#include "necout/plot_data_file.h"

namespace lobemap {

Polarization PolarizationOption(const std::string& value) {
  if (value.size() == 1) {
    if (const auto polarization = PolarizationOfLetter(value[0])) return *polarization;
  }
  throw UsageError("--pol: '" + value + "' is not H, V or C");
}

NecChoice NecChoiceOptions(const Arguments& a) {
  NecChoice choice;
  if (const auto freq = a.Value("--freq")) {
    // Beyond these the frequency has no three-decimal text to name it by.
    constexpr double kLowestMhz = 0.001, kHighestMhz = 1e6;
    const std::optional<double> mhz = DecimalNumber(*freq);
    // "0.0005" is refused, while "0.001" and "1e6" are accepted.
    if (!mhz || *mhz < kLowestMhz || *mhz > kHighestMhz) {
      throw UsageError("--freq: '" + *freq + "' is not a frequency from 0.001 to 1000000 MHz");
    }
    choice.Mhz = *mhz;
  }
  if (const auto cut = a.Value("--cut")) {
    // "el" chooses the H-plane cut and "az" the E-plane cut; any other text, including a different
    // case, is refused.
    if (*cut == "el") {
      choice.Cut = Plane::kH;
    } else if (*cut == "az") {
      choice.Cut = Plane::kE;
    } else {
      throw UsageError("--cut: '" + *cut + "' is not el or az");
    }
  }
  return choice;
}

int ModeOption(const std::string& value) {
  // The value is compared as text, so "012" or "12.0" is refused even though its number is
  // allowed.
  for (int mode : {12, 11, 9, 10, 2}) {
    if (value == std::to_string(mode)) return mode;
  }
  throw UsageError("--mode: '" + value + "' is not 12, 11, 9, 10 or 2");
}

NecFile ReadNecChoice(const Files& files, const std::string& path, const NecChoice& choice) {
  auto source = OpenInput(files, path);
  Result<NecFile, NecFileFault> file = ReadNecFile(*source, {0, choice.Mhz});
  // There are two separate failures: a file that does not parse, and a file that parses but where
  // no solution was chosen; Chosen supplies the reason for the second.
  if (!file) throw FileError(path, "cannot be read as NEC output (" + file.Why().Text + ")");
  if (!file->Chosen) throw FileError(path, "cannot be plotted: " + file->Chosen.Why());
  return std::move(*file);
}

void LoadNecOutput(const Files& files, const std::string& path, Polarization polarization,
                   const NecChoice& choice, PatternSet& set, PlotContext& context) {
  const NecFile file = ReadNecChoice(files, path, choice);
  NecPattern pattern;
  std::string problem;
  try {
    // An empty result means the block was plotted; a RunTimeError is turned into the same kind of
    // problem text, so both reach the user as one FileError.
    problem = PlotNecBlock(file, polarization, choice.Cut, pattern, set);
  } catch (const RunTimeError& e) {
    problem = std::string("a number out of range (") + e.what() + ")";
  }
  if (!problem.empty()) throw FileError(path, "cannot be plotted: " + problem);
  set.SlotFileName(1) = PlotText(BaseName(path));
  context.FileKind = FileKind::kNecOutput;
  context.CurrentFileName = PlotText(BaseName(path));
}

void LoadOverlays(const Files& files, const std::vector<std::string>& paths, PatternSet& set,
                  PlotContext& context) {
  // Starts from a fresh overlay state before any file is read, so nothing from an earlier load is
  // left in the set.
  set.AntennaHeight = 0;
  set.ResetOverlay();
  set.MaxGain = -99;
  int slot = 0;
  for (const std::string& path : paths) {
    // The slot is raised before reading, so the first file goes to slot 1, and FinishOverlays
    // receives the number of files read.
    ++slot;
    auto source = OpenInput(files, path);
    set.SlotFileName(slot) = PlotText(BaseName(path));
    if (!ReadPlotDataFile(*source, slot, set)) {
      throw FileError(path, "cannot be read as plot data");
    }
  }
  FinishOverlays(slot, set);
  context.FileKind = FileKind::kPlotData;
  // The context is named after the last file in the list.
  context.CurrentFileName = PlotText(BaseName(paths.back()));
}

}  // namespace lobemap
