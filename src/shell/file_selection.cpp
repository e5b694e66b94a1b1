#include "shell/file_selection.h"

#include <algorithm>
#include <optional>
#include <string>

#include "core/display_text.h"
#include "core/run_time_error.h"
#include "necin/design_file_reader.h"
#include "necout/count_matching_files.h"
#include "necout/cut_pattern_set.h"
#include "necout/figures.h"
#include "necout/nec_file.h"
#include "necout/nec_pattern.h"
#include "necout/plot_data_file.h"
#include "necout/sweep_figures.h"
#include "shell/error_alert.h"
#include "shell/error_messages.h"
#include "shell/error_sound.h"
#include "shell/key_hint.h"
#include "shell/overlay_sequence.h"
#include "shell/program.h"
#include "shell/screen_frame.h"
#include "shell/show_plot.h"

namespace lobemap {

namespace {
constexpr std::size_t kMaxListed = 100;
constexpr int kListWidth = 14;

enum class ReadResult { Failed, Loaded, ReadAnother, Declined, BackToList };

std::string CutListNote(std::size_t not_listed) {
  return "... " + std::to_string(not_listed) + " more not listed";
}

// The answer is the status: CHANGE DIRECTORY is 1, CANCEL (or Esc) 2.
LoadStatus NoFilesAlert(Program& p) {
  p.pc.Text().SetCursorShape(6, 6);
  p.pc.Text().SetCursorVisible(true);
  ShowKeyHint(p, KeyHint::kUseTab);
  const int answer =
      p.tk.ShowAlert(AlertStyle::kCentred,
                     "No ." + std::string(ExtensionOf(p.state.FileKind)) + " files could be found.",
                     {10, 10, 12, 70}, {"CHANGE DIRECTORY", "CANCEL"});
  p.state.LoadStatus = static_cast<LoadStatus>(answer);
  p.state.LastAnswer = answer;
  return p.state.LoadStatus;
}

// "<WORKING>" starts a column left of the key hint field.
void ShowWorking(Program& p) {
  ShowKeyHint(p, KeyHint::kBlank);
  TextScreen& t = p.pc.Text();
  t.Locate(25, 36);
  t.SetColors(0, p.state.ScreenFore);
  t.Print("<WORKING>");
  t.SetColors(p.state.ScreenFore, p.state.ScreenBack);
}

// A list waits for the user again: its hint (which clears "<WORKING>").
void ShowListHint(Program& p) { ShowKeyHint(p, KeyHint::kUseTab); }

constexpr const char* kSweepChartEntry = "Sweep chart";

const char* GroundWord(GroundKind ground) {
  switch (ground) {
    case GroundKind::FreeSpace:
      return "free space";
    case GroundKind::Perfect:
      return "perfect gnd";
    case GroundKind::Finite:
      break;
  }
  return "real ground";
}

// "14.200 MHz   18.39+j1.60 ohms" for each solution, from entry 1 on; the
// ground too where the file's solutions differ in it.
std::vector<std::string> FrequencyEntries(const std::vector<NecFrequency>& frequencies) {
  const bool grounds_differ =
      std::any_of(frequencies.begin(), frequencies.end(),
                  [&](const NecFrequency& f) { return f.Ground != frequencies.front().Ground; });
  std::vector<std::string> entries(1);
  for (const NecFrequency& f : frequencies) {
    std::string entry = FrequencyDigits(f.FrequencyMhz) + " MHz";
    if (f.HasImpedance) entry += "  " + ImpedanceText(f.ResistanceOhms, f.ReactanceOhms) + " ohms";
    if (grounds_differ) entry += std::string("  ") + GroundWord(f.Ground);
    entries.push_back(entry);
  }
  return entries;
}

// The sweep chart of the chosen file; false when the file cannot be read
// again.
bool ShowChartOfFile(Program& p) {
  const SweepFigures read = FiguresOfEverySolution(
      [&p] { return p.pc.Disk().OpenRead(p.state.CurrentFileName); }, kDefaultZ0Ohms);
  if (!read.Problem.empty()) return false;
  ShowSweepChart(p.pc, read.Sweep, PlotText(p.state.CurrentFileName), p.state.GraphicsMode,
                 [&p](const Pc::HardCopyResult& r) { ReportHardCopy(p, r); });
  ReturnToMenuScreen(p);
  return true;
}

// A file of several frequencies asks which one to plot, its sweep chart
// offered first where there are graphics; Esc goes back to the file list,
// and from the chart back to this list.
ReadResult ReadNecOutputFile(Program& p, ByteSource& source) {
  ProgramState& s = p.state;
  NecFile file = ReadNecFile(source, {});
  if (!file.Problem.empty()) return ReadResult::Failed;
  if (file.Frequencies.size() > 1) {
    // A chart against frequency needs more than one frequency.
    const bool chart =
        s.GraphicsMode != 0 &&
        std::any_of(file.Frequencies.begin(), file.Frequencies.end(), [&](const NecFrequency& f) {
          return f.FrequencyMhz != file.Frequencies[0].FrequencyMhz;
        });
    std::vector<std::string> entries = FrequencyEntries(file.Frequencies);
    if (chart) entries.insert(entries.begin() + 1, kSweepChartEntry);
    const int count = static_cast<int>(entries.size()) - 1;
    int chosen = 1;
    for (;;) {
      ShowListHint(p);
      // Back from the chart, the highlight stays where it was.
      chosen = p.tk.ChooseFromList(entries, count, 0, chosen);
      if (chosen == 0) return ReadResult::BackToList;
      ShowWorking(p);
      if (!chart || chosen > 1) break;
      if (!ShowChartOfFile(p)) return ReadResult::Failed;
    }
    const int frequency = chart ? chosen - 1 : chosen;
    if (frequency > 1) {
      auto again = p.pc.Disk().OpenRead(s.CurrentFileName);
      if (!again) return ReadResult::Failed;
      file = ReadNecFile(*again, {static_cast<std::size_t>(frequency - 1), std::nullopt});
      if (!file.Problem.empty()) return ReadResult::Failed;
    }
  }
  if (!PlotNecBlock(file, s.Polarization, std::nullopt, p.nec, p.pattern).empty())
    return ReadResult::Failed;
  // The figures of the frequency the plot shows, for the figures box.
  s.PlotFigures = ComputeFigures(file.Block, kDefaultZ0Ohms);
  return ReadResult::Loaded;
}

}  // namespace

bool LoadNecOutputFile(Program& p) {
  auto source = p.pc.Disk().OpenRead(p.state.CurrentFileName);
  const ReadResult result = source ? ReadNecOutputFile(p, *source) : ReadResult::Failed;
  if (result == ReadResult::Failed) ShowErrorAlert(p, kLoadingErrorMessage);
  return result == ReadResult::Loaded;
}

namespace {

// Reads the chosen file into the records of its kind.
ReadResult ReadChosenFile(Program& p, int& slot) {
  ProgramState& s = p.state;
  auto source = p.pc.Disk().OpenRead(s.CurrentFileName);
  if (!source) return ReadResult::Failed;
  if (s.FileKind == FileKind::kNecOutput) return ReadNecOutputFile(p, *source);
  if (s.FileKind == FileKind::kDesign) {
    return ReadDesignFile(*source, p.design) ? ReadResult::Loaded : ReadResult::Failed;
  }
  // Plot data: the names chosen in a sequence pile up on rows 2 to 6.
  TextScreen& t = p.pc.Text();
  t.Locate(slot + 1, 1);
  t.Print(ScreenText(s.CurrentFileName));
  t.NewLine();
  if (!ReadPlotDataFile(*source, slot, p.pattern)) return ReadResult::Failed;
  switch (AddOverlayFile(p, slot)) {
    case OverlayStep::ReadAnother:
      ++slot;
      return ReadResult::ReadAnother;
    case OverlayStep::Finish:
      FinishOverlays(slot, p.pattern);
      return ReadResult::Loaded;
    case OverlayStep::Decline:
      break;
  }
  return ReadResult::Declined;
}
}  // namespace

LoadStatus SelectAndLoadFile(Program& p) {
  ProgramState& s = p.state;
  ReturnToMenuScreen(p);
  s.CurrentDrive.clear();
  s.CurrentDirectory = p.pc.Disk().CurrentDirectory();
  const int count = CountMatchingFiles(p.pc.Disk(), ExtensionOf(s.FileKind));
  s.LoadStatus = LoadStatus::kNothingRead;
  if (count == 0) return NoFilesAlert(p);

  int slot = 1;
  // The list comes back on the file chosen before (after a failed read or Esc
  // in its frequency list); the next file of an overlay is picked from the top.
  int highlighted = 1;
  for (;;) {
    // The directory is listed afresh for every file of a sequence.
    const auto names = p.pc.Disk().List(ExtensionOf(s.FileKind));
    // A list that cannot hold every name gives its last line to saying so.
    const bool cut = names.size() > kMaxListed;
    const int listed = static_cast<int>(cut ? kMaxListed - 1 : names.size());
    for (auto& entry : s.FileList) entry.clear();
    for (int i = 1; i <= listed; ++i) s.FileList[i] = names[i - 1];
    ShowKeyHint(p, KeyHint::kUseTab);
    std::vector<std::string> list(s.FileList.begin(), s.FileList.begin() + listed + 1);
    for (std::string& entry : list) entry = ScreenText(entry);
    if (cut) list.push_back(CutListNote(names.size() - static_cast<std::size_t>(listed)));
    const int chosen =
        p.tk.ChooseFromList(list, static_cast<int>(list.size()) - 1, kListWidth, highlighted);
    if (chosen == 0) {
      s.LoadStatus = LoadStatus::kCancelled;
      return s.LoadStatus;
    }
    if (chosen > listed) {  // the note is no file
      ErrorSound(p.pc);
      continue;
    }
    highlighted = chosen;
    s.CurrentFileName = s.FileList[chosen];
    ShowWorking(p);
    p.pattern.SlotFileName(slot) = PlotText(s.CurrentFileName);
    if (s.FileKind != FileKind::kNecOutput && s.FileKind != FileKind::kDesign &&
        s.FileKind != FileKind::kPlotData)
      return s.LoadStatus;
    ReadResult result = ReadResult::Failed;
    try {
      result = ReadChosenFile(p, slot);
    } catch (const RunTimeError&) {
      result = ReadResult::Failed;  // a numeric fault while reading is a failed read
    }
    switch (result) {
      case ReadResult::Loaded:
        s.LoadStatus = LoadStatus::kLoaded;
        return s.LoadStatus;
      case ReadResult::Declined:
        s.LoadStatus = LoadStatus::kDeclined;
        return s.LoadStatus;
      case ReadResult::ReadAnother:
        highlighted = 1;
        continue;
      case ReadResult::BackToList:
        continue;
      case ReadResult::Failed:
        ShowErrorAlert(p, kLoadingErrorMessage);
        if (s.LastAnswer == 0) {
          s.LoadStatus = LoadStatus::kCancelled;
          return s.LoadStatus;
        }
        continue;
    }
  }
}

}  // namespace lobemap
