#include "shell/frequency_list.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "necout/cut_pattern_set.h"
#include "necout/figures.h"
#include "necout/nec_pattern.h"
#include "necout/plot_data_file.h"
#include "necout/sweep_figures.h"
#include "shell/commands.h"
#include "shell/error_alert.h"
#include "shell/error_sound.h"
#include "shell/key_hint.h"
#include "shell/program.h"
#include "shell/screen_frame.h"
#include "shell/show_plot.h"
#include "shell/sweep_view.h"
#include "shell/working_field.h"

namespace lobemap {

namespace {

constexpr std::size_t kMaxMarks = 5;
constexpr const char* kSweepChartEntry = "Sweep chart";
constexpr const char* kSmithChartEntry = "Smith chart";

const char* GroundWord(GroundKind ground) {
  switch (ground) {
    case GroundKind::kFreeSpace:
      return "free space";
    case GroundKind::kPerfect:
      return "perfect gnd";
    case GroundKind::kFinite:
      break;
  }
  return "real ground";
}

// "  SWR 2.72" against Z0; nothing where the SWR is not finite.
std::string SwrText(const NecFrequency& f, double z0_ohms) {
  const std::optional<double> swr = StandingWaveRatio(f.ResistanceOhms, f.ReactanceOhms, z0_ohms);
  if (!swr) return {};
  if (*swr >= 1000) return "  SWR >999";
  char text[24];
  std::snprintf(text, sizeof text, "  SWR %.2f", *swr);
  return text;
}

// "14.200 MHz  18.39+j1.60 ohms  SWR 2.72" for each solution, from entry 1
// on; the ground too where the file's solutions differ in it.
std::vector<std::string> FrequencyEntries(const std::vector<NecFrequency>& frequencies,
                                          double z0_ohms) {
  const bool grounds_differ =
      std::any_of(frequencies.begin(), frequencies.end(),
                  [&](const NecFrequency& f) { return f.Ground != frequencies.front().Ground; });
  std::vector<std::string> entries(1);
  for (const NecFrequency& f : frequencies) {
    std::string entry = FrequencyDigits(f.FrequencyMhz) + " MHz";
    if (f.HasImpedance) entry += "  " + ImpedanceText(f.ResistanceOhms, f.ReactanceOhms) + " ohms";
    if (grounds_differ) entry += std::string("  ") + GroundWord(f.Ground);
    if (f.HasImpedance) entry += SwrText(f, z0_ohms);
    entries.push_back(entry);
  }
  return entries;
}

class FrequencyList {
 public:
  FrequencyList(Program& p, const NecFile& file) : p_(p), frequencies_(file.Frequencies) {
    const bool span = std::any_of(frequencies_.begin(), frequencies_.end(), [&](const auto& f) {
      return f.FrequencyMhz != frequencies_.front().FrequencyMhz;
    });
    charts_ = p.State.GraphicsMode != 0 && span;
  }

  FrequencyListEnd Run() {
    int selected = 1;
    std::vector<int> marks;
    SweepView view;
    for (;;) {
      std::vector<std::string> entries = FrequencyEntries(frequencies_, p_.State.Z0Ohms);
      if (charts_) {
        entries.insert(entries.begin() + 1, kSmithChartEntry);
        entries.insert(entries.begin() + 1, kSweepChartEntry);
      }
      const int first_frequency = charts_ ? 3 : 1;
      ShowListHint(p_);
      const int chosen = p_.Tk.ChooseFromList(entries, static_cast<int>(entries.size()) - 1, 0,
                                              {.Initial = selected,
                                               .Marks = &marks,
                                               .FirstMarkable = first_frequency,
                                               .MarkLimit = kMaxMarks});
      if (chosen == 0) return plotted_ ? FrequencyListEnd::kLeftPlotted : FrequencyListEnd::kLeft;
      selected = chosen;
      ShowWorking(p_);
      if (marks.size() >= 2) {
        std::sort(marks.begin(), marks.end());
        std::vector<std::size_t> indices;
        for (int m : marks) indices.push_back(static_cast<std::size_t>(m - first_frequency));
        marks.clear();
        if (!PlotOverlay(indices)) return FrequencyListEnd::kFailed;
        continue;
      }
      // One mark alone plots its frequency.
      if (marks.size() == 1) {
        selected = marks.front();
        marks.clear();
      }
      if (selected < first_frequency) {
        view.Kind = selected == 1 ? SweepViewKind::kChart : SweepViewKind::kSmith;
        if (!ShowCharts(view)) return FrequencyListEnd::kFailed;
        continue;
      }
      const std::optional<std::size_t> last =
          PlotFrom(static_cast<std::size_t>(selected - first_frequency));
      if (!last) return FrequencyListEnd::kFailed;
      selected = static_cast<int>(*last) + first_frequency;
    }
  }

