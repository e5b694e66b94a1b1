/*
 * Asks for an output file name and writes the file, for both the NEC deck and the plot data
 * commands. AskOutputName proposes a name from the current file and hands the answer, with the
 * extension of the current FileKind, to SaveOutputFile. SaveOutputFile refreshes the directory,
 * asks before replacing an existing file, checks the name, then builds the text and writes it.
 * Failures go to an error alert; success leaves a "Written:" note for the menu screen.
 */
#include "shell/output_file.h"

#include <string_view>
#include <vector>

#include "core/display_text.h"
#include "core/run_time_error.h"
#include "shell/ask_text.h"
#include "shell/error_alert.h"
#include "shell/error_messages.h"
#include "shell/error_sound.h"
#include "shell/key_hint.h"
#include "shell/menu_note.h"
#include "shell/program.h"

namespace lobemap {

namespace {

// Asks before replacing an existing file; true to go on writing.
bool MayWrite(Program& p, const std::string& name) {
  ProgramState& s = p.State;
  const std::vector<std::string> names = p.Machine.Disk().List(ExtensionOf(s.FileKind));
  // The file list of the last selection gives way to this one.
  for (std::size_t i = 1; i < s.FileList.size(); ++i) {
    // Names beyond the 100 entries are dropped and unused entries emptied.
    s.FileList[i] = i <= names.size() ? names[i - 1] : std::string();
  }
  for (const std::string& existing : names) {
    // The comparison is exact, letter case included.
    if (existing == name) return ConfirmOverwrite(p, name);
  }
  return true;
}

// An empty answer gives ".NEC", a hidden file nobody would find again; blanks
// come only from cursor moves in the prompt and make names nobody can type.
bool AcceptableName(const std::string& name) {
  return !name.empty() && name[0] != '.' && name.find(' ') == std::string::npos;
}

constexpr std::size_t kLongestName = 8;

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

std::string ProposedOutputName(const std::string& current, std::size_t longest) {
  // Drops the last four characters, the extension with its dot: "MY ANT.OUT" gives "MY ANT", then
  // "MY_ANT"; four characters or fewer give an empty proposal.
  const std::string stem = current.size() > 4 ? current.substr(0, current.size() - 4) : "";
  const std::string_view allowed = kFileNameChars;
  std::string name;
  for (char c : stem) {
    // Stops at `longest` characters: "DIPOLE_40M.OUT" with 8 gives "DIPOLE_4".
    if (name.size() == longest) break;
    if (IsContinuationByte(c)) continue;  // the rest of a character already given as "_"
    name += allowed.find(c) != std::string_view::npos ? c : '_';
  }
  return name;
}

bool ConfirmOverwrite(Program& p, const std::string& name) {
  ErrorSound(p.Machine);
  p.Machine.ShowMouse();
  p.Machine.Text().SetCursorShape(6, 6);
  p.Machine.Text().SetCursorVisible(true);
  ShowKeyHint(p, KeyHint::kUseTab);
  return p.Tk.ShowAlert(AlertStyle::kCentred, ScreenText(name) + " Exists...Overwrite ?",
                        {11, 20, 13, 60}, {"YES", "NO"}) == 1;
}

void AskOutputName(Program& p, const OutputText& text) {
  ProgramState& s = p.State;
  const std::string extension(ExtensionOf(s.FileKind));
  const std::string prompt = "Enter Filename [." + extension + "] ";
  p.Machine.ShowMouse();
  ShowKeyHint(p, KeyHint::kHitEsc);
  const std::optional<std::string> answer =
      AskText(p.Machine, p.Tk, prompt, kFileNameChars,
              ProposedOutputName(s.CurrentFileName, kLongestName), kLongestName, s.ScreenFore);
  // Esc: nothing is written and the Alt hint comes back.
  if (!answer) {
    ShowKeyHint(p, KeyHint::kHitAlt);
    return;
  }
  SaveOutputFile(p, *answer + "." + extension, text);
}

bool SaveOutputFile(Program& p, const std::string& name, const OutputText& text) {
  ProgramState& s = p.State;
  s.CurrentDrive.clear();
  s.CurrentDirectory = p.Machine.Disk().CurrentDirectory();
  if (!MayWrite(p, name)) return false;
  // -1 means no error; any code of 0 or more is shown as an alert.
  int code = -1;
  if (!AcceptableName(name)) {
    code = error::kBadFileName;
  } else {
    try {
      // text() runs only here, so a declined overwrite or a bad name never builds the text.
      const WriteResult written = p.Machine.Disk().WriteFile(name, text());
      if (!written) code = FileWriteErrorCode(written.Why());
    } catch (const RunTimeError& e) {
      code = e.Code();
    }
  }
  if (code >= 0) {
    ShowErrorAlert(p, FileWriteMessage(code));
    return false;
  }
  // Shown by ShowMenuNote when ReturnFromCommand brings back the menu screen.
  s.Note = WrittenNote(name);
  return true;
}

}  // namespace lobemap
