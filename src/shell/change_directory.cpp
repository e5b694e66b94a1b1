#include "shell/change_directory.h"

#include "shell/error_alert.h"
#include "shell/error_messages.h"
#include "shell/key_hint.h"
#include "shell/program.h"
#include "shell/status_line.h"
#include "toolkit/field_dialog.h"

namespace lobemap {

namespace {
// The field shows 23 characters but holds a whole path: paths today are
// much longer than the 22 characters a drive and directory used to take.
constexpr int kFieldWidth = 23;
constexpr int kFieldMaxLength = 255;

enum class DirDialogEnd { kAccepted, kEscaped };

DirDialogEnd RunChangeDirDialog(Program& p) {
  Toolkit& tk = p.Tk;
  tk.OpenWindow(1, {8, 20, 15, 60}, {}, "Change DIR");
  tk.SetWindowCursor(2, 1);
  tk.PrintInWindow(PrintMode::kCentred, "Enter new drive/directory specs.:");
  tk.DrawWindowFrame(3, 4, 5, 38);
  tk.OpenEditField(1, p.State.FullDirectory, 4, 5, 0, 0, kFieldWidth, kFieldMaxLength);
  tk.DrawWindowRule(7);
  tk.OpenButton(1, ButtonState::kDefault, "OK", 8, 17);
  if (!RunFieldAndButtonDialog(tk, 1)) return DirDialogEnd::kEscaped;
  p.State.FullDirectory = tk.EditFieldText(1);
  return DirDialogEnd::kAccepted;
}
}  // namespace

void ChangeDirectory(Program& p) {
  ProgramState& s = p.State;
  for (;;) {
    ShowKeyHint(p, KeyHint::kHitEsc);
    if (RunChangeDirDialog(p) == DirDialogEnd::kEscaped) {
      ShowKeyHint(p, KeyHint::kHitAlt);
      return;
    }
    // A trailing separator is dropped, except for the root itself.
    std::string& entry = s.FullDirectory;
    if (entry.size() > 1 && entry.back() == '/') entry.pop_back();
    // No drive letters here: the whole entry is the directory.
    s.CurrentDrive.clear();
    s.CurrentDirectory = entry;
    const FileStatus status = p.Machine.Disk().ChangeDirectory(entry);
    if (status != FileStatus::kOk) {
      p.Tk.CloseWindow(1);
      p.Machine.Text().SetCursorShape(6, 6);
      p.Machine.Text().SetCursorVisible(true);
      ShowErrorAlert(p, ChangeDirectoryMessage(ChangeDirectoryErrorCode(status)));
      continue;
    }
    p.Tk.CloseWindow(1);
    DrawStatusLine(p, s.ScreenAccent, s.CurrentDirectory, s.CurrentDrive);
    ShowKeyHint(p, KeyHint::kHitAlt);
    return;
  }
}

}  // namespace lobemap
