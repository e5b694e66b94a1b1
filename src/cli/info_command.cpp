/*
 * Prints the description texts of the polar plot for one NEC output file. The file is loaded and
 * ground-adjusted as for rendering, the plot's labels are built for the context's graphics mode,
 * and only the description labels are printed, each one through TerminalText.
 */
#include "cli/info_command.h"

#include "cli/arguments.h"
#include "cli/cli_error.h"
#include "cli/pattern_input.h"
#include "cli/terminal_text.h"
#include "plot/polar_plot.h"

namespace lobemap {

void RunInfoCommand(const std::vector<std::string>& args, const Files& files, std::ostream& out) {
  const Arguments a(args, {{"--pol", true}, kFreqOption, kCutOption});
  if (a.Names().size() != 1) throw UsageError("info takes one NEC output file");
  const Polarization pol = PolarizationOption(a.Value("--pol").value_or("C"));

  PatternSet set;
  PlotContext context;
  LoadNecOutput(files, a.Names()[0], pol, NecChoiceOptions(a), set, context);
  // Adjusting the ground before building the labels keeps the texts the same as on the drawn plot.
  AdjustOverlayGround(set, context);
  for (const PlotLabel& label : PolarPlotLabels(set, context, context.GraphicsMode)) {
    if (label.What == PlotLabel::Kind::kDescription) out << TerminalText(label.Text) << '\n';
  }
}

}  // namespace lobemap
