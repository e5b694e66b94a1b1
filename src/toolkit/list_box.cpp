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

// Numbered in Tab order, so the focus cycles by adding 1 or 2 modulo 3.
enum Focus { kOnList = 0, kOnOk = 1, kOnCancel = 2 };
}  // namespace

// The open list box: its geometry, what is highlighted and focused, and a
// handler for each kind of input. A handler's answer, when it has one, is
// the entry chosen or 0.
class Toolkit::ListRun {
 public:
  // The list is as wide as the width asked for or the longest entry plus 2, whichever is more,
  // kept within 14 to 55, and at most 12 entries show. Entries 20 wide give 22, an inside area 24
  // wide and rows plus 3 high, centred on the screen.
  ListRun(Pc& pc, const std::vector<std::string>& texts, int count, int width,
          const ListOptions& options)
      : pc_(pc), screen_(pc.Text()), texts_(texts), count_(count), options_(options) {
    int longest = 0;
    for (int i = 1; i <= count_; ++i)
      longest = std::max(longest, static_cast<int>(Entry(i).size()));
    list_width_ = std::clamp(std::max(width, longest + 2), kMinWidth, kMaxWidth);
    rows_ = std::min(count_, kMaxRows);
    // Inside area: the list's own frame, `rows` entries, and the button row.
    const int inside_width = list_width_ + 2, inside_height = rows_ + 3;
    top_ = (TextScreen::kRows - inside_height) / 2 + 1;
    left_ = (TextScreen::kCols - inside_width) / 2 + 1;
    bottom_ = top_ + inside_height - 1;
    right_ = left_ + inside_width - 1;
    list_top_ = top_ + 1;  // first entry cell
    list_left_ = left_ + 1;
    scroll_col_ = right_;  // the list frame's right side
    // OK and Cancel are centred with three blanks between them: 12 bracketed characters in an
    // inside area of 24 put OK at left_ plus 4 and Cancel 7 further on.
    ok_col_ = left_ + (inside_width - static_cast<int>(kOk.size() + kCancel.size()) - 3) / 2;
    cancel_col_ = ok_col_ + static_cast<int>(kOk.size()) + 3;
    // With 2 rows or fewer the track is empty and Thumb gives -1.
    track_ = rows_ - 2;  // scroll bar cells between its arrows

    // The saved area takes in the outer double frame, one cell outside the inside area.
    saved_ = SaveBoxArea(screen_, top_ - 1, left_ - 1, bottom_ + 1, right_ + 1);
    FillBox(screen_, top_ - 1, left_ - 1, bottom_ + 1, right_ + 1, kFore, kBack);
    DrawBox(screen_, top_ - 1, left_ - 1, bottom_ + 1, right_ + 1, Border::kDouble, kFore, kBack);
    DrawBox(screen_, top_, left_, bottom_ - 1, right_, Border::kSingle, kFore, kBack);
    CastShadow(screen_, top_ - 1, left_ - 1, bottom_ + 1, right_ + 1);
    screen_.SetCursorVisible(false);

    selected_ = std::clamp(options.Initial, 1, count_);
    // Initial 20 with 12 rows gives first_ 9, showing 9 to 20; Select then clamps Initial again
    // and gives the list the focus.
    first_ = std::max(1, selected_ - rows_ + 1);
    Select(options.Initial);
    Draw();
  }
  ListRun(const ListRun&) = delete;
  ListRun& operator=(const ListRun&) = delete;

  // Gives back the screen under the box (not when the wait ends in an
  // exception: the screen then stays as it was).
  void Close() const { saved_.Restore(screen_); }

  std::optional<int> Step(const UserInput& in) {
    std::optional<int> answer;
    switch (in.What) {
      case UserInput::Kind::kPress:
        answer = OnPress(in);
        break;
      case UserInput::Kind::kWheel:
        // Only a list longer than its rows scrolls; positive Notches move towards entry 1.
        if (count_ > rows_) Scroll(-kWheelLines * in.Notches);
        break;
      case UserInput::Kind::kKey:
        // A key breaks a double click, so click, key, click never chooses.
        last_click_ = 0;
        answer = OnKey(in.Pressed);
        break;
      default:
        return std::nullopt;
    }
    // An answer ends the box, so only a box that stays open is redrawn.
    if (!answer) Draw();
    return answer;
  }

 private:
  // Entries start at index 1; ChooseFromList keeps count below texts.size(), so Entry(count_)
  // exists.
  const std::string& Entry(int i) const { return texts_[static_cast<std::size_t>(i)]; }

