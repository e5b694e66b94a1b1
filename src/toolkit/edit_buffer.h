#pragma once
// The text of a one-line edit field: a cursor, insert/overwrite mode, a
// maximum length and the first character shown when the text is wider than
// the visible part of the field.
#include <string>
#include <string_view>

namespace lobemap {

class EditBuffer {
 public:
  EditBuffer() = default;
  // The text is cut to max_length; the cursor goes after it.
  EditBuffer(std::string_view text, int max_length, int width);

  const std::string& Text() const { return text_; }
  int Cursor() const { return cursor_; }  // 0-based, 0..length
  int FirstShown() const { return first_; }
  bool InsertMode() const { return insert_; }

  // Places a character at the cursor; false when there is no room for it.
  bool Type(char c);
  void Backspace();
  void Delete();
  void Left();
  void Right();
  void Home();
  void End();
  void ToggleInsert() { insert_ = !insert_; }
  // Cursor to the character shown in visible cell `cell` (0-based), at most
  // the end of the text.
  void PointAt(int cell);

  // The `width` cells shown: the text from FirstShown, padded with blanks.
  std::string Shown() const;
  // Visible cell (0-based) the cursor is in.
  int CursorCell() const { return cursor_ - first_; }

 private:
  void Scroll();
  std::string text_;
  int max_length_ = 0;
  int width_ = 1;
  int cursor_ = 0;
  int first_ = 0;
  bool insert_ = true;
};

}  // namespace lobemap
