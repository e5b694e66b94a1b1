#pragma once
// Reading the pattern to plot, exactly as the interactive commands do: one
// NEC output file as "Plot NEC .OUT File" reads it, or two to five plot data
// files as "Plot NEC Overlays" does. Failures are thrown as UsageError or FileError.
#include <string>
#include <vector>

#include "cli/arguments.h"
#include "necout/nec_file.h"
#include "necout/pattern_cut.h"
#include "necout/pattern_set.h"
#include "platform/os/files.h"
#include "plot/plot_setup.h"

namespace lobemap {

// H, V or C (either case) for a --pol value; a usage error otherwise.
Polarization PolarizationOption(const std::string& value);

// Which frequency and cut of a NEC output file: --freq MHZ (the nearest
// block within 0.0005 MHz; the first without it) and --cut el|az (for files
// that offer both; the program's choice without it).
struct NecChoice {
  std::optional<double> Mhz;
  std::optional<Plane> Cut;
};
inline constexpr OptionRule kFreqOption{"--freq", true};
inline constexpr OptionRule kCutOption{"--cut", true};
NecChoice NecChoiceOptions(const Arguments& a);

// 12, 11, 9, 10 or 2 for a --mode value; a usage error otherwise.
int ModeOption(const std::string& value);

// A NEC output file with the solution `choice` picks (its Chosen holds it);
// a FileError when the file cannot be read or has no such frequency.
NecFile ReadNecChoice(const Files& files, const std::string& path, const NecChoice& choice);

// Reads `path` into a fresh pattern set and sets the FileKind and
// CurrentFileName of `context` as after the interactive read.
void LoadNecOutput(const Files& files, const std::string& path, Polarization polarization,
                   const NecChoice& choice, PatternSet& set, PlotContext& context);
void LoadOverlays(const Files& files, const std::vector<std::string>& paths, PatternSet& set,
                  PlotContext& context);

}  // namespace lobemap
