#pragma once
namespace lobemap {
class Pc;

// Waits until the left mouse button is up, so a press held over from one step
// does not act on the next. Without a mouse it returns at once.
void WaitMouseRelease(Pc& pc);
}  // namespace lobemap
