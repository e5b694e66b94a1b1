#include "shell/ask_text.h"

#include <algorithm>
#include <optional>

#include "core/number_text.h"
#include "platform/pc/pc.h"
#include "shell/program_state.h"
#include "toolkit/modal_loop.h"
#include "toolkit/toolkit.h"

namespace lobemap {

namespace {

// Extended keys arrive as minus their scan code.
constexpr int kKeyLeft = -scan::kLeft, kKeyRight = -scan::kRight, kKeyHome = -scan::kHome,
              kKeyEnd = -scan::kEnd, kKeyIns = -scan::kIns, kKeyDel = -scan::kDel,
              kKeyUp = -scan::kUp, kKeyDown = -scan::kDown, kKeyPgUp = -scan::kPgUp,
              kKeyPgDn = -scan::kPgDn;

// Cursor shapes in scan lines of the character cell.
constexpr int kOverwriteStart = 4, kInsertStart = 6, kShapeEnd = 7;

class LineEditor {
 public:
  LineEditor(Pc& pc, int row, int c0, int length)
      : pc_(pc),
        row_(row),
        c0_(c0),
        length_(length),
        buffer_(static_cast<std::size_t>(length), ' ') {}

  std::string& Buffer() { return buffer_; }
  int Length() const { return length_; }

  // Prints the buffer from position `from` (1-based) to its end.
  void Redraw(int from) {
    TextScreen& t = pc_.Text();
    pc_.HideMouse();
    t.Locate(row_, c0_ + from);
    t.Print(std::string_view(buffer_).substr(static_cast<std::size_t>(from - 1)));
    pc_.ShowMouse();
  }

  // Buffer length without trailing blanks.
  int Used() const {
    const std::size_t last = buffer_.find_last_not_of(' ');
    return last == std::string::npos ? 0 : static_cast<int>(last) + 1;
  }

  void InsertAt(int p, char c) {
    buffer_.insert(static_cast<std::size_t>(p - 1), 1, c);
    buffer_.pop_back();
  }

  void RemoveAt(int p) {
    buffer_.erase(static_cast<std::size_t>(p - 1), 1);
    buffer_.push_back(' ');
  }

  // Waits for a key; a left press on the field from the cursor on counts as
  // Enter (a button still held from the step before does not).
  int NextCode(int p) {
    TextScreen& t = pc_.Text();
    t.Locate(row_, c0_ + p);
    t.SetCursorVisible(true);
    return RunModal(pc_, [&](const UserInput& in) -> std::optional<int> {
      if (in.What == UserInput::Kind::kKey)
        return in.Pressed.Ch != 0 ? in.Pressed.Ch : -in.Pressed.Scan;
      if (in.What == UserInput::Kind::kPress && in.Row == row_ && in.Col >= c0_ + p &&
          in.Col <= c0_ + p + length_ - 1)
        return kEnter;
      return std::nullopt;
    });
  }

 private:
  Pc& pc_;
  int row_, c0_, length_;
  std::string buffer_;
};

}  // namespace

int AskWindowLeft(int prompt_length) { return RoundToInt16(35 - prompt_length / 2.0); }

std::optional<std::string> AskText(Pc& pc, Toolkit& toolkit, std::string_view prompt,
                                   std::string_view allowed, std::string_view offered,
                                   int max_length, int screen_fore) {
  TextScreen& t = pc.Text();
  t.SetCursorVisible(true);
  t.SetCursorShape(6, 6);
  const int length = static_cast<int>(prompt.size());
  const int left = AskWindowLeft(length);
  const int right = left + length + 13;
  toolkit.OpenWindow(1, {11, left, 13, right});
  pc.HideMouse();
  t.SetColors(0, 7);
  t.Locate(12, left + 3);
  t.Print(prompt);
  pc.ShowMouse();
  std::optional<std::string> answer =
      EditLine(pc, allowed, offered, max_length, false, screen_fore);
  toolkit.CloseWindow(1);
  return answer;
}

std::optional<std::string> EditLine(Pc& pc, std::string_view allowed, std::string_view text,
                                    int max_length, bool started, int screen_fore) {
  TextScreen& t = pc.Text();
  const int row = t.Row(), c0 = t.Col();
  if (TextScreen::kCols - c0 < max_length) max_length = TextScreen::kCols - c0;
  if (max_length < 1) max_length = 1;
  t.SetColors(0, screen_fore);
  bool insert = true;

  LineEditor editor(pc, row, c0, max_length);
  std::string& buffer = editor.Buffer();
  buffer.replace(0, std::min(text.size(), buffer.size()), text.substr(0, buffer.size()));
  int p = 1;
  editor.Redraw(1);

  int code = 0;
  for (;;) {
    code = editor.NextCode(p);
    if (code == kEnter || code == kEsc) break;
    if (code == kBackspace) {
      --p;
      if (p > 0) {
        if (insert) {
          editor.RemoveAt(p);
        } else {
          buffer[static_cast<std::size_t>(p - 1)] = ' ';
        }
        editor.Redraw(p);
      }
    } else if (code >= 32 && code <= 254) {
      if (!started) {
        // Typing replaces the text offered; the screen catches up with the next redraw.
        buffer.assign(static_cast<std::size_t>(max_length), ' ');
        started = true;
      }
      const char c = static_cast<char>(code);
      if (allowed.find(c) == std::string_view::npos) {
        pc.Beep();
      } else {
        if (insert) {
          editor.InsertAt(p, c);
        } else {
          buffer[static_cast<std::size_t>(p - 1)] = c;
        }
        editor.Redraw(p);
        ++p;
        if (editor.Used() == max_length) {
          // A full field keeps the cursor on its last character.
          --p;
          continue;
        }
      }
    } else if (code == kKeyLeft) {
      --p;
    } else if (code == kKeyRight) {
      ++p;
    } else if (code == kKeyHome) {
      p = 1;
    } else if (code == kKeyEnd) {
      p = std::min(editor.Used() + 1, max_length);
    } else if (code == kKeyIns) {
      insert = !insert;
      t.SetCursorShape(insert ? kInsertStart : kOverwriteStart, kShapeEnd);
    } else if (code == kKeyDel) {
      editor.RemoveAt(p);
      editor.Redraw(p);
    } else if (code == kKeyUp || code == kKeyPgUp || code == kKeyPgDn || code == kKeyDown) {
      // no meaning in a one-line field
    } else {
      break;  // any other key ends the input like Enter
    }
    if (p == 0) p = 1;
    if (p == max_length + 1) p = max_length;
  }

  t.SetCursorVisible(false);
  if (code == kEsc) return std::nullopt;
  editor.Redraw(1);
  return TrimRight(buffer);
}

}  // namespace lobemap
