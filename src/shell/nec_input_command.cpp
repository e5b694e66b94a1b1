/*
 * Menu entry points for the NEC input dialogue and for saving the pattern as a plot data file.
 */
#include "shell/nec_input_command.h"

#include "necout/plot_data_file.h"
#include "shell/create_nec_input.h"
#include "shell/error_alert.h"
#include "shell/output_file.h"
#include "shell/program.h"

namespace lobemap {

void CreateNecInputCommand(Program& p) { CreateNecInput(p); }

void SavePlotDataCommand(Program& p) {
  const std::string problem = PlotDataProblem(p.Pattern);
  if (!problem.empty()) {
    ShowErrorAlert(p, "Cannot save: " + problem);
    return;
  }
  // The text is built only once the name is settled.
  AskOutputName(p, [&p] { return WritePlotDataFile(p.Pattern); });
}

}  // namespace lobemap
