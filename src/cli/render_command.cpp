/*
 * Dispatches render to one of several drawings and writes the finished canvas to the -o file.
 * --sweep or --smith goes to RenderSweepChart; --structure or --3d goes to RenderStructure or
 * RenderPattern3d once the pattern options have been refused; otherwise a polar or rectangular
 * pattern is drawn from one NEC output file or from two to five .PLD overlays. For the sweep and
 * pattern plots, the option checks come before any file is read, and a RunTimeError while drawing
 * becomes a FileError naming an input, so output is written only after a drawing completes.
 */
#include "cli/render_command.h"

#include <algorithm>

#include "cli/arguments.h"
#include "cli/cli_error.h"
#include "cli/input_file.h"
#include "cli/pattern_input.h"
#include "cli/scene_commands.h"
#include "cli/table_command.h"
#include "cli/write_output.h"
#include "core/display_text.h"
#include "core/run_time_error.h"
#include "platform/pc/canvas.h"
#include "plot/polar_plot.h"
#include "plot/rectangular_plot.h"
#include "plot/smith_chart.h"
#include "plot/sweep_chart.h"

namespace lobemap {

namespace {

// The sweep chart (or the Smith chart) of every frequency of one NEC output
// file.
void RenderSweepChart(const Arguments& a, Files& files, const DateTime& now) {
  const bool smith = a.Has("--smith");
  const std::string chart = smith ? "--smith" : "--sweep";
  // A sweep chart covers every frequency of the file, so the options that pick a plot type, a
  // polarization, a frequency or a cut are refused, naming the chart.
  if (smith && a.Has("--sweep")) throw UsageError("--sweep and --smith exclude each other");
  for (const char* option : {"--polar", "--rect", "--pol", "--freq", "--cut"}) {
    if (a.Has(option)) throw UsageError(std::string(option) + ": not with " + chart);
  }
  const double z0 = Z0Option(a.Value("--z0"));
  // Without --mode, graphics mode 12 is used.
  const int mode = ModeOption(a.Value("--mode").value_or("12"));
  const std::string output = a.Required("-o", "OUT.png");
  if (a.Names().size() != 1) throw UsageError("render " + chart + " takes one NEC output file");
  const std::string& input = a.Names()[0];
  const std::vector<Figures> sweep = ReadSweepFigures(files, input, z0);
  // Several runs at one frequency are still one frequency.
  const bool one_frequency = std::all_of(sweep.begin(), sweep.end(), [&](const Figures& f) {
    return f.FrequencyMhz == sweep.front().FrequencyMhz;
  });
  if (one_frequency && !smith)
    throw FileError(input, "holds one frequency; a sweep chart needs two");
  Canvas canvas(mode);
  try {
    if (smith) {
      DrawSmithChartOnto(canvas, sweep, {PlotText(BaseName(input)), now, z0, std::nullopt});
    } else {
      DrawSweepChartOnto(canvas, sweep, {PlotText(BaseName(input)), now, std::nullopt});
    }
  } catch (const RunTimeError& e) {
    throw FileError(input, std::string("the sweep cannot be drawn (") + e.what() + ")");
  }
  WriteCanvas(files, output, canvas);
}

}  // namespace

void RunRenderCommand(const std::vector<std::string>& args, Files& files, const DateTime& now,
                      const std::string& nec_engine) {
  const Arguments a(args, {{"--polar"},
                           {"--rect"},
                           {"--sweep"},
                           {"--structure"},
                           {"--3d"},
                           {"--view", true},
                           {"--currents"},
                           {"--smith"},
                           {"--z0", true},
                           {"--mode", true},
                           {"--pol", true},
                           kFreqOption,
                           kCutOption,
                           {"-o", true}});
  // --sweep and --smith are handled first, so their own conflicts are reported by RenderSweepChart
  // before the checks below.
  if (a.Has("--sweep") || a.Has("--smith")) return RenderSweepChart(a, files, now);
  if (a.Has("--structure") && a.Has("--3d")) {
    throw UsageError("--structure and --3d exclude each other");
  }
  // The structure and 3-D views refuse the options that only apply to a pattern plot or a sweep.
  for (const char* option : {"--polar", "--rect", "--pol", "--cut", "--z0"}) {
    if ((a.Has("--structure") || a.Has("--3d")) && a.Has(option)) {
      throw UsageError(std::string(option) + ": not with --structure or --3d");
    }
  }
  if (a.Has("--structure")) return RenderStructure(a, files, nec_engine);
  if (a.Has("--3d")) return RenderPattern3d(a, files);
  if (a.Has("--view") || a.Has("--currents")) {
    throw UsageError("--view and --currents: only with --structure or --3d");
  }
  if (a.Has("--z0")) throw UsageError("--z0: only with --sweep or --smith");
  if (a.Has("--polar") && a.Has("--rect"))
    throw UsageError("--polar and --rect exclude each other");
  PlotContext context;
  // The plot is polar unless --rect is given.
  context.PlotType = a.Has("--rect") ? PlotType::kRectangular : PlotType::kPolar;
  context.GraphicsMode = ModeOption(a.Value("--mode").value_or("12"));
  context.Now = now;
  const std::string output = a.Required("-o", "OUT.png");

  const std::vector<std::string>& inputs = a.Names();
  PatternSet set;
  if (inputs.size() == 1) {
    // A single .PLD file is refused, because overlays need at least two.
    if (IsPlotDataName(inputs[0])) {
      throw UsageError(inputs[0] + ": an overlay takes two to five .PLD files");
    }
    LoadNecOutput(files, inputs[0], PolarizationOption(a.Value("--pol").value_or("C")),
                  NecChoiceOptions(a), set, context);
  } else if (inputs.size() >= 2 && inputs.size() <= 5) {
    for (const std::string& name : inputs) {
      if (!IsPlotDataName(name)) throw UsageError(name + ": an overlay takes .PLD files only");
    }
    // Plot data holds a single total-gain pattern, so polarization, frequency and cut cannot be
    // chosen.
    if (a.Has("--pol")) throw UsageError("--pol: plot data files hold the total gain only");
    if (a.Has("--freq") || a.Has("--cut")) {
      throw UsageError("--freq and --cut choose from a NEC output file, not plot data");
    }
    LoadOverlays(files, inputs, set, context);
  } else {
    throw UsageError("render takes one NEC output file or two to five .PLD files");
  }

  Canvas canvas(context.GraphicsMode);
  try {
    if (context.PlotType == PlotType::kPolar) {
      // Only the polar plot has its ground adjusted, the same order the info command uses.
      AdjustOverlayGround(set, context);
      DrawPolarPlotOnto(canvas, set, context);
    } else {
      RectangularPlot(canvas, set, context).Draw();
    }
  } catch (const RunTimeError& e) {
    // For overlays, a drawing failure is blamed on the last file.
    throw FileError(inputs.back(), std::string("the pattern cannot be drawn (") + e.what() + ")");
  }
  WriteCanvas(files, output, canvas);
}

}  // namespace lobemap
