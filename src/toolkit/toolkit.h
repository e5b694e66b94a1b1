#pragma once
// The text-mode window and menu toolkit: a menu bar with pull-down menus,
// framed windows that give back the screen under them, command buttons, edit
// fields, an alert box and a list box. Everything runs on the emulated PC and
// every wait goes through it; all state lives in the Toolkit object.
//
// Geometry. Screen rows and columns count from 1. The rows and columns given
// to OpenWindow and ShowAlert are the window's INSIDE area: the frame is drawn
// one cell outside them (top - 1, bottom + 1, left - 1, right + 1) and a
// shadow falls two columns to the right of the frame and one row below it.
// So a window opened on rows 11..13 draws its frame on rows 10 and 14.
// Window-relative positions (SetWindowCursor, DrawWindowRule, DrawWindowFrame,
// OpenButton, OpenEditField) count from the inside corner: window row 1,
// column 1 is screen row `top`, column `left`.
//
// Handles: menus 1..10 with items 1..20 (item 0 is the title), windows 1..10,
// buttons 1..50, edit fields 1..20. Out-of-range handles throw std::out_of_range.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/pc/keys.h"
#include "platform/pc/pc.h"
#include "toolkit/edit_buffer.h"
#include "toolkit/item_command.h"
#include "toolkit/modal_loop.h"
#include "toolkit/screen_region.h"

namespace lobemap {

// Menu item states, in the program's numbers.
enum class ItemState : int { kHidden = -1, kGrey = 0, kEnabled = 1, kChecked = 2 };

// How PrintInWindow sets out its text (the program's mode numbers).
enum class PrintMode : int { kLeft = 1, kCentred = 4 };

// A command button; the default one is drawn in the highlight colour.
enum class ButtonState : int { kNormal = 1, kDefault = 2 };

// What ended a RunDialog (the numbers are the program's event codes).
enum class DialogEvent : int {
  kNone = 0,
  kButtonClicked = 1,
  kFieldClicked = 2,
  kEnterPressed = 6,
  kTabPressed = 7,
  kShiftTabPressed = 8,
  kEscPressed = 9,
  kSpacePressed = 14,
};

struct DialogResult {
  DialogEvent Event = DialogEvent::kNone;
  int Button = 0;  // the button clicked (kButtonClicked)
  int Field = 0;   // the edit field clicked (kFieldClicked)
};

// A menu item chosen on the menu bar.
struct MenuChoice {
  int Menu = 0, Item = 0;
  bool operator==(const MenuChoice&) const = default;
};

// The inside area of a window or an alert box (see the geometry note above).
struct Area {
  int Top = 1, Left = 1, Bottom = 1, Right = 1;
};

// Colours of a window: its text, its frame and background, and the default
// button; and its frame line.
struct WindowStyle {
  int TextFore = 0, TextBack = 7;
  int Fore = 0, Back = 7;
  int Highlight = 15;
  Border Frame = Border::kSingle;
};

// How an alert box sets out its lines (the program's style numbers).
enum class AlertStyle : int { kLeft = 1, kCentred = 4 };

// Options of a list box: the entry highlighted first, and marks.
struct ListOptions {
  int Initial = 1;  // the entry highlighted first
  // Where Space marks and unmarks the highlighted entry (from entry
  // `FirstMarkable` on, at most `MarkLimit` of them: one more beeps);
  // none: Space does nothing on the list.
  std::vector<int>* Marks = nullptr;
  int FirstMarkable = 1;
  std::size_t MarkLimit = 0;
};

class Toolkit {
 public:
  static constexpr int kMenus = 10, kItems = 20, kWindows = 10, kButtons = 50, kFields = 20;
  static constexpr std::uint8_t kCheckMark = 175;

  explicit Toolkit(Pc& pc);

