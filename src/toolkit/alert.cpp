// The modal alert box: lines of text and up to three buttons.
#include <algorithm>
#include <cctype>
#include <string>

#include "toolkit/toolkit.h"

namespace lobemap {

namespace {
// Box text and background; the highlighted button swaps to kHighlight on kFore.
constexpr int kFore = 0, kBack = 7, kHighlight = 15;
// Blank columns between neighbouring buttons.
constexpr int kButtonGap = 3;

// Matches "CANCEL" in any letter case at the same length: "Cancel" matches, "Cancel " does not.
bool IsCancel(std::string_view caption) {
  constexpr std::string_view kCancel = "CANCEL";
  return caption.size() == kCancel.size() &&
         std::equal(caption.begin(), caption.end(), kCancel.begin(), [](char a, char b) {
           return std::toupper(static_cast<unsigned char>(a)) == b;
         });
}
}  // namespace

int Toolkit::ShowAlert(AlertStyle style, std::string_view text, Area area,
                       const std::vector<std::string>& buttons) {
  const int top = area.Top, left = area.Left;
  int bottom = area.Bottom, right = area.Right;
  TextScreen& screen = pc_.Text();
  // An inverted area is shrunk to one row or column instead of going negative.
  bottom = std::max(bottom, top);
  right = std::max(right, left);
  const int width = right - left + 1;

  // Only the first three buttons are kept, and with none there is a single OK.
  std::vector<std::string> captions(buttons.begin(),
                                    buttons.begin() + std::min<std::size_t>(buttons.size(), 3));
  if (captions.empty()) captions.push_back("OK");
  const int count = static_cast<int>(captions.size());

  // The frame lies one cell outside the area, so the saved region includes it.
  const ScreenRegion saved = SaveBoxArea(screen, top - 1, left - 1, bottom + 1, right + 1);
  FillBox(screen, top - 1, left - 1, bottom + 1, right + 1, kFore, kBack);
  DrawBox(screen, top - 1, left - 1, bottom + 1, right + 1, Border::kDouble, kFore, kBack);
  CastShadow(screen, top - 1, left - 1, bottom + 1, right + 1);
  // Only buttons here: no text cursor over the box (it comes back with the
  // saved area).
  screen.SetCursorVisible(false);

  // Text lines fill the rows above the button row.
  int row = top;
  // Text parts split at '|' fill the rows from top down to bottom − 1; parts beyond that are
  // dropped and each is cut to the width.
  for (std::size_t start = 0; row < bottom; ++row) {
    const std::size_t bar = text.find('|', start);
    std::string_view line =
        text.substr(start, bar == std::string_view::npos ? text.npos : bar - start);
    const int len = std::min(static_cast<int>(line.size()), width);
    // For example, a 10-character line in width 40 starts at left + 15.
    const int col = style == AlertStyle::kCentred ? left + (width - len) / 2 : left;
    PutText(screen, row, col, line, kFore, kBack, len);
    if (bar == std::string_view::npos) break;
    start = bar + 1;
  }

  // Buttons centred as a group on the last inside row.
  std::vector<int> columns;
  // Each button is its caption plus two brackets and a gap, less one gap: OK and CANCEL give 7 +
  // 11 − 3 = 15, starting at left + 12 in width 40.
  int total = -kButtonGap;
  for (const auto& c : captions) total += static_cast<int>(c.size()) + 2 + kButtonGap;
  // Buttons wider than the box start at its left edge.
  int col = left + std::max(0, (width - total) / 2);
  for (const auto& c : captions) {
    columns.push_back(col);
    col += static_cast<int>(c.size()) + 2 + kButtonGap;
  }
  // Buttons count from 1, so the value returned is the button's 1-based number.
  int highlighted = 1;
  auto draw_buttons = [&]() {
    for (int i = 1; i <= count; ++i) {
      const bool on = i == highlighted;
      PutText(screen, bottom, columns[static_cast<std::size_t>(i - 1)],
              "<" + captions[static_cast<std::size_t>(i - 1)] + ">", on ? kHighlight : kFore,
              on ? kFore : kBack);
    }
    screen.Locate(bottom, columns[static_cast<std::size_t>(highlighted - 1)] + 1);
  };

  draw_buttons();
  const int answer = RunModal(pc_, [&](const UserInput& in) -> std::optional<int> {
    if (in.What == UserInput::Kind::kPress) {
      for (int i = 1; i <= count; ++i) {
        const int c = columns[static_cast<std::size_t>(i - 1)];
        const int len = static_cast<int>(captions[static_cast<std::size_t>(i - 1)].size()) + 2;
        // A press counts only on the button row, inside a button's brackets.
        if (in.Row == bottom && in.Col >= c && in.Col < c + len) return i;
      }
      return std::nullopt;
    }
    if (in.What != UserInput::Kind::kKey) return std::nullopt;
    const Key& key = in.Pressed;
    // Enter or Space chooses the highlighted button.
    if (key.Ch == kEnter || key.Ch == kSpace) return highlighted;
    if (key.Ch == kEsc) {
      for (int i = 1; i <= count; ++i)
        if (IsCancel(captions[static_cast<std::size_t>(i - 1)])) return i;
      // Esc gives the CANCEL button where there is one; otherwise 0.
      return 0;
    }
    if (key.Ch == kTab || (key.Ch == 0 && key.Scan == scan::kRight)) {
      // Forward with wrap-around: with 3 buttons, 3 goes to 1.
      highlighted = highlighted % count + 1;
    } else if (key.Ch == 0 && (key.Scan == scan::kShiftTab || key.Scan == scan::kLeft)) {
      // Backward with wrap-around: with 3 buttons, 1 becomes (1 + 3 − 2) % 3 + 1 = 3.
      highlighted = (highlighted + count - 2) % count + 1;
    }
    draw_buttons();
    return std::nullopt;
  });
  // Restored before returning, so the screen under the box is as it was.
  saved.Restore(screen);
  return answer;
}

}  // namespace lobemap
