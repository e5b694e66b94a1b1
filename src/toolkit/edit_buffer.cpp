/*
 * Edits one line of text for a field. EditKey routes a key to the typing, deleting, mode or cursor
 * methods; each method that moves the cursor keeps it within 0 to LastCursor and ends with Scroll,
 * which shifts first_ just far enough to keep the cursor among the width_ visible cells. EditRules
 * choose between growing text capped at max_length_ and a fixed row of max_length_ cells whose
 * trailing blanks are not text.
 */
#include "toolkit/edit_buffer.h"

#include <algorithm>
#include <utility>

namespace lobemap {

// max_length_ reads rules_, which is declared before it and so already set; a row of fixed cells
// needs at least one cell.
EditBuffer::EditBuffer(std::string_view text, int max_length, int width, EditRules rules)
    : rules_(std::move(rules)),
      max_length_(std::max(max_length, rules_.FixedCells ? 1 : 0)),
      width_(std::max(width, 1)) {
  // Fixed cells are padded to exactly max_length_: "ab" in 4 cells becomes "ab  ", with TextEnd 2.
  text_ = text.substr(0, static_cast<std::size_t>(max_length_));
  if (rules_.FixedCells) text_.resize(static_cast<std::size_t>(max_length_), ' ');
  cursor_ = rules_.CursorAtStart ? 0 : std::min(TextEnd(), LastCursor());
  Scroll();
}

std::string EditBuffer::Text() const {
  return text_.substr(0, static_cast<std::size_t>(TextEnd()));
}

int EditBuffer::TextEnd() const {
  if (!rules_.FixedCells) return Length();
  const std::size_t last = text_.find_last_not_of(' ');
  return last == std::string::npos ? 0 : static_cast<int>(last) + 1;
}

int EditBuffer::LastCursor() const { return rules_.FixedCells ? max_length_ - 1 : Length(); }

// first_ is saved so that a scroll reports every visible cell changed; otherwise ChangedFrom is
// changed_at made visible-relative, e.g. typing at 7 with first_ 3 gives 4. Moves that do not
// scroll report -1.
EditEffect EditBuffer::EditKey(const Key& key) {
  const int first = first_;
  int changed_at = -1;  // text position from which the text may have changed
  bool mode_changed = false;
  if (key.Ch >= 32 && key.Ch <= 254) {
    changed_at = cursor_;
    if (!Type(static_cast<char>(key.Ch))) return {EditEffect::Kind::kRefused, -1, false};
  } else if (key.Ch == kBackspace) {
    if (cursor_ > 0) changed_at = cursor_ - 1;
    Backspace();
  } else if (key.Ch != 0) {
    return {};
  } else if (key.Scan == scan::kDel) {
    changed_at = cursor_;
    Delete();
  } else if (key.Scan == scan::kIns) {
    ToggleInsert();
    mode_changed = true;
  } else if (key.Scan == scan::kLeft) {
    Left();
  } else if (key.Scan == scan::kRight) {
    Right();
  } else if (key.Scan == scan::kHome) {
    Home();
  } else if (key.Scan == scan::kEnd) {
    End();
  } else {
    return {};
  }
  int changed_from = -1;
  if (first_ != first) {
    changed_from = 0;
  } else if (changed_at >= 0) {
    changed_from = changed_at - first_;
  }
  return {EditEffect::Kind::kEdited, changed_from, mode_changed};
}

bool EditBuffer::Type(char c) {
  if (rules_.TypingReplaces && !started_) {
    text_.assign(rules_.FixedCells ? static_cast<std::size_t>(max_length_) : 0, ' ');
    cursor_ = std::min(cursor_, LastCursor());
    Scroll();
  }
  started_ = true;
  if (rules_.Allowed && rules_.Allowed->find(c) == std::string::npos) return false;
  // Overwrite replaces within the text; with fixed cells the cursor always stands on a cell, so
  // overwrite never inserts there.
  if (!insert_ && cursor_ < Length()) {
    text_[static_cast<std::size_t>(cursor_)] = c;
  } else {
    if (!rules_.FixedCells && Length() >= max_length_) return false;
    text_.insert(text_.begin() + cursor_, c);
    // A row of cells keeps its length: the last one falls off.
    if (rules_.FixedCells) text_.pop_back();
  }
  // Capping at LastCursor keeps a fixed-cell cursor on the last cell: typing on cell 2 of 3 leaves
  // it on 2.
  if (!(rules_.FullHoldsCursor && Full())) cursor_ = std::min(cursor_ + 1, LastCursor());
  Scroll();
  return true;
}

void EditBuffer::Backspace() {
  if (cursor_ == 0) return;
  --cursor_;
  if (!insert_ && rules_.BackspaceBlanksInOverwrite) {
    text_[static_cast<std::size_t>(cursor_)] = ' ';
  } else {
    Erase(cursor_);
  }
  // Bring back text hidden on the left so the field does not look empty.
  if (first_ > 0) --first_;
  Scroll();
}

// Delete neither moves the cursor nor scrolls; with fixed cells Length is always max_length_, so
// any cell can be deleted.
void EditBuffer::Delete() {
  if (cursor_ < Length()) Erase(cursor_);
}

void EditBuffer::Erase(int at) {
  text_.erase(static_cast<std::size_t>(at), 1);
  if (rules_.FixedCells) text_.push_back(' ');
}

void EditBuffer::Left() {
  if (cursor_ > 0) --cursor_;
  Scroll();
}

void EditBuffer::Right() {
  if (cursor_ < LastCursor()) ++cursor_;
  Scroll();
}

void EditBuffer::Home() {
  cursor_ = 0;
  Scroll();
}

void EditBuffer::End() {
  cursor_ = std::min(TextEnd(), LastCursor());
  Scroll();
}

void EditBuffer::PointAt(int cell) {
  // With first_ 4, cell 2 gives 6, clamped so that a click beyond the text lands on LastCursor.
  cursor_ = std::clamp(first_ + cell, 0, LastCursor());
  Scroll();
}

std::string EditBuffer::Shown() const {
  std::string shown = text_.substr(std::min(static_cast<std::size_t>(first_), text_.size()),
                                   static_cast<std::size_t>(width_));
  shown.resize(static_cast<std::size_t>(width_), ' ');
  return shown;
}

// With width 5 and first_ 0, cursor 7 moves first_ to 3, which puts the cursor in cell 4.
void EditBuffer::Scroll() {
  if (cursor_ < first_) first_ = cursor_;
  if (cursor_ - first_ >= width_) first_ = cursor_ - width_ + 1;
}

}  // namespace lobemap
