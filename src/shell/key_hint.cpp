#include "shell/key_hint.h"

#include "shell/program.h"

namespace lobemap {

void ShowKeyHint(Program& p, int code) {
  static constexpr const char* kHints[] = {"         ", "Hit <ESC>", "Hit <ALT>", "Use <TAB>"};
  TextScreen& t = p.pc.Text();
  p.pc.HideMouse();
  t.Locate(25, 37);
  t.SetColors(0, p.state.ScreenFore);
  if (code >= 0 && code <= 3) t.Print(kHints[code]);
  p.pc.ShowMouse();
  t.SetColors(p.state.ScreenFore, p.state.ScreenBack);
}

}  // namespace lobemap
