/*
 * Converts one NEC output file into a plot data file. The file is loaded for the total
 * polarization, checked by PlotDataProblem and turned into bytes by WritePlotDataFile; the output
 * is written only once all three steps have succeeded.
 */
#include "cli/pld_command.h"

#include "cli/arguments.h"
#include "cli/cli_error.h"
#include "cli/pattern_input.h"
#include "cli/write_output.h"
#include "core/run_time_error.h"
#include "necout/plot_data_file.h"

namespace lobemap {

void RunPldCommand(const std::vector<std::string>& args, Files& files) {
  const Arguments a(args, {{"-o", true}, kFreqOption, kCutOption});
  if (a.Names().size() != 1) throw UsageError("pld takes one NEC output file");
  const std::string& input = a.Names()[0];
  const std::string output = a.Required("-o", "NAME.PLD");

  // The file holds the total gain whatever the polarization.
  PatternSet set;
  PlotContext context;
  LoadNecOutput(files, input, Polarization::kTotal, NecChoiceOptions(a), set, context);
  // The set is checked before it is turned into bytes, so a pattern that plot data cannot hold
  // gets its own reason.
  const std::string problem = PlotDataProblem(set);
  if (!problem.empty()) throw FileError(input, "cannot be saved as plot data: " + problem);
  std::string bytes;
  try {
    bytes = WritePlotDataFile(set);
  } catch (const RunTimeError&) {
    // A value too large for the file's format is reported against the input, and nothing is
    // written.
    throw FileError(input, "holds a frequency or a gain too large for a plot data file");
  }
  WriteOutput(files, output, bytes);
}

}  // namespace lobemap
