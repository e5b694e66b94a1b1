#include "shell/key_hint.h"

#include <string>

#include "shell/program.h"

namespace lobemap {

namespace {
// The middle of the status line, between the version text (columns 2 to 18)
// and the directory (never left of column 47): the run time and "<WORKING>"
// live here too, and a hint leaves nothing of them behind.
constexpr int kMiddleFirst = 20;
constexpr int kMiddleLast = 46;
constexpr int kHintColumn = 37;
}  // namespace

void ShowKeyHint(Program& p, KeyHint hint) {
  static constexpr const char* kHints[] = {"         ", "Hit <ESC>", "Hit <ALT>", "Use <TAB>"};
  TextScreen& t = p.Machine.Text();
  p.Machine.HideMouse();
  t.SetColors(0, p.State.ScreenFore);
  t.Locate(25, kMiddleFirst);
  t.Print(std::string(kMiddleLast - kMiddleFirst + 1, ' '));
  t.Locate(25, kHintColumn);
  t.Print(kHints[static_cast<int>(hint)]);
  p.Machine.ShowMouse();
  t.SetColors(p.State.ScreenFore, p.State.ScreenBack);
}

}  // namespace lobemap
