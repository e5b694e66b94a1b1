#include "shell/nec_input_command.h"

#include "necout/plot_data_file.h"
#include "shell/create_nec_input.h"
#include "shell/output_file.h"
#include "shell/program.h"

namespace lobemap {

void CreateNecInputCommand(Program& p) { CreateNecInput(p); }

void SavePlotDataCommand(Program& p) {
  AskOutputName(p, [&p] { return WritePlotDataFile(p.pattern); });
}

}  // namespace lobemap
