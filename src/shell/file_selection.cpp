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
#include "shell/frequency_list.h"
#include "shell/key_hint.h"
#include "shell/overlay_sequence.h"
#include "shell/program.h"
#include "shell/screen_frame.h"
#include "shell/working_field.h"

namespace lobemap {

namespace {
constexpr std::size_t kMaxListed = 100;
constexpr int kListWidth = 14;

// Shown: a frequency of a file of several was plotted from its list, which
// was then left.
enum class ReadResult { kFailed, kLoaded, kShown, kReadAnother, kDeclined, kBackToList };

std::string CutListNote(std::size_t not_listed) {
  return "... " + std::to_string(not_listed) + " more not listed";
}

// CHANGE DIRECTORY, or CANCEL (also Esc).
LoadStatus NoFilesAlert(Program& p) {
  p.Machine.Text().SetCursorShape(6, 6);
  p.Machine.Text().SetCursorVisible(true);
  ShowKeyHint(p, KeyHint::kUseTab);
  const int answer =
      p.Tk.ShowAlert(AlertStyle::kCentred,
                     "No ." + std::string(ExtensionOf(p.State.FileKind)) + " files could be found.",
                     {10, 10, 12, 70}, {"CHANGE DIRECTORY", "CANCEL"});
  return answer == 1 ? LoadStatus::kChangeDirectory : LoadStatus::kCancelled;
}

// A NEC output file of several frequencies lists them; Esc goes back to
// the file list.
ReadResult ShowNecOutputFile(Program& p, const NecFile& file) {
  ProgramState& s = p.State;
  if (file.Frequencies.size() > 1) {
    switch (RunFrequencyList(p, file)) {
      case FrequencyListEnd::kFailed:
        return ReadResult::kFailed;
      case FrequencyListEnd::kLeftPlotted:
        return ReadResult::kShown;
      case FrequencyListEnd::kLeft:
        break;
    }
    return ReadResult::kBackToList;
  }
  if (!PlotNecBlock(file, s.Polarization, std::nullopt, p.Nec, p.Pattern).empty())
    return ReadResult::kFailed;
  // The figures of the frequency the plot shows, for the figures box.
  s.PlotFigures = ComputeFigures(file.Chosen->Block, s.Z0Ohms);
  return ReadResult::kLoaded;
}

ReadResult ReadNecOutputFile(Program& p, ByteSource& source) {
  const Result<NecFile, NecFileFault> file = ReadNecFile(source, {});
  return file ? ShowNecOutputFile(p, *file) : ReadResult::kFailed;
}

NecLoad LoadResult(Program& p, ReadResult result) {
  if (result == ReadResult::kFailed) ShowErrorAlert(p, kLoadingErrorMessage);
  if (result == ReadResult::kShown) return NecLoad::kShown;
  return result == ReadResult::kLoaded ? NecLoad::kLoaded : NecLoad::kNotLoaded;
}

}  // namespace

NecLoad LoadNecOutputFile(Program& p) {
  auto source = p.Machine.Disk().OpenRead(p.State.CurrentFileName);
  return LoadResult(p, source ? ReadNecOutputFile(p, *source) : ReadResult::kFailed);
}

NecLoad LoadNecOutputFile(Program& p, const NecFile& file) {
  return LoadResult(p, ShowNecOutputFile(p, file));
}

namespace {

// Reads the chosen file into the records of its kind.
ReadResult ReadChosenFile(Program& p, int& slot) {
  ProgramState& s = p.State;
  auto source = p.Machine.Disk().OpenRead(s.CurrentFileName);
  if (!source) return ReadResult::kFailed;
  if (s.FileKind == FileKind::kNecOutput) return ReadNecOutputFile(p, *source);
  if (s.FileKind == FileKind::kDesign) {
    Result<DesignData> design = ReadDesignFile(*source);
    if (!design) return ReadResult::kFailed;
    p.Design = std::move(*design);
    return ReadResult::kLoaded;
  }
  // Plot data: the names chosen in a sequence pile up on rows 2 to 6.
  TextScreen& t = p.Machine.Text();
  t.Locate(slot + 1, 1);
  t.Print(ScreenText(s.CurrentFileName));
  t.NewLine();
  if (!ReadPlotDataFile(*source, slot, p.Pattern)) return ReadResult::kFailed;
  switch (AddOverlayFile(p, slot)) {
    case OverlayStep::kReadAnother:
      ++slot;
      return ReadResult::kReadAnother;
    case OverlayStep::kFinish:
      FinishOverlays(slot, p.Pattern);
      return ReadResult::kLoaded;
    case OverlayStep::kDecline:
      break;
  }
  return ReadResult::kDeclined;
}
}  // namespace

Selection SelectAndLoadFile(Program& p) {
  ProgramState& s = p.State;
  ReturnToMenuScreen(p);
  s.CurrentDrive.clear();
  s.CurrentDirectory = p.Machine.Disk().CurrentDirectory();
  const int count = CountMatchingFiles(p.Machine.Disk(), ExtensionOf(s.FileKind));
  Selection selection;
  if (count == 0) return {NoFilesAlert(p), false};

  int slot = 1;
  // The list comes back on the file chosen before (after a failed read or Esc
  // in its frequency list); the next file of an overlay is picked from the top.
  int highlighted = 1;
  for (;;) {
    // The directory is listed afresh for every file of a sequence.
    const auto names = p.Machine.Disk().List(ExtensionOf(s.FileKind));
    // A list that cannot hold every name gives its last line to saying so.
    const bool cut = names.size() > kMaxListed;
    const int listed = static_cast<int>(cut ? kMaxListed - 1 : names.size());
    for (auto& entry : s.FileList) entry.clear();
    for (int i = 1; i <= listed; ++i) s.FileList[i] = names[i - 1];
    ShowKeyHint(p, KeyHint::kUseTab);
    std::vector<std::string> list(s.FileList.begin(), s.FileList.begin() + listed + 1);
    for (std::string& entry : list) entry = ScreenText(entry);
    if (cut) list.push_back(CutListNote(names.size() - static_cast<std::size_t>(listed)));
    const int chosen = p.Tk.ChooseFromList(list, static_cast<int>(list.size()) - 1, kListWidth,
                                           ListOptions{highlighted});
    if (chosen == 0) {
      selection.Status = LoadStatus::kCancelled;
      return selection;
    }
    if (chosen > listed) {  // the note is no file
      ErrorSound(p.Machine);
      continue;
    }
    highlighted = chosen;
    s.CurrentFileName = s.FileList[chosen];
    ShowWorking(p);
    p.Pattern.SlotFileName(slot) = PlotText(s.CurrentFileName);
    if (s.FileKind != FileKind::kNecOutput && s.FileKind != FileKind::kDesign &&
        s.FileKind != FileKind::kPlotData)
      return selection;
    ReadResult result = ReadResult::kFailed;
    try {
      result = ReadChosenFile(p, slot);
    } catch (const RunTimeError&) {
      result = ReadResult::kFailed;  // a numeric fault while reading is a failed read
    }
    switch (result) {
      case ReadResult::kLoaded:
        selection.Status = LoadStatus::kLoaded;
        return selection;
      case ReadResult::kDeclined:
        selection.Status = LoadStatus::kDeclined;
        return selection;
      case ReadResult::kReadAnother:
        highlighted = 1;
        continue;
      case ReadResult::kShown:
        selection.PlottedFromList = true;
        continue;
      case ReadResult::kBackToList:
        continue;
      case ReadResult::kFailed:
        if (!ShowErrorAlert(p, kLoadingErrorMessage)) {
          selection.Status = LoadStatus::kCancelled;
          return selection;
        }
        continue;
    }
  }
}

}  // namespace lobemap
