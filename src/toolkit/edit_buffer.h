#pragma once
// The program's one line editor: the text of a one-line field, a cursor,
// insert/overwrite mode, a maximum length and the first character shown when
// the text is wider than the visible part of the field. Where the program's
// fields differ (the dialogs' fields and the answer field of a question), the
// field's EditRules say how it edits.
#include <optional>
#include <string>
#include <string_view>

#include "platform/pc/keys.h"

namespace lobemap {

// How a field edits where the program's fields differ. The defaults are
// those of a dialog's edit field.
struct EditRules {
  // The field is a row of max_length cells (give it that width) whose
  // trailing blanks are no text: the cursor stands on any cell but never
  // beyond the last, End goes after the text or onto the last cell, and a
  // character inserted pushes the last cell off. Otherwise the text is as
  // long as typed, up to max_length, the cursor stops after its end, a
  // character with no room is refused, and the cells shown scroll over it.
  bool FixedCells = false;
  // The cursor starts on the first cell, not after the text.
  bool CursorAtStart = false;
  // The text given is an offer that the first character typed empties, even
  // a character refused. The cells it empties are not reported as changed:
  // a field drawn from the changed cell on shows them until drawn whole.
  bool TypingReplaces = false;
  // A character that fills the field leaves the cursor where it was typed.
  bool FullHoldsCursor = false;
  // Backspace in overwrite mode blanks the character before the cursor
  // instead of removing it.
  bool BackspaceBlanksInOverwrite = false;
  // The characters that may be typed; none given: every one from 32 to 254.
  std::optional<std::string> Allowed;
};

// What a key did to a field, for the one that shows it.
struct EditEffect {
  enum class Kind {
    kNotEditing,  // no editing key: its meaning is the caller's
    kRefused,     // a character not taken (the caller beeps)
    kEdited,      // the key did its work (which may be nothing)
  };
  Kind What = Kind::kNotEditing;
  // First visible cell (0-based) that may show something else; -1: none.
  int ChangedFrom = -1;
  bool ModeChanged = false;  // Ins switched insert/overwrite
};

class EditBuffer {
 public:
  EditBuffer() = default;
  // The text is cut to max_length; the cursor goes after it, or to the first
  // cell when the rules say so.
  EditBuffer(std::string_view text, int max_length, int width, EditRules rules = {});

  // The text; with fixed cells, without the blanks at its end.
  std::string Text() const;
  int Cursor() const { return cursor_; }  // 0-based
  int FirstShown() const { return first_; }
  bool InsertMode() const { return insert_; }

  // The editing keys: characters 32 to 254, Backspace, Del, Ins, Left,
  // Right, Home and End.
  EditEffect EditKey(const Key& key);

  // Places a character at the cursor; false when it is refused (not allowed,
  // or no room for it).
  bool Type(char c);
  void Backspace();
  void Delete();
  void Left();
  void Right();
  void Home();
  void End();
  void ToggleInsert() { insert_ = !insert_; }
  // Cursor to the character shown in visible cell `cell` (0-based), at most
  // the last place the cursor can take.
  void PointAt(int cell);

  // The `width` cells shown: the text from FirstShown, padded with blanks.
  std::string Shown() const;
  // Visible cell (0-based) the cursor is in.
  int CursorCell() const { return cursor_ - first_; }

 private:
  int Length() const { return static_cast<int>(text_.size()); }
  // Where the text ends: with fixed cells, before the blanks at its end.
  int TextEnd() const;
  // The last place the cursor can take.
  int LastCursor() const;
  bool Full() const { return TextEnd() == max_length_; }
  void Erase(int at);
  void Scroll();

  std::string text_;  // with fixed cells, always max_length cells
  EditRules rules_;
  int max_length_ = 0;
  int width_ = 1;
  int cursor_ = 0;
  int first_ = 0;
  bool insert_ = true;
  bool started_ = false;  // a character has been typed
};

}  // namespace lobemap