 private:
  std::optional<NecFile> Solution(std::size_t index) {
    auto source = p_.Machine.Disk().OpenRead(p_.State.CurrentFileName);
    if (!source) return std::nullopt;
    Result<NecFile, NecFileFault> file = ReadNecFile(*source, {index, std::nullopt});
    if (!file || !file->Chosen) return std::nullopt;
    return std::move(*file);
  }

  // Reads the solution into the program's pattern, as a file picked from the
  // file list is read.
  bool Load(std::size_t index) {
    const std::optional<NecFile> file = Solution(index);
    if (!file) return false;
    if (!PlotNecBlock(*file, p_.State.Polarization, std::nullopt, p_.Nec, p_.Pattern).empty())
      return false;
    p_.State.PlotFigures = ComputeFigures(file->Chosen->Block, p_.State.Z0Ohms);
    return true;
  }

  // Plots the frequency at `index` and its neighbours as PgUp and PgDn ask;
  // the frequency plotted last, or nothing when one could not be read.
  std::optional<std::size_t> PlotFrom(std::size_t index) {
    PlotSteps steps;
    for (;;) {
      if (!Load(index)) return std::nullopt;
      steps.Previous = index > 0;
      steps.Next = index + 1 < frequencies_.size();
      plotted_ = true;
      const PlotEnd end = ShowPlotCommand(p_, steps);
      steps.BoxShown = end.BoxShown;
      if (end.Exit == PlotExit::kPrevious) {
        --index;
      } else if (end.Exit == PlotExit::kNext) {
        ++index;
      } else {
        ReturnToMenuScreen(p_);
        return index;
      }
    }
  }

  // The sweep chart or the Smith chart; Enter on their cursor plots its
  // frequency, and leaving that plot comes back to the chart.
  bool ShowCharts(SweepView& view) {
    Result<std::vector<Figures>> read = FiguresOfEverySolution(
        [this] { return p_.Machine.Disk().OpenRead(p_.State.CurrentFileName); }, p_.State.Z0Ohms);
    if (!read) return false;
    std::vector<Figures> sweep = std::move(*read);
    for (;;) {
      const std::optional<std::size_t> chosen =
          ShowSweepView(p_, sweep, p_.State.CurrentFileName, view);
      ReturnToMenuScreen(p_);
      if (!chosen) return true;
      const std::optional<std::size_t> plotted = PlotFrom(*chosen);
      if (!plotted) return false;
      view.Cursor = plotted;
    }
  }

  // The marked frequencies as an overlay, each curve relative to the
  // highest gain among them: each as its plot data would hold it, on the
  // common grid of whole degrees. A cut that plot data cannot hold is
  // refused with its reason. The pattern loaded before stays loaded.
  bool PlotOverlay(const std::vector<std::size_t>& indices) {
    PatternSet overlay;
    overlay.ResetOverlay();
    int slot = 0;
    for (std::size_t index : indices) {
      const std::optional<NecFile> file = Solution(index);
      if (!file) return false;
      PatternSet one;
      NecPattern nec;
      if (!PlotNecBlock(*file, p_.State.Polarization, std::nullopt, nec, one).empty()) return false;
      if (const std::string why = PlotDataProblem(one); !why.empty()) {
        ShowErrorAlert(p_, "Cannot overlay: " + why);
        return true;
      }
      const std::string data = WritePlotDataFile(one);
      MemorySource source(data);
      ++slot;
      if (!ReadPlotDataFile(source, slot, overlay)) return false;
      overlay.SlotFileName(slot) = p_.State.CurrentFileName;
    }
    overlay.MaxGain = -99;
    FinishOverlays(slot, overlay);

    PlotContext context;
    context.FileKind = FileKind::kPlotData;
    context.CurrentFileName = p_.State.CurrentFileName;
    context.GraphicsMode = p_.State.GraphicsMode;
    context.PlotType = p_.State.PlotType;
    ShowPlot(p_.Machine, overlay, context,
             [this](const Pc::HardCopyResult& r) { ReportHardCopy(p_, r); });
    ReturnToMenuScreen(p_);
    return true;
  }

  Program& p_;
  const std::vector<NecFrequency>& frequencies_;
  bool charts_ = false;
  bool plotted_ = false;
};

}  // namespace

FrequencyListEnd RunFrequencyList(Program& p, const NecFile& file) {
  return FrequencyList(p, file).Run();
}

}  // namespace lobemap
