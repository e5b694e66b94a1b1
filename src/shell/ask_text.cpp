#include "shell/ask_text.h"

#include <optional>

#include "core/number_text.h"
#include "platform/pc/pc.h"
#include "toolkit/edit_buffer.h"
#include "toolkit/modal_loop.h"
#include "toolkit/toolkit.h"

namespace lobemap {

namespace {

// Cursor shapes in scan lines of the character cell.
constexpr int kOverwriteStart = 4, kInsertStart = 6, kShapeEnd = 7;

// Waits for a key with the text cursor at `col`; a left press on the row
// from the cursor on, over `length` cells, counts as Enter (a button still
// held from the step before does not).
Key NextKey(Pc& pc, int row, int col, int length) {
  TextScreen& t = pc.Text();
  t.Locate(row, col);
  t.SetCursorVisible(true);
  return RunModal(pc, [&](const UserInput& in) -> std::optional<Key> {
    if (in.What == UserInput::Kind::kKey) return in.Pressed;
    if (in.What == UserInput::Kind::kPress && in.Row == row && in.Col >= col &&
        in.Col <= col + length - 1)
      return CharKey(kEnter);
    return std::nullopt;
  });
}

bool IsVerticalKey(const Key& key) {
  return key.Ch == 0 && (key.Scan == scan::kUp || key.Scan == scan::kDown ||
                         key.Scan == scan::kPgUp || key.Scan == scan::kPgDn);
}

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

  EditBuffer field(text, max_length, max_length,
                   {.FixedCells = true,
                    .CursorAtStart = true,
                    .TypingReplaces = !started,
                    .FullHoldsCursor = true,
                    .BackspaceBlanksInOverwrite = true,
                    .Allowed = std::string(allowed)});
  // The field is console output in the current colours, written again from
  // the cell a key changed on.
  auto draw_from = [&](int cell) {
    pc.HideMouse();
    t.Locate(row, c0 + 1 + cell);
    t.Print(field.Shown().substr(static_cast<std::size_t>(cell)));
    pc.ShowMouse();
  };
  draw_from(0);

  for (;;) {
    const Key key = NextKey(pc, row, c0 + 1 + field.CursorCell(), max_length);
    if (key.Ch == kEsc) {
      t.SetCursorVisible(false);
      return std::nullopt;
    }
    if (IsVerticalKey(key)) continue;  // no meaning in a one-line field
    const EditEffect effect = field.EditKey(key);
    // Enter, and any other key that does not edit, ends the input.
    if (effect.What == EditEffect::Kind::kNotEditing) break;
    if (effect.What == EditEffect::Kind::kRefused) pc.Beep();
    if (effect.ModeChanged)
      t.SetCursorShape(field.InsertMode() ? kInsertStart : kOverwriteStart, kShapeEnd);
    if (effect.ChangedFrom >= 0) draw_from(effect.ChangedFrom);
  }
  t.SetCursorVisible(false);
  draw_from(0);
  return field.Text();
}

}  // namespace lobemap
