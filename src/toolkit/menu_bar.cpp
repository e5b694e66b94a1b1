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
  if (bound.Ch != 0) return key.Ch == bound.Ch;
  return key.Ch == 0 && key.Scan == bound.Scan;
}
}  // namespace

// AccessPos counts from 1; outside the text there is no letter (0). "File" with AccessPos 1 gives
// 'F'.
char Toolkit::MenuItem::AccessLetter() const {
  if (AccessPos < 1 || AccessPos > static_cast<int>(Text.size())) return 0;
  return static_cast<char>(
      std::toupper(static_cast<unsigned char>(Text[static_cast<std::size_t>(AccessPos - 1)])));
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
  // Item 0 is the menu's title; the items run from 1 to kItems.
  if (item < 0 || item > kItems) throw std::out_of_range("menu item number");
  return MenuAt(menu).Items[static_cast<std::size_t>(item)];
}
const Toolkit::MenuItem& Toolkit::ItemAt(int menu, int item) const {
  if (item < 0 || item > kItems) throw std::out_of_range("menu item number");
  return MenuAt(menu).Items[static_cast<std::size_t>(item)];
}

void Toolkit::InitMenus() {
  menus_ = {};
  // Also drops any pending choice.
  choice_.reset();
}

void Toolkit::DefineMenuItem(int menu, int item, ItemState state, std::string_view text,
                             int access_pos, ItemCommand command) {
  MenuItem& entry = ItemAt(menu, item);
  entry.Defined = true;
  entry.State = state;
  entry.Text = std::string(text);
  entry.AccessPos = access_pos;
  entry.Command = std::move(command);
}

void Toolkit::SetMenuItemState(int menu, int item, ItemState state) {
  ItemAt(menu, item).State = state;
}

ItemState Toolkit::MenuItemState(int menu, int item) const {
  const MenuItem& entry = ItemAt(menu, item);
  // An undefined item reads as hidden whatever State holds.
  return entry.Defined ? entry.State : ItemState::kHidden;
}

void Toolkit::SetMenuColors(int text, int back, int access, int grey, int selected_text,
                            int selected_back, int selected_access) {
  colors_ = MenuColors{text, back, access, grey, selected_text, selected_back, selected_access};
}

// Binding a key does not need the item to be defined; PollMenuBar checks that when the key comes.
void Toolkit::SetShortcutKey(int menu, int item, Key key) { ItemAt(menu, item).Shortcut = key; }

bool Toolkit::TitleShown(int menu) const {
  const MenuItem& title = ItemAt(menu, 0);
  return title.Defined && title.State != ItemState::kHidden;
}

// Titles go left to right from column 2 with two columns between them; hidden menus get Column 0,
// which DrawTitle and TitleAt skip. "File" at 2 puts the next title at 8, and a title ending past
// the last column throws.
void Toolkit::LayoutMenuBar() {
  int col = 2;
  for (int m = 1; m <= kMenus; ++m) {
    Menu& menu = MenuAt(m);
    menu.Column = 0;
    if (!TitleShown(m)) continue;
    const int len = static_cast<int>(menu.Items[0].Text.size());
    if (col + len - 1 > TextScreen::kCols) throw std::length_error("menu titles do not fit");
    menu.Column = col;
    col += len + 2;
  }
}

int Toolkit::MenuTitleColumn(int menu) const { return MenuAt(menu).Column; }

// Draws width cells and pads past the text with blanks; a grey item's access letter takes the grey
// colour, so it does not stand out.
void Toolkit::DrawMenuText(int row, int col, const MenuItem& entry, int width, bool selected) {
  TextScreen& screen = pc_.Text();
  const bool grey = entry.State == ItemState::kGrey;
  const int back = selected ? colors_.SelectedBack : colors_.Back;
  const int fore = grey ? colors_.Grey : (selected ? colors_.SelectedText : colors_.Text);
  const int access = grey ? fore : (selected ? colors_.SelectedAccess : colors_.Access);
  for (int i = 0; i < width; ++i) {
    const bool in_text = i < static_cast<int>(entry.Text.size());
    const auto ch = in_text ? static_cast<std::uint8_t>(entry.Text[static_cast<std::size_t>(i)])
                            : std::uint8_t{' '};
    screen.Put(row, col + i, ch, i + 1 == entry.AccessPos ? access : fore, back);
  }
}

