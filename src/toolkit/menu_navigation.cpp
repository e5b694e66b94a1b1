// Running the open menu bar: pull-downs, keyboard and mouse navigation.
#include <algorithm>
#include <cctype>

#include "toolkit/toolkit.h"

namespace lobemap {

namespace {
constexpr int kPullDownTop = 2;  // frame row; items start on row 3

char Upper(int ch) { return static_cast<char>(std::toupper(ch & 0xFF)); }
}  // namespace

// Next title after `menu` in direction `step` (wrapping) that can be opened;
// with menu 0 and step 1, the first one. 0 when there is none.
int Toolkit::NextTitle(int menu, int step) const {
  for (int n = 1; n <= kMenus; ++n) {
    const int m = ((menu - 1 + step * n) % kMenus + kMenus) % kMenus + 1;
    if (MenuAt(m).Column != 0 && ItemAt(m, 0).State >= ItemState::kEnabled) return m;
  }
  return 0;
}

int Toolkit::TitleWithLetter(char letter, int after) const {
  const char wanted = Upper(letter);
  int m = after;
  for (int n = 0; n < kMenus; ++n) {
    m = NextTitle(m, 1);
    if (m == 0) return 0;
    if (ItemAt(m, 0).AccessLetter() == wanted) return m;
  }
  return 0;
}

int Toolkit::NextItem(int menu, int item, int step) const {
  for (int n = 1; n <= kItems; ++n) {
    const int i = ((item - 1 + step * n) % kItems + kItems) % kItems + 1;
    if (ItemAt(menu, i).Selectable()) return i;
  }
  return 0;
}

Toolkit::PullDown Toolkit::OpenPullDown(int menu, ScreenRegion& saved) {
  TextScreen& screen = pc_.Text();
  PullDown pd;
  pd.Rows.assign(kItems + 1, 0);
  int width = 0, count = 0;
  for (int i = 1; i <= kItems; ++i) {
    const MenuItem& entry = ItemAt(menu, i);
    if (!entry.Defined || entry.State == ItemState::kHidden) continue;
    pd.Rows[static_cast<std::size_t>(i)] = kPullDownTop + 1 + count++;
    if (!entry.IsSeparator()) width = std::max(width, static_cast<int>(entry.Text.size()));
  }
  // Each line: the check-mark cell, the text, one blank.
  pd.Left = MenuAt(menu).Column - 1;
  pd.Right = pd.Left + width + 3;
  const int overflow = pd.Right + 2 - TextScreen::kCols;  // keep the shadow on screen
  if (overflow > 0) {
    pd.Left = std::max(1, pd.Left - overflow);
    pd.Right = pd.Left + width + 3;
  }
  pd.Bottom = kPullDownTop + count + 1;
  saved = SaveBoxArea(screen, kPullDownTop, pd.Left, pd.Bottom, pd.Right);
  FillBox(screen, kPullDownTop, pd.Left, pd.Bottom, pd.Right, colors_.Text, colors_.Back);
  DrawBox(screen, kPullDownTop, pd.Left, pd.Bottom, pd.Right, Border::kSingle, colors_.Text,
          colors_.Back);
  for (int i = 1; i <= kItems; ++i)
    if (pd.Rows[static_cast<std::size_t>(i)] != 0) DrawPullDownItem(menu, i, pd, false);
  CastShadow(screen, kPullDownTop, pd.Left, pd.Bottom, pd.Right);
  return pd;
}

void Toolkit::DrawPullDownItem(int menu, int item, const PullDown& pd, bool selected) {
  const int row = pd.Rows[static_cast<std::size_t>(item)];
  if (row == 0) return;
  const MenuItem& entry = ItemAt(menu, item);
  TextScreen& screen = pc_.Text();
  if (entry.IsSeparator()) {
    DrawJoinedRule(screen, row, pd.Left, pd.Right, Border::kSingle, colors_.Text, colors_.Back);
    return;
  }
  const bool grey = entry.State == ItemState::kGrey;
  const int back = selected ? colors_.SelectedBack : colors_.Back;
  const int fore = grey ? colors_.Grey : (selected ? colors_.SelectedText : colors_.Text);
  screen.Put(row, pd.Left + 1, entry.State == ItemState::kChecked ? kCheckMark : ' ', fore, back);
  DrawMenuText(row, pd.Left + 2, entry, pd.Right - pd.Left - 2, selected);
}

bool Toolkit::ChooseItem(int menu, int item) {
  const MenuItem& entry = ItemAt(menu, item);
  if (!entry.Selectable()) return false;
  if (entry.State == ItemState::kGrey) {
    pc_.Beep();
    return false;
  }
  choice_ = MenuChoice{menu, item};
  return true;
}

// The open menus: what is shown and highlighted, and a handler for each
// kind of input. Each handler returns true when the menus are done (an item
// chosen, or closed).
class Toolkit::MenuRun {
 public:
  MenuRun(Toolkit& tk, int menu)
      : tk_(tk),
        screen_(tk.pc_.Text()),
        cursor_state_(CursorState::Of(screen_)),
        current_(menu),
        forget_{tk.highlighted_} {
    screen_.SetCursorVisible(false);
    Note();
  }

