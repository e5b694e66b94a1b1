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
    if (MenuAt(m).column != 0 && ItemAt(m, 0).state >= ItemState::kEnabled) return m;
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
  pd.rows.assign(kItems + 1, 0);
  int width = 0, count = 0;
  for (int i = 1; i <= kItems; ++i) {
    const MenuItem& entry = ItemAt(menu, i);
    if (!entry.defined || entry.state == ItemState::kHidden) continue;
    pd.rows[static_cast<std::size_t>(i)] = kPullDownTop + 1 + count++;
    if (!entry.IsSeparator()) width = std::max(width, static_cast<int>(entry.text.size()));
  }
  // Each line: the check-mark cell, the text, one blank.
  pd.left = MenuAt(menu).column - 1;
  pd.right = pd.left + width + 3;
  const int overflow = pd.right + 2 - TextScreen::kCols;  // keep the shadow on screen
  if (overflow > 0) {
    pd.left = std::max(1, pd.left - overflow);
    pd.right = pd.left + width + 3;
  }
  pd.bottom = kPullDownTop + count + 1;
  saved = SaveBoxArea(screen, kPullDownTop, pd.left, pd.bottom, pd.right);
  FillBox(screen, kPullDownTop, pd.left, pd.bottom, pd.right, colors_.text, colors_.back);
  DrawBox(screen, kPullDownTop, pd.left, pd.bottom, pd.right, BoxLine::kSingle, colors_.text,
          colors_.back);
  for (int i = 1; i <= kItems; ++i)
    if (pd.rows[static_cast<std::size_t>(i)] != 0) DrawPullDownItem(menu, i, pd, false);
  CastShadow(screen, kPullDownTop, pd.left, pd.bottom, pd.right);
  return pd;
}

void Toolkit::DrawPullDownItem(int menu, int item, const PullDown& pd, bool selected) {
  const int row = pd.rows[static_cast<std::size_t>(item)];
  if (row == 0) return;
  const MenuItem& entry = ItemAt(menu, item);
  TextScreen& screen = pc_.Text();
  if (entry.IsSeparator()) {
    DrawJoinedRule(screen, row, pd.left, pd.right, BoxLine::kSingle, colors_.text, colors_.back);
    return;
  }
  const bool grey = entry.state == ItemState::kGrey;
  const int back = selected ? colors_.selected_back : colors_.back;
  const int fore = grey ? colors_.grey : (selected ? colors_.selected_text : colors_.text);
  screen.Put(row, pd.left + 1, entry.state == ItemState::kChecked ? kCheckMark : ' ', fore, back);
  DrawMenuText(row, pd.left + 2, entry, pd.right - pd.left - 2, selected);
}

bool Toolkit::ChooseItem(int menu, int item) {
  const MenuItem& entry = ItemAt(menu, item);
  if (!entry.Selectable()) return false;
  if (entry.state == ItemState::kGrey) {
    pc_.Beep();
    return false;
  }
  choice_ = MenuChoice{menu, item};
  return true;
}

