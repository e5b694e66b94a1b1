// Command buttons, edit fields and the dialog loop of the current window.
#include <stdexcept>
#include <string>

#include "toolkit/toolkit.h"

namespace lobemap {

namespace {
bool IsChar(const Key& k, int ch) { return k.ch == ch && ch != 0; }
bool IsExtended(const Key& k, int scan_code) { return k.ch == 0 && k.scan == scan_code; }
}  // namespace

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

void Toolkit::DrawButton(const Button& b, const Window& w, bool focused) {
  const std::string shown = "<" + b.text + ">";
  int fore = w.text_fore, back = w.text_back;
  if (focused) {
    fore = w.highlight;
    back = w.text_fore;
  } else if (b.state == ButtonState::kDefault) {
    fore = w.highlight;
  }
  PutText(pc_.Text(), b.row, b.col, shown, fore, back);
}

void Toolkit::DrawField(const Field& f) {
  PutText(pc_.Text(), f.row, f.col, f.buffer.Shown(), f.fore, f.back);
}

void Toolkit::PlaceFieldCursor(const Field& f) {
  TextScreen& screen = pc_.Text();
  screen.Locate(f.row, f.col + f.buffer.CursorCell());
  screen.SetCursorVisible(true);
}

void Toolkit::OpenButton(int handle, ButtonState state, std::string_view text, int row, int col) {
  Window& w = Current();
  Button& b = ButtonAt(handle);
  b = Button{
      true, window_order_.back(), state, std::string(text), w.top + row - 1, w.left + col - 1};
  DrawButton(b, w, false);
}

void Toolkit::OpenEditField(int handle, std::string_view text, int row, int col, int fore, int back,
                            int width, int max_length) {
  Window& w = Current();
  Field& f = FieldAt(handle);
  f = Field{};
  f.open = true;
  f.window = window_order_.back();
  f.row = w.top + row - 1;
  f.col = w.left + col - 1;
  f.width = std::max(width, 1);
  if (fore == 0 && back == 0) {
    fore = w.text_fore;
    back = w.text_back;
  }
  f.fore = fore;
  f.back = back;
  f.buffer = EditBuffer(text, max_length, f.width);
  DrawField(f);
}

std::string Toolkit::EditFieldText(int handle) const {
  const Field& f = FieldAt(handle);
  return f.open ? f.buffer.Text() : std::string();
}

DialogResult Toolkit::RunDialog(int current_button, int current_field) {
  Window& w = Current();
  const int window = window_order_.back();
  DialogResult result;

  Button* focus_button = nullptr;
  Field* focus_field = nullptr;
  if (current_button > 0 && ButtonAt(current_button).open) {
    focus_button = &ButtonAt(current_button);
  } else if (current_field > 0 && FieldAt(current_field).open) {
    focus_field = &FieldAt(current_field);
  }
  for (const Button& b : buttons_)
    if (b.open && b.window == window) DrawButton(b, w, &b == focus_button);
  if (focus_field != nullptr) {
    DrawField(*focus_field);
    PlaceFieldCursor(*focus_field);
  } else {
    pc_.Text().SetCursorVisible(false);
  }

  RunModal(pc_, [&](const UserInput& in) -> std::optional<bool> {
    if (in.kind == UserInput::Kind::Press) {
      for (int h = 1; h <= kButtons && result.event == DialogEvent::kNone; ++h) {
        const Button& b = buttons_[static_cast<std::size_t>(h)];
        const int len = static_cast<int>(b.text.size()) + 2;
        if (b.open && b.window == window && in.row == b.row && in.col >= b.col &&
            in.col < b.col + len) {
          if (focus_button != nullptr) DrawButton(*focus_button, w, false);
          DrawButton(b, w, true);
          result.event = DialogEvent::kButtonClicked;
          result.button = h;
        }
      }
      for (int h = 1; h <= kFields && result.event == DialogEvent::kNone; ++h) {
        Field& f = fields_[static_cast<std::size_t>(h)];
        if (f.open && f.window == window && in.row == f.row && in.col >= f.col &&
            in.col < f.col + f.width) {
          f.buffer.PointAt(in.col - f.col);
          DrawField(f);
          result.event = DialogEvent::kFieldClicked;
          result.field = h;
        }
      }
      return result.event != DialogEvent::kNone ? std::optional(true) : std::nullopt;
    }
    if (in.kind != UserInput::Kind::Key) return std::nullopt;

    const Key& key = in.key;
    if (IsChar(key, kEnter)) {
      result.event = DialogEvent::kEnterPressed;
    } else if (IsChar(key, kEsc)) {
      result.event = DialogEvent::kEscPressed;
    } else if (IsChar(key, kTab)) {
      result.event = DialogEvent::kTabPressed;
    } else if (IsExtended(key, scan::kShiftTab)) {
      result.event = DialogEvent::kShiftTabPressed;
    } else if (focus_field == nullptr) {
      if (IsChar(key, kSpace)) result.event = DialogEvent::kSpacePressed;
    } else {
      EditBuffer& buffer = focus_field->buffer;
      if (key.ch >= 32 && key.ch <= 254) {
        if (!buffer.Type(static_cast<char>(key.ch))) pc_.Beep();
      } else if (IsChar(key, kBackspace)) {
        buffer.Backspace();
      } else if (key.ch == 0) {
        switch (key.scan) {
          case scan::kDel:
            buffer.Delete();
            break;
          case scan::kIns:
            buffer.ToggleInsert();
            break;
          case scan::kLeft:
            buffer.Left();
            break;
          case scan::kRight:
            buffer.Right();
            break;
          case scan::kHome:
            buffer.Home();
            break;
          case scan::kEnd:
            buffer.End();
            break;
          default:
            break;
        }
      }
      DrawField(*focus_field);
      PlaceFieldCursor(*focus_field);
    }
    return result.event != DialogEvent::kNone ? std::optional(true) : std::nullopt;
  });
  return result;
}

}  // namespace lobemap
