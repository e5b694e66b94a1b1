#pragma once
namespace lobemap {
class Pc;
// 900 Hz then 800 Hz, each for 0.2 clock ticks.
void ErrorSound(Pc& pc);
}  // namespace lobemap
