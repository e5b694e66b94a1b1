#include "shell/key_hint.h"

#include "shell/program.h"

namespace lobemap {

void ShowKeyHint(Program& p, KeyHint hint) {
  static constexpr const char* kHints[] = {"         ", "Hit <ESC>", "Hit <ALT>", "Use <TAB>"};
  TextScreen& t = p.pc.Text();
  p.pc.HideMouse();
  t.Locate(25, 37);
  t.SetColors(0, p.state.ScreenFore);
  t.Print(kHints[static_cast<int>(hint)]);
  p.pc.ShowMouse();
  t.SetColors(p.state.ScreenFore, p.state.ScreenBack);
}

}  // namespace lobemap
