#pragma once
namespace lobemap {
struct Program;

// Shows the deck on rows 2 to 23 a screenful at a time, with a "Hit any key"
// wait after each full screen and at the end.
void ShowDeckPreview(Program& p);
}  // namespace lobemap
