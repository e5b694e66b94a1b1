#include "shell/output_file.h"

#include <vector>

#include "core/run_time_error.h"
#include "shell/ask_text.h"
#include "shell/error_alert.h"
#include "shell/error_messages.h"
#include "shell/error_sound.h"
#include "shell/key_hint.h"
#include "shell/program.h"

namespace lobemap {

namespace {

// Asks before replacing an existing file; true to go on writing.
bool MayWrite(Program& p, const std::string& name) {
  ProgramState& s = p.state;
  const std::vector<std::string> names = p.pc.Disk().List(ExtensionOf(s.FileKind));
  // The file list of the last selection gives way to this one.
  for (std::size_t i = 1; i < s.FileList.size(); ++i) {
    s.FileList[i] = i <= names.size() ? names[i - 1] : std::string();
  }
  for (const std::string& existing : names) {
    if (existing == name) return ConfirmOverwrite(p, name);
  }
  return true;
}

// An empty answer gives ".NEC", a hidden file nobody would find again; blanks
// come only from cursor moves in the prompt and make names nobody can type.
bool AcceptableName(const std::string& name) {
  return !name.empty() && name[0] != '.' && name.find(' ') == std::string::npos;
}

}  // namespace

bool ConfirmOverwrite(Program& p, const std::string& name) {
  ErrorSound(p.pc);
  p.pc.ShowMouse();
  p.pc.Text().SetCursorShape(6, 6);
  p.pc.Text().SetCursorVisible(true);
  return p.tk.ShowAlert(AlertStyle::kCentred, name + " Exists...Overwrite ?", {11, 20, 13, 60},
                        {"YES", "NO"}) == 1;
}

void AskOutputName(Program& p, const OutputText& text) {
  ProgramState& s = p.state;
  const std::string extension(ExtensionOf(s.FileKind));
  const std::string prompt = "Enter Filename [." + extension + "] ";
  const std::string& current = s.CurrentFileName;
  std::string answer = current.size() > 4 ? current.substr(0, current.size() - 4) : "";
  p.pc.ShowMouse();
  AskText(p.pc, p.tk, prompt, kFileNameChars, answer, 8, s.ScreenFore);
  if (answer == std::string(1, kEscapeChar)) {
    ShowKeyHint(p, KeyHint::kHitAlt);
    return;
  }
  ShowKeyHint(p, KeyHint::kHitEsc);
  SaveOutputFile(p, answer + "." + extension, text);
}

void SaveOutputFile(Program& p, const std::string& name, const OutputText& text) {
  ProgramState& s = p.state;
  s.CurrentDrive.clear();
  s.CurrentDirectory = p.pc.Disk().CurrentDirectory();
  if (!MayWrite(p, name)) return;
  int code = -1;
  if (!AcceptableName(name)) {
    code = error::kBadFileName;
  } else {
    try {
      const FileStatus status = p.pc.Disk().WriteFile(name, text());
      if (status != FileStatus::Ok) code = FileWriteErrorCode(status);
    } catch (const RunTimeError& e) {
      code = e.Code();
    }
  }
  if (code >= 0) ShowErrorAlert(p, FileWriteMessage(code));
}

}  // namespace lobemap
