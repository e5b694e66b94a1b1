#pragma once
namespace lobemap {
struct Program;

enum class OverlayStep { kReadAnother, kFinish, kDecline };

// After plot data file `slot` was read: the next file goes to slot + 1 (without
// a question after the first), or the sequence finishes (after the fifth, or
// "NO" at "Overlay Another?"), or it is declined (Esc at the question).
OverlayStep AddOverlayFile(Program& p, int slot);
}  // namespace lobemap
