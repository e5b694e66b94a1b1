/*
 * Runs a modal one-line text entry drawn in pixels. After each key it redraws the prompt, the
 * answer so far and a caret, until Enter or Esc ends the entry.
 */
#include "shell/graphics_prompt.h"

#include "plot/graph_text.h"
#include "toolkit/modal_loop.h"

namespace lobemap {

namespace {
constexpr char kCaret = '_';
constexpr int kPromptColor = 15;
}  // namespace

std::optional<std::string> AskOnGraphics(Pc& pc, const std::string& prompt,
                                         std::string_view allowed, std::size_t max_length, int col,
                                         int row) {
  Canvas& canvas = pc.Graphics();
  std::string answer;
  const auto draw = [&] {
    // Eight pixel rows from col to the right edge are cleared, so a shortened answer leaves no old
    // glyphs behind.
    for (int y = row; y < row + 8; ++y) {
      for (int x = col; x < canvas.Width(); ++x) canvas.SetPixel(x, y, 0);
    }
    DrawGraphText(canvas, static_cast<char>(128 + kPromptColor) + prompt + answer + kCaret, col,
                  row);
  };
  draw();
  // Returning nullopt from the handler keeps waiting for input; a filled value carries an empty
  // answer for Esc or the typed text for Enter.
  return RunModal(pc, [&](const UserInput& in) -> std::optional<std::optional<std::string>> {
    if (in.What != UserInput::Kind::kKey || in.Pressed.IsExtended()) return std::nullopt;
    const int ch = in.Pressed.Ch;
    if (ch == kEsc) return std::optional<std::string>();
    if (ch == kEnter) return std::optional<std::string>(answer);
    if (ch == kBackspace) {
      if (!answer.empty()) answer.pop_back();
    } else if (ch > 0 && ch < 128 &&
               allowed.find(static_cast<char>(ch)) != std::string_view::npos &&
               answer.size() < max_length) {
      answer += static_cast<char>(ch);
    } else {
      pc.Beep();
    }
    draw();
    return std::nullopt;
  });
}

}  // namespace lobemap
