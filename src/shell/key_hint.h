#pragma once
namespace lobemap {
struct Program;

// Key hint on row 25, column 37: 0 blank, 1 "Hit <ESC>", 2 "Hit <ALT>", 3 "Use <TAB>".
void ShowKeyHint(Program& p, int code);
}  // namespace lobemap
