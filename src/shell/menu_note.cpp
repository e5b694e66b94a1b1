/*
 * Prints the note a command leaves on row 24 once, then clears it; WrittenNote builds its text.
 */
#include "shell/menu_note.h"

#include "core/display_text.h"
#include "shell/program.h"

namespace lobemap {

namespace {
constexpr int kNoteRow = 24;
constexpr std::size_t kLongest = 78;  // columns 2 to 79
}  // namespace

std::string WrittenNote(const std::string& name) { return "Written: " + ScreenText(name); }

void ShowMenuNote(Program& p) {
  ProgramState& s = p.State;
  if (s.Note.empty()) return;
  TextScreen& t = p.Machine.Text();
  p.Machine.HideMouse();
  t.SetColors(s.ScreenFore, s.ScreenBack);
  t.Locate(kNoteRow, 2);
  // Cut to 78 characters so it ends by column 79.
  t.Print(s.Note.substr(0, kLongest));
  p.Machine.ShowMouse();
  s.Note.clear();
}

}  // namespace lobemap
