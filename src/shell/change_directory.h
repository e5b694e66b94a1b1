#pragma once
namespace lobemap {
struct Program;

// The change-directory dialog: edits FullDirectory, then makes it the current
// directory; CurrentDrive and CurrentDirectory follow on success. A failure
// shows its message and opens the dialog again with the entry; Esc leaves
// everything as it was.
void ChangeDirectory(Program& p);
}  // namespace lobemap
