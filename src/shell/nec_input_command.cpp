#include "shell/nec_input_command.h"

#include "shell/program.h"

namespace lobemap {

// Wired to the NEC input dialogue and the output-file prompt once they land.
void CreateNecInputCommand(Program&) {}
void SavePlotDataCommand(Program&) {}

}  // namespace lobemap
