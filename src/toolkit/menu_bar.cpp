// Menu tables, the bar on row 1 and the poll of the main loop.
#include <cctype>
#include <stdexcept>
#include <utility>

#include "toolkit/toolkit.h"

namespace lobemap {

namespace {
// A binding made with a character matches that character whatever scan code
// the keyboard sent with it; an extended binding matches its scan code.
bool KeyMatches(const Key& bound, const Key& key) {
  if (bound.ch != 0) return key.ch == bound.ch;
  return key.ch == 0 && key.scan == bound.scan;
}
}  // namespace

char Toolkit::MenuItem::AccessLetter() const {
  if (access_pos < 1 || access_pos > static_cast<int>(text.size())) return 0;
  return static_cast<char>(
      std::toupper(static_cast<unsigned char>(text[static_cast<std::size_t>(access_pos - 1)])));
}

Toolkit::Menu& Toolkit::MenuAt(int menu) {
  if (menu < 1 || menu > kMenus) throw std::out_of_range("menu number");
  return menus_[static_cast<std::size_t>(menu)];
}
const Toolkit::Menu& Toolkit::MenuAt(int menu) const {
  if (menu < 1 || menu > kMenus) throw std::out_of_range("menu number");
  return menus_[static_cast<std::size_t>(menu)];
}
Toolkit::MenuItem& Toolkit::ItemAt(int menu, int item) {
  if (item < 0 || item > kItems) throw std::out_of_range("menu item number");
  return MenuAt(menu).items[static_cast<std::size_t>(item)];
}
const Toolkit::MenuItem& Toolkit::ItemAt(int menu, int item) const {
  if (item < 0 || item > kItems) throw std::out_of_range("menu item number");
  return MenuAt(menu).items[static_cast<std::size_t>(item)];
}

void Toolkit::InitMenus() {
  menus_ = {};
  choice_.reset();
}

void Toolkit::DefineMenuItem(int menu, int item, ItemState state, std::string_view text,
                             int access_pos, ItemCommand command) {
  MenuItem& entry = ItemAt(menu, item);
  entry.defined = true;
  entry.state = state;
  entry.text = std::string(text);
  entry.access_pos = access_pos;
  entry.command = std::move(command);
}

void Toolkit::SetMenuItemState(int menu, int item, ItemState state) {
  ItemAt(menu, item).state = state;
}

ItemState Toolkit::MenuItemState(int menu, int item) const {
  const MenuItem& entry = ItemAt(menu, item);
  return entry.defined ? entry.state : ItemState::kHidden;
}

void Toolkit::SetMenuColors(int text, int back, int access, int grey, int selected_text,
                            int selected_back, int selected_access) {
  colors_ = MenuColors{text, back, access, grey, selected_text, selected_back, selected_access};
}

void Toolkit::SetShortcutKey(int menu, int item, Key key) { ItemAt(menu, item).shortcut = key; }

bool Toolkit::TitleShown(int menu) const {
  const MenuItem& title = ItemAt(menu, 0);
  return title.defined && title.state != ItemState::kHidden;
}

void Toolkit::LayoutMenuBar() {
  int col = 2;
  for (int m = 1; m <= kMenus; ++m) {
    Menu& menu = MenuAt(m);
    menu.column = 0;
    if (!TitleShown(m)) continue;
    const int len = static_cast<int>(menu.items[0].text.size());
    if (col + len - 1 > TextScreen::kCols) throw std::length_error("menu titles do not fit");
    menu.column = col;
    col += len + 2;
  }
}

int Toolkit::MenuTitleColumn(int menu) const { return MenuAt(menu).column; }

void Toolkit::DrawMenuText(int row, int col, const MenuItem& entry, int width, bool selected) {
  TextScreen& screen = pc_.Text();
  const bool grey = entry.state == ItemState::kGrey;
  const int back = selected ? colors_.selected_back : colors_.back;
  const int fore = grey ? colors_.grey : (selected ? colors_.selected_text : colors_.text);
  const int access = grey ? fore : (selected ? colors_.selected_access : colors_.access);
  for (int i = 0; i < width; ++i) {
    const bool in_text = i < static_cast<int>(entry.text.size());
    const auto ch = in_text ? static_cast<std::uint8_t>(entry.text[static_cast<std::size_t>(i)])
                            : std::uint8_t{' '};
    screen.Put(row, col + i, ch, i + 1 == entry.access_pos ? access : fore, back);
  }
}

void Toolkit::DrawTitle(int menu, bool selected) {
  const Menu& m = MenuAt(menu);
  if (m.column == 0) return;
  const MenuItem& title = m.items[0];
  const int back = selected ? colors_.selected_back : colors_.back;
  const int fore = selected ? colors_.selected_text : colors_.text;
  // The highlight takes one blank on each side of the title.
  pc_.Text().Put(1, m.column - 1, ' ', fore, back);
  DrawMenuText(1, m.column, title, static_cast<int>(title.text.size()), selected);
  pc_.Text().Put(1, m.column + static_cast<int>(title.text.size()), ' ', fore, back);
}

void Toolkit::DrawMenuBar() {
  for (int c = 1; c <= TextScreen::kCols; ++c)
    pc_.Text().Put(1, c, ' ', colors_.text, colors_.back);
  for (int m = 1; m <= kMenus; ++m) DrawTitle(m, false);
}

int Toolkit::TitleAt(int row, int col) const {
  if (row != 1) return 0;
  for (int m = 1; m <= kMenus; ++m) {
    const Menu& menu = MenuAt(m);
    const int len = static_cast<int>(menu.items[0].text.size());
    if (menu.column != 0 && col >= menu.column - 1 && col <= menu.column + len) return m;
  }
  return 0;
}

std::optional<MenuChoice> Toolkit::PollMenuBar() {
  choice_.reset();
  const std::optional<UserInput> in =
      ModalFilter(ModalOptions{.alt_alone = true}).Take(pc_.NextEvent());
  if (!in) return std::nullopt;
  if (in->kind == UserInput::Kind::Press) {
    if (const int menu = TitleAt(in->row, in->col)) RunMenus(menu, true, true);
    return std::exchange(choice_, std::nullopt);
  }
  if (in->kind != UserInput::Kind::Key) return std::nullopt;
  const Key& key = in->key;
  if (key.ch == 0 && key.scan == scan::kAltAlone) {
    if (const int first = NextTitle(0, 1)) RunMenus(first, false, false);
    return std::exchange(choice_, std::nullopt);
  }
  if (key.ch == 0) {
    if (const char letter = ScanCodeLetter(key.scan)) {
      if (const int menu = TitleWithLetter(letter, 0)) RunMenus(menu, true, false);
      return std::exchange(choice_, std::nullopt);
    }
  }
  for (int m = 1; m <= kMenus; ++m) {
    for (int i = 1; i <= kItems; ++i) {
      const MenuItem& entry = ItemAt(m, i);
      if (!entry.shortcut || !KeyMatches(*entry.shortcut, key)) continue;
      if (entry.defined && entry.state >= ItemState::kEnabled && !entry.IsSeparator())
        return MenuChoice{m, i};
      return std::nullopt;
    }
  }
  return std::nullopt;
}

}  // namespace lobemap
