#pragma once
// Reading the pattern to plot, exactly as the interactive commands do: one
// NEC output file as "Plot NEC .OUT File" reads it, or two to five plot data
// files as "Plot NEC Overlays" does. Failures are thrown as CliError.
#include <string>
#include <vector>

#include "necout/pattern_set.h"
#include "platform/files.h"
#include "plot/plot_setup.h"

namespace lobemap {

// 'H', 'V' or 'C' (either case) for a --pol value; a usage error otherwise.
char PolarizationOption(const std::string& value);

// Reads `path` into a fresh pattern set and sets the FileKind and
// CurrentFileName of `context` as after the interactive read.
void LoadNecOutput(const Files& files, const std::string& path, char polarization, PatternSet& set,
                   PlotContext& context);
void LoadOverlays(const Files& files, const std::vector<std::string>& paths, PatternSet& set,
                  PlotContext& context);

}  // namespace lobemap
