// Command buttons, edit fields and the dialog loop of the current window.
#include <stdexcept>
#include <string>

#include "toolkit/toolkit.h"

namespace lobemap {

namespace {
// Extended keys carry character 0, so a request for character 0 never matches.
bool IsChar(const Key& k, int ch) { return k.Ch == ch && ch != 0; }
bool IsExtended(const Key& k, int scan_code) { return k.Ch == 0 && k.Scan == scan_code; }
}  // namespace

// Handles are 1-based and index buttons_ directly; anything outside 1 to kButtons throws
// std::out_of_range.
Toolkit::Button& Toolkit::ButtonAt(int handle) {
  if (handle < 1 || handle > kButtons) throw std::out_of_range("button handle");
  return buttons_[static_cast<std::size_t>(handle)];
}

Toolkit::Field& Toolkit::FieldAt(int handle) {
  if (handle < 1 || handle > kFields) throw std::out_of_range("edit field handle");
  return fields_[static_cast<std::size_t>(handle)];
}
const Toolkit::Field& Toolkit::FieldAt(int handle) const {
  if (handle < 1 || handle > kFields) throw std::out_of_range("edit field handle");
  return fields_[static_cast<std::size_t>(handle)];
}

// Focused: highlight colour on the text colour; unfocused default button: highlight colour on the
// window background. The brackets add two cells, which OnPress counts in its hit test.
void Toolkit::DrawButton(const Button& b, const Window& w, bool focused) {
  const std::string shown = "<" + b.Text + ">";
  int fore = w.TextFore, back = w.TextBack;
  if (focused) {
    fore = w.Highlight;
    back = w.TextFore;
  } else if (b.State == ButtonState::kDefault) {
    fore = w.Highlight;
  }
  PutText(pc_.Text(), b.Row, b.Col, shown, fore, back);
}

void Toolkit::DrawField(const Field& f) {
  PutText(pc_.Text(), f.Row, f.Col, f.Buffer.Shown(), f.Fore, f.Back);
}

// Adding the cursor's visible cell keeps the cursor inside the field's width even when the text is
// scrolled.
void Toolkit::PlaceFieldCursor(const Field& f) {
  TextScreen& screen = pc_.Text();
  screen.Locate(f.Row, f.Col + f.Buffer.CursorCell());
  screen.SetCursorVisible(true);
}

// Row and col are 1-based inside the current window: row 1, col 1 is the window's Top and Left.
// Reopening a handle overwrites whatever it held.
void Toolkit::OpenButton(int handle, ButtonState state, std::string_view text, int row, int col) {
  Window& w = Current();
  Button& b = ButtonAt(handle);
  b = Button{
      true, window_order_.back(), state, std::string(text), w.Top + row - 1, w.Left + col - 1};
  DrawButton(b, w, false);
}

void Toolkit::OpenEditField(int handle, std::string_view text, int row, int col, int fore, int back,
                            int width, int max_length) {
  Window& w = Current();
  Field& f = FieldAt(handle);
  // A fresh Field, so nothing from an earlier use of this handle survives.
  f = Field{};
  f.Open = true;
  f.Window = window_order_.back();
  f.Row = w.Top + row - 1;
  f.Col = w.Left + col - 1;
  f.Width = std::max(width, 1);
  // Both 0 stands for the window's own text colours.
  if (fore == 0 && back == 0) {
    fore = w.TextFore;
    back = w.TextBack;
  }
  f.Fore = fore;
  f.Back = back;
  f.Buffer = EditBuffer(text, max_length, f.Width);
  DrawField(f);
}

std::string Toolkit::EditFieldText(int handle) const {
  const Field& f = FieldAt(handle);
  // A closed field reads as an empty string.
  return f.Open ? f.Buffer.Text() : std::string();
}

// A dialog waiting for its next event: the window, what has the focus, and a
// handler for each kind of input. A handler's answer, when it has one, is
// what ended the dialog.
class Toolkit::DialogRun {
 public:
  // The button wins the focus when it is open, else the field; with neither, the text cursor is
  // hidden.
  DialogRun(Toolkit& tk, int current_button, int current_field)
      : tk_(tk), window_(tk.Current()), handle_(tk.window_order_.back()) {
    if (current_button > 0 && tk_.ButtonAt(current_button).Open) {
      focus_button_ = &tk_.ButtonAt(current_button);
    } else if (current_field > 0 && tk_.FieldAt(current_field).Open) {
      focus_field_ = &tk_.FieldAt(current_field);
    }
    for (const Button& b : tk_.buttons_)
      if (b.Open && b.Window == handle_) tk_.DrawButton(b, window_, &b == focus_button_);
    if (focus_field_ != nullptr) {
      tk_.DrawField(*focus_field_);
      tk_.PlaceFieldCursor(*focus_field_);
    } else {
      tk_.pc_.Text().SetCursorVisible(false);
    }
  }

