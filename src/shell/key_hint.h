#pragma once
namespace lobemap {
struct Program;

// The key hint on row 25, column 37 (the numbers are the program's codes).
enum class KeyHint : int { kBlank = 0, kHitEsc = 1, kHitAlt = 2, kUseTab = 3 };

// Shows the hint: blank, "Hit <ESC>", "Hit <ALT>" or "Use <TAB>", clearing
// the rest of the middle of the status line (run time, "<WORKING>").
void ShowKeyHint(Program& p, KeyHint hint);
}  // namespace lobemap
