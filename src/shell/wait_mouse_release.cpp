/*
 * Polls the mouse, idling between polls, until the left button is up.
 */
#include "shell/wait_mouse_release.h"

#include "platform/pc.h"

namespace lobemap {

void WaitMouseRelease(Pc& pc) {
  while (pc.PollMouse().left) pc.Idle();
}

}  // namespace lobemap