  void Show(int m, bool with_pull_down) {
    if (open_) under_.Restore(screen_);
    tk_.DrawTitle(current_, false);
    current_ = m;
    tk_.DrawTitle(current_, true);
    open_ = with_pull_down;
    item_ = 0;
    if (open_) {
      pd_ = tk_.OpenPullDown(current_, under_);
      item_ = tk_.NextItem(current_, 0, 1);
      if (item_ != 0) tk_.DrawPullDownItem(current_, item_, pd_, true);
    }
    Note();
  }

  bool Step(const UserInput& in) {
    switch (in.What) {
      case UserInput::Kind::kDrag:
        return OnDrag(in);
      case UserInput::Kind::kRelease:
        return OnRelease(in);
      case UserInput::Kind::kPress:
        return OnPress(in);
      case UserInput::Kind::kKey:
        return OnKey(in.Pressed);
      default:
        return false;
    }
  }

 private:
  // What is highlighted, for the key traps; forgotten however the menus end.
  struct Forget {
    std::optional<MenuChoice>& Highlighted;
    ~Forget() { Highlighted.reset(); }
  };

  void Note() { tk_.highlighted_ = MenuChoice{current_, open_ ? item_ : 0}; }

  void Select(int i) {
    if (i == 0 || i == item_) return;
    if (item_ != 0) tk_.DrawPullDownItem(current_, item_, pd_, false);
    item_ = i;
    tk_.DrawPullDownItem(current_, item_, pd_, true);
    Note();
  }

  // Closes the menus; always true, the menus are done.
  bool Close() {
    if (open_) under_.Restore(screen_);
    tk_.DrawTitle(current_, false);
    cursor_state_.Restore(screen_);
    return true;
  }

  // Inside the pull-down's box (frame included)?
  bool InPullDown(const UserInput& in) const {
    return open_ && in.Row >= kPullDownTop && in.Row <= pd_.Bottom && in.Col >= pd_.Left &&
           in.Col <= pd_.Right;
  }

  // The item under the pointer; the frame and separators have none.
  int ItemUnder(const UserInput& in) const {
    if (!InPullDown(in) || in.Col == pd_.Left || in.Col == pd_.Right) return 0;
    const auto it = std::find(pd_.Rows.begin() + 1, pd_.Rows.end(), in.Row);
    const int i = static_cast<int>(it - pd_.Rows.begin());
    return it != pd_.Rows.end() && tk_.ItemAt(current_, i).Selectable() ? i : 0;
  }

  // Highlights item i and chooses it; the menus are done unless it cannot
  // be chosen (grey).
  bool Pick(int i) {
    Select(i);
    return tk_.ChooseItem(current_, i) && Close();
  }

