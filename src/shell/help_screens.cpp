/*
 * Shows help texts in alert boxes. The topic comes from an open menu's highlight in preference to
 * the stored context. Also draws the farewell screen and then ends the program by exception.
 */
#include "shell/help_screens.h"

#include "shell/help_texts.h"
#include "shell/menu_bar.h"
#include "shell/program.h"

namespace lobemap {

void ShowHelpScreen(Program& p, HelpTopic topic) {
  const HelpScreen& h = HelpScreenText(topic);
  p.Tk.ShowAlert(AlertStyle::kLeft, h.Text, {h.Top, h.Left, h.Bottom, h.Right});
}

void ShowContextHelp(Program& p) {
  // In an open menu, the help of what is highlighted there.
  HelpTopic context = p.State.HelpContext;
  if (const auto command = p.Tk.HighlightedCommand<MenuCommand>()) {
    context = HelpTopicOf(*command);
  } else if (const auto menu = p.Tk.HighlightedCommand<MenuId>()) {
    context = HelpTopicOf(*menu);
  }
  // kNone and any value outside 1 to 7 show nothing, and the screen mode is left untouched.
  if (context < HelpTopic::kUsing || context > HelpTopic::kViews) return;
  const int mode = p.Machine.ScreenMode();
  // Help is drawn in text mode 0; a graphics mode is restored afterwards, while text mode is not
  // switched at all.
  if (mode != 0) p.Machine.SetScreenMode(0, true);
  ShowHelpScreen(p, context);
  if (mode != 0) p.Machine.SetScreenMode(mode, true);
}

void FarewellScreen(Program& p) {
  p.Machine.HideMouse();
  p.Machine.SetScreenMode(0);
  TextScreen& t = p.Machine.Text();
  t.SetColors(7, 0);
  t.Clear();
  const auto& lines = FarewellLines();
  for (int i = 0; i < 4; ++i) {
    t.Locate(10 + i, 30);
    t.Print(lines[i]);
  }
  p.Machine.Delay(0.1);
  t.Clear();
  throw ProgramExit{0};
}

}  // namespace lobemap
