/*
 * Decides after each overlay file whether to read another, finish, or decline.
 */
#include "shell/overlay_sequence.h"

#include "necout/pattern_set.h"
#include "shell/key_hint.h"
#include "shell/program.h"

namespace lobemap {

OverlayStep AddOverlayFile(Program& p, int slot) {
  // From the last slot on, no more files fit.
  if (slot >= PatternSet::kLastSlot) return OverlayStep::kFinish;
  if (slot == 1) return OverlayStep::kReadAnother;
  ShowKeyHint(p, KeyHint::kUseTab);
  const int answer =
      p.Tk.ShowAlert(AlertStyle::kCentred, "Overlay Another?", {7, 27, 9, 53}, {"YES", "NO"});
  if (answer == 1) return OverlayStep::kReadAnother;
  // Any answer other than YES or NO, such as Esc, declines.
  if (answer == 2) return OverlayStep::kFinish;
  return OverlayStep::kDecline;
}

}  // namespace lobemap