  bool Marked(int i) const {
    return options_.Marks &&
           std::find(options_.Marks->begin(), options_.Marks->end(), i) != options_.Marks->end();
  }

  // Maps entries 1 to count onto track cells 0 to track-1: 40 entries on a track of 10 put entry 1
  // on cell 0 and entry 40 on cell 9.
  int Thumb() const {
    return track_ > 0 ? (selected_ - 1) * (track_ - 1) / std::max(count_ - 1, 1) : -1;
  }

  void Draw() {
    for (int r = 0; r < rows_; ++r) {
      const int i = first_ + r;
      std::string line = (Marked(i) ? std::string(1, static_cast<char>(kMark)) : " ") + Entry(i);
      line.resize(static_cast<std::size_t>(list_width_), ' ');
      int fore = kFore, back = kBack;
      if (i == selected_) {
        fore = kHighlight;
        // A dim background keeps the selection visible while a button has the focus.
        back = focus_ == kOnList ? kFore : kDimBack;
      }
      PutText(screen_, list_top_ + r, list_left_, line, fore, back, list_width_);
    }
    // The bar needs two rows for its arrows and shows only when some entries are hidden.
    if (count_ > rows_ && rows_ >= 2) {
      screen_.Put(list_top_, scroll_col_, kArrowUp, kFore, kBack);
      screen_.Put(list_top_ + rows_ - 1, scroll_col_, kArrowDown, kFore, kBack);
      const int at = Thumb();
      for (int t = 0; t < track_; ++t)
        screen_.Put(list_top_ + 1 + t, scroll_col_, t == at ? kThumb : kTrack, kFore, kBack);
    }
    // OK always shows the highlight colour as the default; Cancel shows it only when focused.
    PutText(screen_, bottom_, ok_col_, kOk, kHighlight, focus_ == kOnOk ? kFore : kBack);
    PutText(screen_, bottom_, cancel_col_, kCancel, focus_ == kOnCancel ? kHighlight : kFore,
            focus_ == kOnCancel ? kFore : kBack);
  }

  // Scrolls just enough to show the entry and gives the list the focus, so arrow keys and clicks
  // on the bar take the focus back from a button.
  void Select(int i) {
    selected_ = std::clamp(i, 1, count_);
    if (selected_ < first_) first_ = selected_;
    if (selected_ >= first_ + rows_) first_ = selected_ - rows_ + 1;
    focus_ = kOnList;
  }

  // The wheel moves the lines shown; the selection stays on one of them.
  void Scroll(int lines) {
    // With 30 entries on 12 rows first_ stays within 1 to 19, so the last page is always full.
    first_ = std::clamp(first_ + lines, 1, std::max(count_ - rows_ + 1, 1));
    selected_ = std::clamp(selected_, first_, first_ + rows_ - 1);
  }

  std::optional<int> OnPress(const UserInput& in) {
    const bool in_box =
        in.Row >= top_ - 1 && in.Row <= bottom_ + 1 && in.Col >= left_ - 1 && in.Col <= right_ + 1;
    // A click outside the box and its frame cancels with 0.
    if (!in_box) return 0;
    if (in.Row == bottom_ && in.Col >= ok_col_ && in.Col < ok_col_ + static_cast<int>(kOk.size()))
      return selected_;
    if (in.Row == bottom_ && in.Col >= cancel_col_ &&
        in.Col < cancel_col_ + static_cast<int>(kCancel.size()))
      return 0;
    const bool on_bar = in.Col == scroll_col_ && count_ > rows_;
    if (on_bar && in.Row == list_top_) {
      Select(selected_ - 1);
    } else if (on_bar && in.Row == list_top_ + rows_ - 1) {
      Select(selected_ + 1);
    } else if (on_bar && in.Row > list_top_ && in.Row < list_top_ + rows_ - 1) {
      // The track pages towards the side of the thumb it was clicked on.
      const int cell = in.Row - list_top_ - 1;
      // The 0-based track cell is compared with the thumb's; a click on the thumb itself does
      // nothing.
      if (cell != Thumb()) Select(selected_ + (cell < Thumb() ? -rows_ : rows_));
    } else if (in.Row >= list_top_ && in.Row < list_top_ + rows_ && in.Col >= list_left_ &&
               in.Col < list_left_ + list_width_) {
      return OnEntryClicked(first_ + in.Row - list_top_);
    }
    // Clicks on the frame or on blanks inside the box only cause a redraw.
    return std::nullopt;
  }