  // ---------------------------------------------------------------- menus
  // Empties the menu tables (menus, short-cut keys, pending choice).
  void InitMenus();
  // Defines a title (item 0) or an item. The text "-" makes a separator
  // line. access_pos is the 1-based position of the access letter in the text
  // (0 = none). `command` is what the item stands for, in the program's own
  // type: PollMenuCommand hands it back when the item is chosen.
  void DefineMenuItem(int menu, int item, ItemState state, std::string_view text, int access_pos,
                      ItemCommand command = {});
  void SetMenuItemState(int menu, int item, ItemState state);
  // Sets the state of every item standing for `command`.
  template <typename Command>
  void SetCommandState(const Command& command, ItemState state) {
    for (Menu& menu : menus_)
      for (MenuItem& entry : menu.Items)
        if (entry.Defined && entry.Command.As<Command>() == command) entry.State = state;
  }
  ItemState MenuItemState(int menu, int item) const;
  // In this order: text, background, access letter, grey item, selected text,
  // selected background, selected access letter.
  void SetMenuColors(int text, int back, int access, int grey, int selected_text, int selected_back,
                     int selected_access);
  // Binds a key (CharKey(24) for Ctrl+X, ExtendedKey(scan::kF7), ...) to an
  // item; the key chooses the item while it is enabled (state 1 or 2) and is
  // ignored while it is grey or hidden.
  void SetShortcutKey(int menu, int item, Key key);
  // Places the titles on row 1 from column 2 with two blanks between them.
  // Throws std::length_error when they do not fit in 80 columns.
  void LayoutMenuBar();
  // Draws row 1 across the whole screen in the menu colours, with the titles.
  void DrawMenuBar();
  // Screen column of a title after LayoutMenuBar (0 when it is not shown).
  int MenuTitleColumn(int menu) const;

  // Takes one event from the PC (waiting for it at most one short idle step,
  // so a loop around it does not spin), acts on it and returns the menu item
  // chosen, if one was:
  //  - a short-cut key of an enabled item makes that item the pending choice;
  //  - Alt on its own opens the bar (first title selected, no pull-down yet);
  //  - Alt+letter opens the pull-down of the title with that access letter;
  //  - a left press on a title of row 1 opens its pull-down.
  // While the menus are open this runs them until an item is chosen or they
  // are closed. In the menus: Left/Right change menus, Up/Down move over the
  // items (separators and hidden items are skipped, grey items can be
  // highlighted but not chosen), Enter or Down opens a pull-down from the
  // bar, Enter chooses, a typed access letter (any case) goes to the next
  // title or item carrying it and chooses an item when it is the only one of
  // its pull-down with that letter; a grey item is refused with a beep. Esc
  // (or Alt again) closes the whole menu at once. A click on an item chooses
  // it, a click on another title opens that one, a click on the open title
  // or anywhere else closes the menu; pressing on a title and dragging, the
  // highlight follows the pointer and letting go on an item chooses it.
  // The screen under a pull-down is given back when it closes.
  std::optional<MenuChoice> PollMenuBar();
  // The same, handing back the command of the item chosen (nothing when no
  // item was chosen, or the item stands for no command of that type).
  template <typename Command>
  std::optional<Command> PollMenuCommand() {
    const std::optional<MenuChoice> choice = PollMenuBar();
    if (!choice) return std::nullopt;
    return ItemAt(choice->Menu, choice->Item).Command.As<Command>();
  }
  // While the menus are open (asked by a key trap such as F1's): the menu
  // whose title is highlighted and the item highlighted in its pull-down (0
  // while none is, or no pull-down is open); nothing while they are closed.
  std::optional<MenuChoice> HighlightedMenuItem() const { return highlighted_; }
  // What the highlighted item (or, while no item is, the highlighted title)
  // stands for, when that is of type Command.
  template <typename Command>
  std::optional<Command> HighlightedCommand() const {
    if (!highlighted_) return std::nullopt;
    return ItemAt(highlighted_->Menu, highlighted_->Item).Command.As<Command>();
  }