  // Pressed on a title and dragged: the highlight follows the pointer.
  bool OnDrag(const UserInput& in) {
    dragged_ = true;
    const int t = tk_.TitleAt(in.Row, in.Col);
    if (t != 0 && (t != current_ || !open_)) {
      Show(t, true);
    } else if (const int i = ItemUnder(in)) {
      Select(i);
    }
    return false;
  }

  bool OnRelease(const UserInput& in) {
    if (!dragged_) return false;  // a plain click was handled when it went down
    dragged_ = false;
    if (tk_.TitleAt(in.Row, in.Col) != 0) return false;
    if (const int i = ItemUnder(in)) return Pick(i);
    if (InPullDown(in)) return false;
    return Close();
  }

  bool OnPress(const UserInput& in) {
    dragged_ = false;
    if (in.Row == 1) {
      const int t = tk_.TitleAt(in.Row, in.Col);
      if (t != 0 && (t != current_ || !open_)) {
        Show(t, true);
        return false;
      }
      return Close();
    }
    if (InPullDown(in)) {
      const int i = ItemUnder(in);
      return i != 0 && Pick(i);
    }
    return Close();
  }

  bool OnKey(const Key& key) {
    if (key.Ch == kEsc || (key.Ch == 0 && key.Scan == scan::kAltAlone)) return Close();
    if (key.Ch == 0) return OnExtendedKey(key.Scan);
    if (key.Ch == kEnter) {
      if (!open_) {
        Show(current_, true);
        return false;
      }
      return item_ != 0 && tk_.ChooseItem(current_, item_) && Close();
    }
    const char letter = Upper(key.Ch);
    if (key.Ch <= ' ' || letter == 0) return false;
    return OnLetter(letter);
  }

  bool OnExtendedKey(int scan_code) {
    switch (scan_code) {
      case scan::kLeft:
      case scan::kRight:
        if (const int t = tk_.NextTitle(current_, scan_code == scan::kLeft ? -1 : 1))
          Show(t, open_);
        break;
      case scan::kUp:
      case scan::kDown:
        if (!open_) {
          Show(current_, true);
        } else {
          Select(tk_.NextItem(current_, item_, scan_code == scan::kUp ? -1 : 1));
        }
        break;
      case scan::kHome:
      case scan::kEnd:
        if (open_) Select(tk_.NextItem(current_, 0, scan_code == scan::kHome ? 1 : -1));
        break;
      default:
        if (const char letter = ScanCodeLetter(scan_code)) {
          if (const int t = tk_.TitleWithLetter(letter, current_)) Show(t, true);
        }
        break;
    }
    return false;
  }

  // A typed access letter: the next title with it while no pull-down is
  // open, else the next item with it, chosen when it is the only one.
  bool OnLetter(char letter) {
    if (!open_) {
      if (const int t = tk_.TitleWithLetter(letter, current_)) Show(t, true);
      return false;
    }
    int found = 0, carriers = 0;
    for (int n = 1, i = item_; n <= kItems; ++n) {
      i = i % kItems + 1;
      if (tk_.ItemAt(current_, i).Selectable() &&
          tk_.ItemAt(current_, i).AccessLetter() == letter) {
        if (found == 0) found = i;
        ++carriers;
      }
    }
    if (found == 0) return false;
    Select(found);
    return carriers == 1 && tk_.ChooseItem(current_, found) && Close();
  }

  Toolkit& tk_;
  TextScreen& screen_;
  const CursorState cursor_state_;
  int current_;
  int item_ = 0;
  bool open_ = false;
  bool dragged_ = false;  // the button moved while held since it went down
  ScreenRegion under_;
  PullDown pd_;
  Forget forget_;
};

void Toolkit::RunMenus(int menu, bool open_pull_down, bool press_held) {
  MenuRun run(*this, menu);
  run.Show(menu, open_pull_down);
  RunModal(
      pc_,
      [&run](const UserInput& in) { return run.Step(in) ? std::optional(true) : std::nullopt; },
      ModalOptions{.AltAlone = true, .PressHeld = press_held});
}

}  // namespace lobemap