  std::optional<DialogResult> Step(const UserInput& in) {
    if (in.What == UserInput::Kind::kPress) return OnPress(in);
    if (in.What == UserInput::Kind::kKey) return OnKey(in.Pressed);
    return std::nullopt;
  }

 private:
  // A click on a button of the window, else on one of its edit fields.
  std::optional<DialogResult> OnPress(const UserInput& in) {
    // Buttons are tried first, so a click where a button and a field overlap goes to the button;
    // "<OK>" at column 10 answers columns 10 to 13.
    for (int h = 1; h <= kButtons; ++h) {
      const Button& b = tk_.buttons_[static_cast<std::size_t>(h)];
      const int len = static_cast<int>(b.Text.size()) + 2;
      if (b.Open && b.Window == handle_ && in.Row == b.Row && in.Col >= b.Col &&
          in.Col < b.Col + len) {
        // Redrawing the old focus plain and the clicked button focused lets the screen show the
        // click before the dialog ends.
        if (focus_button_ != nullptr) tk_.DrawButton(*focus_button_, window_, false);
        tk_.DrawButton(b, window_, true);
        return DialogResult{DialogEvent::kButtonClicked, h, 0};
      }
    }
    for (int h = 1; h <= kFields; ++h) {
      Field& f = tk_.fields_[static_cast<std::size_t>(h)];
      if (f.Open && f.Window == handle_ && in.Row == f.Row && in.Col >= f.Col &&
          in.Col < f.Col + f.Width) {
        // The 0-based visible cell clicked; PointAt turns it into a text position.
        f.Buffer.PointAt(in.Col - f.Col);
        tk_.DrawField(f);
        return DialogResult{DialogEvent::kFieldClicked, 0, h};
      }
    }
    return std::nullopt;
  }

  // Enter, Esc, Tab and Shift+Tab end the dialog whatever has the focus; Space ends it only when
  // no field has the focus, since in a field it is typed.
  std::optional<DialogResult> OnKey(const Key& key) {
    if (IsChar(key, kEnter)) return DialogResult{DialogEvent::kEnterPressed, 0, 0};
    if (IsChar(key, kEsc)) return DialogResult{DialogEvent::kEscPressed, 0, 0};
    if (IsChar(key, kTab)) return DialogResult{DialogEvent::kTabPressed, 0, 0};
    if (IsExtended(key, scan::kShiftTab)) return DialogResult{DialogEvent::kShiftTabPressed, 0, 0};
    if (focus_field_ == nullptr) {
      if (IsChar(key, kSpace)) return DialogResult{DialogEvent::kSpacePressed, 0, 0};
      return std::nullopt;
    }
    // Other keys go to the focused field; a refused character beeps, and the field is redrawn
    // whole after any key.
    if (focus_field_->Buffer.EditKey(key).What == EditEffect::Kind::kRefused) tk_.pc_.Beep();
    tk_.DrawField(*focus_field_);
    tk_.PlaceFieldCursor(*focus_field_);
    return std::nullopt;
  }

  Toolkit& tk_;
  Window& window_;
  const int handle_;
  Button* focus_button_ = nullptr;
  Field* focus_field_ = nullptr;
};

// Each call builds a fresh DialogRun, so the focus comes only from the arguments and all of the
// window's buttons are redrawn; run outlives the lambda that borrows it.
DialogResult Toolkit::RunDialog(int current_button, int current_field) {
  DialogRun run(*this, current_button, current_field);
  return RunModal(pc_, [&run](const UserInput& in) { return run.Step(in); });
}

}  // namespace lobemap