  // A second click on the same entry soon after the first chooses it.
  std::optional<int> OnEntryClicked(int i) {
    // The front end's monotonic clock: the time of day can step.
    const double now = pc_.Front().Clock();
    // The <= lets a gap of exactly kDoubleClickSeconds count as a double click.
    if (i == last_click_ && now - last_click_time_ <= kDoubleClickSeconds) return i;
    Select(i);
    last_click_ = i;
    last_click_time_ = now;
    return std::nullopt;
  }

  std::optional<int> OnKey(const Key& key) {
    if (key.Ch == kEsc) return 0;
    // Enter chooses the highlighted entry unless Cancel has the focus.
    if (key.Ch == kEnter) return focus_ == kOnCancel ? 0 : selected_;
    if (key.Ch == kSpace) {
      // On a button, Space presses it; on the list, it toggles the mark.
      if (focus_ != kOnList) return focus_ == kOnOk ? selected_ : 0;
      ToggleMark();
    } else if (key.Ch == kTab) {
      focus_ = static_cast<Focus>((focus_ + 1) % 3);
    } else if (key.Ch == 0) {
      OnExtendedKey(key.Scan);
    } else if (key.Ch > ' ') {
      // Other printable characters jump by first letter, compared in upper case.
      JumpToLetter(std::toupper(key.Ch & 0xFF));
    }
    return std::nullopt;
  }

  void ToggleMark() {
    // Nothing happens without Marks or before FirstMarkable; a new mark beyond MarkLimit beeps.
    // The marks are edited through Marks in place.
    if (!options_.Marks || selected_ < options_.FirstMarkable) return;
    std::vector<int>& marks = *options_.Marks;
    if (Marked(selected_)) {
      marks.erase(std::find(marks.begin(), marks.end(), selected_));
    } else if (marks.size() < options_.MarkLimit) {
      marks.push_back(selected_);
    } else {
      pc_.Beep();
    }
  }

  void OnExtendedKey(int scan_code) {
    switch (scan_code) {
      case scan::kShiftTab:
        // Adding 2 modulo 3 steps back: from the list the focus goes to Cancel.
        focus_ = static_cast<Focus>((focus_ + 2) % 3);
        break;
      case scan::kUp:
        Select(selected_ - 1);
        break;
      case scan::kDown:
        Select(selected_ + 1);
        break;
      case scan::kPgUp:
        Select(selected_ - rows_);
        break;
      case scan::kPgDn:
        Select(selected_ + rows_);
        break;
      case scan::kHome:
        Select(1);
        break;
      case scan::kEnd:
        Select(count_);
        break;
      default:
        break;
    }
  }

  // The next entry after the highlighted one that starts with the letter.
  void JumpToLetter(int wanted) {
    for (int n = 1; n <= count_; ++n) {
      // The search starts after the highlight and wraps: with 5 entries and entry 4 highlighted it
      // tries 5, 1, 2, 3 and lastly 4.
      const int i = (selected_ - 1 + n) % count_ + 1;
      if (!Entry(i).empty() && std::toupper(static_cast<unsigned char>(Entry(i)[0])) == wanted) {
        Select(i);
        return;
      }
    }
  }

  Pc& pc_;
  TextScreen& screen_;
  const std::vector<std::string>& texts_;
  const int count_;
  const ListOptions& options_;
  int list_width_ = 0, rows_ = 0, track_ = 0;
  int top_ = 0, left_ = 0, bottom_ = 0, right_ = 0;
  int list_top_ = 0, list_left_ = 0, scroll_col_ = 0, ok_col_ = 0, cancel_col_ = 0;
  ScreenRegion saved_;
  int selected_ = 1, first_ = 1;
  Focus focus_ = kOnList;
  int last_click_ = 0;
  double last_click_time_ = 0;
};

int Toolkit::ChooseFromList(const std::vector<std::string>& texts, int count, int width,
                            const ListOptions& options) {
  // Entry 0 is unused, so there are at most texts.size() - 1 entries; with none the box never
  // opens and the answer is 0.
  count = std::min(count, static_cast<int>(texts.size()) - 1);
  if (count <= 0) return 0;
  ListRun run(pc_, texts, count, width, options);
  const int answer = RunModal(
      pc_, [&run](const UserInput& in) { return run.Step(in); }, ModalOptions{.Wheel = true});
  run.Close();
  return answer;
}

}  // namespace lobemap
