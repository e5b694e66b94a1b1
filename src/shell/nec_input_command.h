#pragma once
namespace lobemap {
struct Program;

// The NEC input dialogue on the loaded design file, up to the written deck.
void CreateNecInputCommand(Program& p);
// Save Plot Data: asks for the name and writes the plot data file.
void SavePlotDataCommand(Program& p);
}  // namespace lobemap