void Toolkit::RunMenus(int menu, bool open_pull_down, bool press_held) {
  TextScreen& screen = pc_.Text();
  const CursorState cursor_state = CursorState::Of(screen);
  screen.SetCursorVisible(false);

  int current = menu;
  int item = 0;
  bool open = false;
  bool dragged = false;  // the button moved while held since it went down
  ScreenRegion under;
  PullDown pd;

  // What is highlighted, for the key traps; forgotten however the menus end.
  struct Forget {
    std::optional<MenuChoice>& highlighted;
    ~Forget() { highlighted.reset(); }
  } forget{highlighted_};
  auto note = [&]() { highlighted_ = MenuChoice{current, open ? item : 0}; };
  note();

  auto show = [&](int m, bool with_pull_down) {
    if (open) under.Restore(screen);
    DrawTitle(current, false);
    current = m;
    DrawTitle(current, true);
    open = with_pull_down;
    item = 0;
    if (open) {
      pd = OpenPullDown(current, under);
      item = NextItem(current, 0, 1);
      if (item != 0) DrawPullDownItem(current, item, pd, true);
    }
    note();
  };
  auto select = [&](int i) {
    if (i == 0 || i == item) return;
    if (item != 0) DrawPullDownItem(current, item, pd, false);
    item = i;
    DrawPullDownItem(current, item, pd, true);
    note();
  };
  auto close = [&]() {
    if (open) under.Restore(screen);
    DrawTitle(current, false);
    cursor_state.Restore(screen);
  };
  // Inside the pull-down's box (frame included)?
  auto in_pull_down = [&](const UserInput& in) {
    return open && in.row >= kPullDownTop && in.row <= pd.bottom && in.col >= pd.left &&
           in.col <= pd.right;
  };
  // The item under the pointer; the frame and separators have none.
  auto item_at = [&](const UserInput& in) {
    if (!in_pull_down(in) || in.col == pd.left || in.col == pd.right) return 0;
    const auto it = std::find(pd.rows.begin() + 1, pd.rows.end(), in.row);
    const int i = static_cast<int>(it - pd.rows.begin());
    return it != pd.rows.end() && ItemAt(current, i).Selectable() ? i : 0;
  };

  // Highlights item i and chooses it; false when it cannot be chosen (grey).
  auto pick = [&](int i) {
    select(i);
    return ChooseItem(current, i);
  };

  show(menu, open_pull_down);
  // Each step: true when the menus are done (an item chosen, or closed).
  auto step = [&](const UserInput& in) -> bool {
    if (in.kind == UserInput::Kind::Tick) return false;
    if (in.kind == UserInput::Kind::Drag) {
      // Pressed on a title and dragged: the highlight follows the pointer.
      dragged = true;
      const int t = TitleAt(in.row, in.col);
      if (t != 0 && (t != current || !open)) {
        show(t, true);
      } else if (const int i = item_at(in)) {
        select(i);
      }
      return false;
    }
    if (in.kind == UserInput::Kind::Release) {
      if (!dragged) return false;  // a plain click was handled when it went down
      dragged = false;
      if (TitleAt(in.row, in.col) != 0) return false;
      if (const int i = item_at(in)) {
        if (pick(i)) {
          close();
          return true;
        }
        return false;
      }
      if (in_pull_down(in)) return false;
      close();
      return true;
    }
    if (in.kind == UserInput::Kind::Press) {
      dragged = false;
      if (in.row == 1) {
        const int t = TitleAt(in.row, in.col);
        if (t != 0 && (t != current || !open)) {
          show(t, true);
          return false;
        }
        close();
        return true;
      }
      if (in_pull_down(in)) {
        if (const int i = item_at(in); i != 0 && pick(i)) {
          close();
          return true;
        }
        return false;
      }
      close();
      return true;
    }

    const Key key = in.key;
    if (key.ch == kEsc || (key.ch == 0 && key.scan == scan::kAltAlone)) {
      close();
      return true;
    }
    if (key.ch == 0) {
      switch (key.scan) {
        case scan::kLeft:
        case scan::kRight:
          if (const int t = NextTitle(current, key.scan == scan::kLeft ? -1 : 1)) show(t, open);
          return false;
        case scan::kUp:
        case scan::kDown:
          if (!open) {
            show(current, true);
          } else {
            select(NextItem(current, item, key.scan == scan::kUp ? -1 : 1));
          }
          return false;
        case scan::kHome:
        case scan::kEnd:
          if (open) select(NextItem(current, 0, key.scan == scan::kHome ? 1 : -1));
          return false;
        default:
          if (const char letter = ScanCodeLetter(key.scan)) {
            if (const int t = TitleWithLetter(letter, current)) show(t, true);
          }
          return false;
      }
    }
    if (key.ch == kEnter) {
      if (!open) {
        show(current, true);
      } else if (item != 0 && ChooseItem(current, item)) {
        close();
        return true;
      }
      return false;
    }
    const char letter = Upper(key.ch);
    if (key.ch <= ' ' || letter == 0) return false;
    if (!open) {
      if (const int t = TitleWithLetter(letter, current)) show(t, true);
      return false;
    }
    int found = 0, carriers = 0;
    for (int n = 1, i = item; n <= kItems; ++n) {
      i = i % kItems + 1;
      if (ItemAt(current, i).Selectable() && ItemAt(current, i).AccessLetter() == letter) {
        if (found == 0) found = i;
        ++carriers;
      }
    }
    if (found == 0) return false;
    select(found);
    if (carriers == 1 && ChooseItem(current, found)) {
      close();
      return true;
    }
    return false;
  };
  RunModal(
      pc_, [&](const UserInput& in) { return step(in) ? std::optional(true) : std::nullopt; },
      ModalOptions{.alt_alone = true, .press_held = press_held});
}

}  // namespace lobemap