void Toolkit::DrawTitle(int menu, bool selected) {
  const Menu& m = MenuAt(menu);
  if (m.Column == 0) return;
  const MenuItem& title = m.Items[0];
  // Column 2 and the two-column gap leave room for the blank on each side: "File" at 2 highlights
  // columns 1 to 6, and the next title's blank is at 7.
  const int back = selected ? colors_.SelectedBack : colors_.Back;
  const int fore = selected ? colors_.SelectedText : colors_.Text;
  // The highlight takes one blank on each side of the title.
  pc_.Text().Put(1, m.Column - 1, ' ', fore, back);
  DrawMenuText(1, m.Column, title, static_cast<int>(title.Text.size()), selected);
  pc_.Text().Put(1, m.Column + static_cast<int>(title.Text.size()), ' ', fore, back);
}

void Toolkit::DrawMenuBar() {
  // Clears the whole bar first, so no old title stays.
  for (int c = 1; c <= TextScreen::kCols; ++c)
    pc_.Text().Put(1, c, ' ', colors_.Text, colors_.Back);
  for (int m = 1; m <= kMenus; ++m) DrawTitle(m, false);
}

// The hit area includes the blank on each side, matching what DrawTitle highlights.
int Toolkit::TitleAt(int row, int col) const {
  if (row != 1) return 0;
  for (int m = 1; m <= kMenus; ++m) {
    const Menu& menu = MenuAt(m);
    const int len = static_cast<int>(menu.Items[0].Text.size());
    if (menu.Column != 0 && col >= menu.Column - 1 && col <= menu.Column + len) return m;
  }
  return 0;
}

// Takes one event with Alt alone reported. A press on a title, Alt alone, or an extended key with
// a title's letter runs the menus and returns what they left in choice_, clearing it; other keys
// are matched against item shortcuts.
std::optional<MenuChoice> Toolkit::PollMenuBar() {
  choice_.reset();
  const std::optional<UserInput> in =
      ModalFilter(ModalOptions{.AltAlone = true}).Take(pc_.NextEvent());
  if (!in) return std::nullopt;
  if (in->What == UserInput::Kind::kPress) {
    if (const int menu = TitleAt(in->Row, in->Col)) RunMenus(menu, true, true);
    return std::exchange(choice_, std::nullopt);
  }
  if (in->What != UserInput::Kind::kKey) return std::nullopt;
  const Key& key = in->Pressed;
  if (key.Ch == 0 && key.Scan == scan::kAltAlone) {
    if (const int first = NextTitle(0, 1)) RunMenus(first, false, false);
    return std::exchange(choice_, std::nullopt);
  }
  if (key.Ch == 0) {
    // An extended key that ScanCodeLetter maps to a letter looks for a title with that access
    // letter.
    if (const char letter = ScanCodeLetter(key.Scan)) {
      if (const int menu = TitleWithLetter(letter, 0)) RunMenus(menu, true, false);
      return std::exchange(choice_, std::nullopt);
    }
  }
  for (int m = 1; m <= kMenus; ++m) {
    for (int i = 1; i <= kItems; ++i) {
      const MenuItem& entry = ItemAt(m, i);
      // The first item bound to the key decides: when that item is undefined, below kEnabled or a
      // separator, the key is swallowed and later items are not tried.
      if (!entry.Shortcut || !KeyMatches(*entry.Shortcut, key)) continue;
      if (entry.Defined && entry.State >= ItemState::kEnabled && !entry.IsSeparator())
        return MenuChoice{m, i};
      return std::nullopt;
    }
  }
  return std::nullopt;
}

}  // namespace lobemap
