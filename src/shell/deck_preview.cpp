#include "shell/deck_preview.h"

#include "necin/nec_deck.h"
#include "shell/program.h"
#include "shell/screen_frame.h"

namespace lobemap {

namespace {
constexpr int kTop = 2, kBottom = 23, kFirstRow = 3;

void Pause(Program& p) {
  WaitForAnyKey(p);
  p.pc.HideMouse();
  p.pc.Text().ClearRows(kTop, kBottom);
  p.pc.ShowMouse();
}
}  // namespace

void ShowDeckPreview(Program& p) {
  TextScreen& t = p.pc.Text();
  // The menu bar and the status rows stay as they are while the deck scrolls.
  t.SetTextWindow(kTop, kBottom);
  t.Locate(kFirstRow, 1);
  t.SetColors(p.state.ScreenFore, p.state.ScreenBack);
  for (const PreviewLine& line : DeckPreviewLines(p.deck)) {
    p.pc.HideMouse();
    t.Print(line.text);
    t.NewLine();
    p.pc.ShowMouse();
    if (line.page_check && t.Row() >= kBottom) {
      Pause(p);
      t.Locate(kFirstRow, 1);
    }
  }
  Pause(p);
  t.ResetTextWindow();
}

}  // namespace lobemap
