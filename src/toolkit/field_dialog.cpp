/*
 * Calls RunDialog again after each event that does not end it, carrying the focus between calls in
 * button and field: 1 and 0 mean the button has it, 0 and 1 the field.
 */
#include "toolkit/field_dialog.h"

#include "toolkit/toolkit.h"

namespace lobemap {

bool RunFieldAndButtonDialog(Toolkit& tk, int window) {
  int button = 0, field = 1;
  for (;;) {
    const DialogEvent event = tk.RunDialog(button, field).Event;
    if (event == DialogEvent::kButtonClicked || event == DialogEvent::kEnterPressed ||
        (event == DialogEvent::kSpacePressed && button != 0))
      return true;
    if (event == DialogEvent::kFieldClicked) {
      button = 0, field = 1;
    } else if (event == DialogEvent::kTabPressed || event == DialogEvent::kShiftTabPressed) {
      const bool to_field = button != 0;
      button = to_field ? 0 : 1;
      field = to_field ? 1 : 0;
    } else if (event == DialogEvent::kEscPressed) {
      tk.CloseWindow(window);
      return false;
    }
  }
}

}  // namespace lobemap
