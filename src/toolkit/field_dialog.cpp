#include "toolkit/field_dialog.h"

#include "toolkit/toolkit.h"

namespace lobemap {

bool RunFieldAndButtonDialog(Toolkit& tk, int window) {
  int button = 0, field = 1;
  for (;;) {
    tk.RunDialog(button, field);
    const int event = tk.DialogEvent(0);
    if (event == kEventButtonClicked || event == kEventEnter ||
        (event == kEventSpace && button != 0))
      return true;
    if (event == kEventFieldClicked) {
      button = 0, field = 1;
    } else if (event == kEventTab || event == kEventShiftTab) {
      const bool to_field = button != 0;
      button = to_field ? 0 : 1;
      field = to_field ? 1 : 0;
    } else if (event == kEventEsc) {
      tk.CloseWindow(window);
      return false;
    }
  }
}

}  // namespace lobemap