  // -------------------------------------------------------------- windows
  // Empties the window, button and edit-field tables (nothing is restored).
  void InitWindows();
  // Opens a framed window on the inside area (see the geometry note above)
  // and makes it current; the screen under it, its frame and its shadow is
  // saved. The window stays where it is opened and is modal. Opening a handle
  // that is open closes it first.
  void OpenWindow(int handle, Area area, const WindowStyle& style = {},
                  std::string_view title = "");
  // Closes the window, its buttons and its edit fields, and gives back the
  // screen (and the text cursor) as it was when the window was opened. The
  // window opened before it becomes current again. Closing a window that is
  // not open does nothing. Windows are meant to close in the reverse order of
  // opening; a window closed out of order still puts back what it saved.
  void CloseWindow(int handle);
  // Current window's print position (window-relative).
  void SetWindowCursor(int row, int col);
  // kLeft: the text from the print position, cut at the window's right
  // edge; kCentred: the text centred on the print row across the window
  // width. Afterwards the print position is column 1 of the next row.
  void PrintInWindow(PrintMode mode, std::string_view text);
  // A line across the current window at a window row, joined to its frame.
  void DrawWindowRule(int row);
  // A single-line box inside the current window (window-relative corners).
  void DrawWindowFrame(int top, int left, int bottom, int right);

  // Command button shown as "<" text ">" in the current window at a window
  // row and column.
  void OpenButton(int handle, ButtonState state, std::string_view text, int row, int col);
  // One-line edit field in the current window: `width` cells visible from
  // the window row/column, holding at most max_length characters (the view
  // scrolls when the text is longer than the width). fore = back = 0 means
  // the window's text colours.
  void OpenEditField(int handle, std::string_view text, int row, int col, int fore, int back,
                     int width, int max_length);
  // The field's current text ("" for a field that was never opened).
  std::string EditFieldText(int handle) const;
  // Gives the focus to button `current_button` or, when that is 0, to edit
  // field `current_field`, then handles input until one of the events below
  // happens, and returns. Typing, Backspace, Del, Ins, Left, Right, Home and
  // End edit the focused field inside RunDialog; Space types a blank into a
  // focused field and is event 14 when a button has the focus.
  // a button was clicked, an edit field was clicked (the cursor goes to the
  // clicked place), Enter, Tab, Shift+Tab, Esc, Space.
  DialogResult RunDialog(int current_button, int current_field);

  // ---------------------------------------------------------------- alert
  // Modal alert box on the inside area (frame outside, double line), in black
  // on light grey. Lines are separated by "|" and fill the rows from the top
  // down, cut at the window width: left-aligned or centred.
  // The buttons ("OK" when `buttons` is empty; at most three are used) sit
  // centred on row `bottom`; lines that would reach that row are not shown.
  // Enter or Space takes the highlighted button (the first at the start);
  // Tab/Right and Shift+Tab/Left move the highlight; a click on a button
  // takes it; Esc answers the number of the button captioned "CANCEL" (any
  // case), or 0 when there is none. Returns the button number 1..3 or 0.
  // The screen under the box is given back.
  int ShowAlert(AlertStyle style, std::string_view text, Area area,
                const std::vector<std::string>& buttons = {});

  // ------------------------------------------------------------- list box
  // Modal list box centred on the screen with the buttons "OK" and "Cancel".
  // The entries are texts[1] .. texts[count] (texts[0] is not shown), as in
  // the program's file list; count is cut to texts.size() - 1. The list is
  // `width` columns wide, kept within 14..55 and widened for longer entries
  // up to 55. Up/Down/PgUp/PgDn/Home/End move the highlight and scroll;
  // a typed letter jumps to the next entry starting with it (any case); Tab
  // and Shift+Tab move the focus list -> OK -> Cancel. Enter (list or OK),
  // a click on OK or two clicks on the same entry within half a second choose
  // the highlighted entry; Esc, Cancel or a click outside the box give 0.
  // Returns the index chosen (1..count) or 0; with no entries it returns 0 at once.
  // `options` can start the highlight on another entry and let Space mark
  // entries (a check mark in front of them) in `options.marks`.
  int ChooseFromList(const std::vector<std::string>& texts, int count, int width,
                     const ListOptions& options = {});

