// The modal list box with its "OK" and "Cancel" buttons.
#include <algorithm>
#include <cctype>
#include <string>

#include "toolkit/toolkit.h"

namespace lobemap {

namespace {
constexpr int kFore = 0, kBack = 7, kHighlight = 15, kDimBack = 8;
constexpr int kMinWidth = 14, kMaxWidth = 55, kMaxRows = 12;
constexpr double kDoubleClickSeconds = 0.5;
constexpr int kWheelLines = 3;       // lines a notch of the wheel scrolls
constexpr std::uint8_t kMark = 251;  // a check mark
constexpr std::uint8_t kArrowUp = 24, kArrowDown = 25, kTrack = 177, kThumb = 219;
const std::string kOk = "<OK>", kCancel = "<Cancel>";

enum Focus { kOnList = 0, kOnOk = 1, kOnCancel = 2 };
}  // namespace

int Toolkit::ChooseFromList(const std::vector<std::string>& texts, int count, int width,
                            const ListOptions& options) {
  count = std::min(count, static_cast<int>(texts.size()) - 1);
  if (count <= 0) return 0;
  auto entry = [&texts](int i) -> const std::string& { return texts[static_cast<std::size_t>(i)]; };

  int longest = 0;
  for (int i = 1; i <= count; ++i) longest = std::max(longest, static_cast<int>(entry(i).size()));
  const int list_width = std::clamp(std::max(width, longest + 2), kMinWidth, kMaxWidth);
  const int rows = std::min(count, kMaxRows);

  // Inside area: the list's own frame, `rows` entries, and the button row.
  const int inside_width = list_width + 2, inside_height = rows + 3;
  const int top = (TextScreen::kRows - inside_height) / 2 + 1;
  const int left = (TextScreen::kCols - inside_width) / 2 + 1;
  const int bottom = top + inside_height - 1, right = left + inside_width - 1;
  const int list_top = top + 1, list_left = left + 1;  // first entry cell
  const int scroll_col = right;                        // the list frame's right side
  const int ok_col = left + (inside_width - static_cast<int>(kOk.size() + kCancel.size()) - 3) / 2;
  const int cancel_col = ok_col + static_cast<int>(kOk.size()) + 3;

  TextScreen& screen = pc_.Text();
  const ScreenRegion saved = SaveBoxArea(screen, top - 1, left - 1, bottom + 1, right + 1);
  FillBox(screen, top - 1, left - 1, bottom + 1, right + 1, kFore, kBack);
  DrawBox(screen, top - 1, left - 1, bottom + 1, right + 1, BoxLine::kDouble, kFore, kBack);
  DrawBox(screen, top, left, bottom - 1, right, BoxLine::kSingle, kFore, kBack);
  CastShadow(screen, top - 1, left - 1, bottom + 1, right + 1);
  screen.SetCursorVisible(false);

  int selected = std::clamp(options.initial, 1, count);
  int first = std::max(1, selected - rows + 1);
  auto marked = [&options](int i) {
    return options.marks &&
           std::find(options.marks->begin(), options.marks->end(), i) != options.marks->end();
  };
  Focus focus = kOnList;
  const int track = rows - 2;  // scroll bar cells between its arrows
  auto thumb = [&]() {
    return track > 0 ? (selected - 1) * (track - 1) / std::max(count - 1, 1) : -1;
  };
  auto draw = [&]() {
    for (int r = 0; r < rows; ++r) {
      const int i = first + r;
      std::string line = (marked(i) ? std::string(1, static_cast<char>(kMark)) : " ") + entry(i);
      line.resize(static_cast<std::size_t>(list_width), ' ');
      int fore = kFore, back = kBack;
      if (i == selected) {
        fore = kHighlight;
        back = focus == kOnList ? kFore : kDimBack;
      }
      PutText(screen, list_top + r, list_left, line, fore, back, list_width);
    }
    if (count > rows && rows >= 2) {
      screen.Put(list_top, scroll_col, kArrowUp, kFore, kBack);
      screen.Put(list_top + rows - 1, scroll_col, kArrowDown, kFore, kBack);
      const int at = thumb();
      for (int t = 0; t < track; ++t)
        screen.Put(list_top + 1 + t, scroll_col, t == at ? kThumb : kTrack, kFore, kBack);
    }
    PutText(screen, bottom, ok_col, kOk, kHighlight, focus == kOnOk ? kFore : kBack);
    PutText(screen, bottom, cancel_col, kCancel, focus == kOnCancel ? kHighlight : kFore,
            focus == kOnCancel ? kFore : kBack);
  };
  auto select = [&](int i) {
    selected = std::clamp(i, 1, count);
    if (selected < first) first = selected;
    if (selected >= first + rows) first = selected - rows + 1;
    focus = kOnList;
  };
  // The wheel moves the lines shown; the selection stays on one of them.
  auto scroll = [&](int lines) {
    first = std::clamp(first + lines, 1, std::max(count - rows + 1, 1));
    selected = std::clamp(selected, first, first + rows - 1);
  };
  select(options.initial);

  int last_click = 0;
  double last_click_time = 0;
  draw();
  const int answer = RunModal(
      pc_,
      [&](const UserInput& in) -> std::optional<int> {
        if (in.kind == UserInput::Kind::Press) {
          const bool in_box = in.row >= top - 1 && in.row <= bottom + 1 && in.col >= left - 1 &&
                              in.col <= right + 1;
          if (!in_box) return 0;
          if (in.row == bottom && in.col >= ok_col &&
              in.col < ok_col + static_cast<int>(kOk.size()))
            return selected;
          if (in.row == bottom && in.col >= cancel_col &&
              in.col < cancel_col + static_cast<int>(kCancel.size()))
            return 0;
          if (in.col == scroll_col && count > rows && in.row == list_top) {
            select(selected - 1);
          } else if (in.col == scroll_col && count > rows && in.row == list_top + rows - 1) {
            select(selected + 1);
          } else if (in.col == scroll_col && count > rows && in.row > list_top &&
                     in.row < list_top + rows - 1) {
            // The track pages towards the side of the thumb it was clicked on.
            const int cell = in.row - list_top - 1;
            if (cell != thumb()) select(selected + (cell < thumb() ? -rows : rows));
          } else if (in.row >= list_top && in.row < list_top + rows && in.col >= list_left &&
                     in.col < list_left + list_width) {
            const int i = first + in.row - list_top;
            // The front end's monotonic clock: the time of day can step.
            const double now = pc_.Front().Clock();
            const double since = now - last_click_time;
            if (i == last_click && since <= kDoubleClickSeconds) return i;
            select(i);
            last_click = i;
            last_click_time = now;
          }
          draw();
          return std::nullopt;
        }
        if (in.kind == UserInput::Kind::Wheel) {
          if (count > rows) scroll(-kWheelLines * in.notches);
          draw();
          return std::nullopt;
        }
        if (in.kind != UserInput::Kind::Key) return std::nullopt;
        const Key& key = in.key;
        last_click = 0;
        if (key.ch == kEsc) return 0;
        if (key.ch == kEnter) return focus == kOnCancel ? 0 : selected;
        if (key.ch == kSpace) {
          if (focus != kOnList) return focus == kOnOk ? selected : 0;
          if (options.marks && selected >= options.first_markable) {
            std::vector<int>& marks = *options.marks;
            if (marked(selected)) {
              marks.erase(std::find(marks.begin(), marks.end(), selected));
            } else if (marks.size() < options.mark_limit) {
              marks.push_back(selected);
            } else {
              pc_.Beep();
            }
          }
        } else if (key.ch == kTab) {
          focus = static_cast<Focus>((focus + 1) % 3);
        } else if (key.ch == 0) {
          switch (key.scan) {
            case scan::kShiftTab:
              focus = static_cast<Focus>((focus + 2) % 3);
              break;
            case scan::kUp:
              select(selected - 1);
              break;
            case scan::kDown:
              select(selected + 1);
              break;
            case scan::kPgUp:
              select(selected - rows);
              break;
            case scan::kPgDn:
              select(selected + rows);
              break;
            case scan::kHome:
              select(1);
              break;
            case scan::kEnd:
              select(count);
              break;
            default:
              break;
          }
        } else if (key.ch > ' ') {
          const int wanted = std::toupper(key.ch & 0xFF);
          for (int n = 1; n <= count; ++n) {
            const int i = (selected - 1 + n) % count + 1;
            if (!entry(i).empty() &&
                std::toupper(static_cast<unsigned char>(entry(i)[0])) == wanted) {
              select(i);
              break;
            }
          }
        }
        draw();
        return std::nullopt;
      },
      ModalOptions{.wheel = true});
  saved.Restore(screen);
  return answer;
}

}  // namespace lobemap
