/*
 * Plays a short falling two-note tone as the common error sound.
 */
#include "shell/error_sound.h"

#include "platform/pc/pc.h"

namespace lobemap {

void ErrorSound(Pc& pc) {
  pc.Tone(900, 0.2 * Pc::kTickSeconds);
  pc.Tone(800, 0.2 * Pc::kTickSeconds);
}

}  // namespace lobemap
