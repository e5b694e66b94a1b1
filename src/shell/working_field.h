#pragma once
// The status line while a list waits and while a file is read: the list's
// key hint, or "<WORKING>" in the hint's place.
namespace lobemap {
struct Program;

void ShowWorking(Program& p);
// A list waits for the user again: its hint, with no trace of "<WORKING>".
void ShowListHint(Program& p);

}  // namespace lobemap
