#include "shell/help_screens.h"

#include "shell/help_texts.h"
#include "shell/menu_bar.h"
#include "shell/program.h"

namespace lobemap {

void ShowHelpScreen(Program& p, HelpTopic topic) {
  const HelpScreen& h = HelpScreenText(topic);
  p.tk.ShowAlert(AlertStyle::kLeft, h.text, {h.top, h.left, h.bottom, h.right});
}

void ShowContextHelp(Program& p) {
  // In an open menu, the help of what is highlighted there.
  HelpTopic context = p.state.HelpContext;
  if (const auto command = p.tk.HighlightedCommand<MenuCommand>()) {
    context = HelpTopicOf(*command);
  } else if (const auto menu = p.tk.HighlightedCommand<MenuId>()) {
    context = HelpTopicOf(*menu);
  }
  if (context < HelpTopic::kUsing || context > HelpTopic::kViews) return;
  const int mode = p.pc.ScreenMode();
  if (mode != 0) p.pc.SetScreenMode(0, true);
  ShowHelpScreen(p, context);
  if (mode != 0) p.pc.SetScreenMode(mode, true);
}

void FarewellScreen(Program& p) {
  p.pc.HideMouse();
  p.pc.SetScreenMode(0);
  TextScreen& t = p.pc.Text();
  t.SetColors(7, 0);
  t.Clear();
  const auto& lines = FarewellLines();
  for (int i = 0; i < 4; ++i) {
    t.Locate(10 + i, 30);
    t.Print(lines[i]);
  }
  p.pc.Delay(0.1);
  t.Clear();
  throw ProgramExit{0};
}

}  // namespace lobemap
