#include "shell/deck_preview.h"

#include "necin/nec_deck.h"
#include "shell/program.h"
#include "shell/screen_frame.h"

namespace lobemap {

namespace {
constexpr int kTop = 2, kBottom = 23, kFirstRow = 3;

void Pause(Program& p) {
  WaitForAnyKey(p);
  p.Machine.HideMouse();
  p.Machine.Text().ClearRows(kTop, kBottom);
  p.Machine.ShowMouse();
}
}  // namespace

void ShowDeckPreview(Program& p) {
  TextScreen& t = p.Machine.Text();
  // The menu bar and the status rows stay as they are while the deck scrolls.
  t.SetTextWindow(kTop, kBottom);
  t.Locate(kFirstRow, 1);
  t.SetColors(p.State.ScreenFore, p.State.ScreenBack);
  for (const PreviewLine& line : DeckPreviewLines(p.Deck)) {
    p.Machine.HideMouse();
    t.Print(line.Text);
    t.NewLine();
    p.Machine.ShowMouse();
    if (line.PageCheck && t.Row() >= kBottom) {
      Pause(p);
      t.Locate(kFirstRow, 1);
    }
  }
  Pause(p);
  t.ResetTextWindow();
}

}  // namespace lobemap
