#pragma once
namespace lobemap {
class Toolkit;

// Runs a dialog of one edit field (field 1) and one command button (button 1)
// in the current window, the field having the focus first: Enter, a click on
// the button, or Space on the button accept (true); a click on the field
// gives it the focus; Tab and Shift+Tab move the focus between the two; Esc
// closes the window and gives false.
bool RunFieldAndButtonDialog(Toolkit& tk, int window);
}  // namespace lobemap
