/*
 * Plays the error sound and shows a one-line alert box sized to fit its message. A failed hard
 * copy is reported on the text screen, after which the graphics mode is restored.
 */
#include "shell/error_alert.h"

#include <cmath>

#include "shell/error_messages.h"
#include "shell/error_sound.h"
#include "shell/key_hint.h"
#include "shell/menu_note.h"
#include "shell/program.h"

namespace lobemap {

bool ShowErrorAlert(Program& p, const std::string& message) {
  ErrorSound(p.Machine);
  ShowKeyHint(p, KeyHint::kHitEsc);
  const std::string text = "  " + message + " |";
  // The box grows out from columns 39 to 41 by half the text length: a 20-character text gives h =
  // 10, so the box spans columns 29 to 51.
  const int h = static_cast<int>(std::nearbyint(static_cast<double>(text.size()) / 2.0));
  return p.Tk.ShowAlert(AlertStyle::kLeft, text, {7, 39 - h, 9, 41 + h}) == 1;
}

void ReportHardCopy(Program& p, const Pc::HardCopyResult& result) {
  if (result.Status == FileStatus::kOk) {
    p.State.Note = WrittenNote(result.Name);
    return;
  }
  const int mode = p.Machine.ScreenMode();
  // The alert needs text mode 0, so the current mode is saved first and put back after the alert
  // so the picture returns.
  p.Machine.SetScreenMode(0, true);
  ShowErrorAlert(p, FileWriteMessage(FileWriteErrorCode(result.Status)));
  p.Machine.SetScreenMode(mode, true);
}

}  // namespace lobemap