  // -------------------------------------------------- mouse and adapter
  void HideMouse() { pc_.HideMouse(); }
  void ShowMouse() { pc_.ShowMouse(); }
  void LimitMouse(int top, int left, int bottom, int right) {
    pc_.LimitMouse(top, left, bottom, right);
  }
  AdapterType DetectAdapter() const { return pc_.Adapter(); }

  Pc& Machine() { return pc_; }

 private:
  struct MenuItem {
    bool Defined = false;
    ItemState State = ItemState::kHidden;
    std::string Text;
    int AccessPos = 0;
    std::optional<Key> Shortcut;
    ItemCommand Command;
    bool IsSeparator() const { return Text == "-"; }
    bool Selectable() const { return Defined && State != ItemState::kHidden && !IsSeparator(); }
    char AccessLetter() const;
  };
  struct Menu {
    std::array<MenuItem, kItems + 1> Items;  // [0] is the title
    int Column = 0;                          // title column on row 1, 0 = not shown
  };
  struct MenuColors {
    int Text = 0, Back = 7, Access = 4, Grey = 8, SelectedText = 15, SelectedBack = 0,
        SelectedAccess = 12;
  };
  // Geometry of an open pull-down.
  struct PullDown {
    int Left = 0, Right = 0, Bottom = 0;  // frame columns and bottom frame row
    std::vector<int> Rows;                // rows[i] = screen row of item i (0 = not shown)
  };
  struct Window {
    bool Open = false;
    int Top = 0, Left = 0, Bottom = 0, Right = 0;
    int TextFore = 0, TextBack = 7, Fore = 0, Back = 7, Highlight = 15;
    Border Frame = Border::kSingle;
    int PrintRow = 1, PrintCol = 1;
    ScreenRegion Saved;
  };
  struct Button {
    bool Open = false;
    int Window = 0;
    ButtonState State = ButtonState::kNormal;
    std::string Text;
    int Row = 0, Col = 0;  // screen position of the "<"
  };
  struct Field {
    bool Open = false;
    int Window = 0;
    int Row = 0, Col = 0, Width = 1;  // screen position of the first visible cell
    int Fore = 0, Back = 7;
    EditBuffer Buffer;
  };
  // Menus.
  Menu& MenuAt(int menu);
  const Menu& MenuAt(int menu) const;
  MenuItem& ItemAt(int menu, int item);
  const MenuItem& ItemAt(int menu, int item) const;
  bool TitleShown(int menu) const;
  void DrawTitle(int menu, bool selected);
  void DrawMenuText(int row, int col, const MenuItem& entry, int width, bool selected);
  int TitleAt(int row, int col) const;
  int NextTitle(int menu, int step) const;
  int TitleWithLetter(char letter, int after) const;
  // `press_held`: the left button went down on the title and is still down.
  void RunMenus(int menu, bool open_pull_down, bool press_held);
  class MenuRun;  // the state of the open menus and their handlers
  PullDown OpenPullDown(int menu, ScreenRegion& saved);
  void DrawPullDownItem(int menu, int item, const PullDown& pd, bool selected);
  int NextItem(int menu, int item, int step) const;
  bool ChooseItem(int menu, int item);

  class ListRun;  // the state of an open list box and its handlers

  // Windows and dialogs.
  Window& WindowAt(int handle);
  Window& Current();
  Button& ButtonAt(int handle);
  Field& FieldAt(int handle);
  const Field& FieldAt(int handle) const;
  void DrawButton(const Button& b, const Window& w, bool focused);
  void DrawField(const Field& f);
  void PlaceFieldCursor(const Field& f);
  class DialogRun;  // the state of a running dialog and its handlers

  Pc& pc_;
  std::array<Menu, kMenus + 1> menus_{};
  MenuColors colors_;
  std::optional<MenuChoice> choice_;       // made while the menus ran
  std::optional<MenuChoice> highlighted_;  // while the menus run

  std::array<Window, kWindows + 1> windows_{};
  std::vector<int> window_order_;  // open windows, last = current
  std::array<Button, kButtons + 1> buttons_{};
  std::array<Field, kFields + 1> fields_{};
};

}  // namespace lobemap
