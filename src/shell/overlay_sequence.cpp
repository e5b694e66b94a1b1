#include "shell/overlay_sequence.h"

#include "necout/pattern_set.h"
#include "shell/key_hint.h"
#include "shell/program.h"

namespace lobemap {

OverlayStep AddOverlayFile(Program& p, int slot) {
  if (slot >= PatternSet::kLastSlot) return OverlayStep::Finish;
  if (slot == 1) return OverlayStep::ReadAnother;
  ShowKeyHint(p, KeyHint::kUseTab);
  const int answer =
      p.tk.ShowAlert(AlertStyle::kCentred, "Overlay Another?", {7, 27, 9, 53}, {"YES", "NO"});
  if (answer == 1) return OverlayStep::ReadAnother;
  if (answer == 2) return OverlayStep::Finish;
  return OverlayStep::Decline;
}

}  // namespace lobemap
