#include "toolkit/edit_buffer.h"

#include <algorithm>

namespace lobemap {

EditBuffer::EditBuffer(std::string_view text, int max_length, int width)
    : text_(text.substr(0, static_cast<std::size_t>(std::max(max_length, 0)))),
      max_length_(std::max(max_length, 0)),
      width_(std::max(width, 1)),
      cursor_(static_cast<int>(text_.size())) {
  Scroll();
}

bool EditBuffer::Type(char c) {
  const int length = static_cast<int>(text_.size());
  if (!insert_ && cursor_ < length) {
    text_[static_cast<std::size_t>(cursor_)] = c;
  } else {
    if (length >= max_length_) return false;
    text_.insert(text_.begin() + cursor_, c);
  }
  ++cursor_;
  Scroll();
  return true;
}

void EditBuffer::Backspace() {
  if (cursor_ == 0) return;
  --cursor_;
  text_.erase(static_cast<std::size_t>(cursor_), 1);
  // Bring back text hidden on the left so the field does not look empty.
  if (first_ > 0) --first_;
  Scroll();
}

void EditBuffer::Delete() {
  if (cursor_ < static_cast<int>(text_.size())) text_.erase(static_cast<std::size_t>(cursor_), 1);
}

void EditBuffer::Left() {
  if (cursor_ > 0) --cursor_;
  Scroll();
}

void EditBuffer::Right() {
  if (cursor_ < static_cast<int>(text_.size())) ++cursor_;
  Scroll();
}

void EditBuffer::Home() {
  cursor_ = 0;
  Scroll();
}

void EditBuffer::End() {
  cursor_ = static_cast<int>(text_.size());
  Scroll();
}

void EditBuffer::PointAt(int cell) {
  cursor_ = std::clamp(first_ + cell, 0, static_cast<int>(text_.size()));
  Scroll();
}

std::string EditBuffer::Shown() const {
  std::string shown = text_.substr(std::min(static_cast<std::size_t>(first_), text_.size()),
                                   static_cast<std::size_t>(width_));
  shown.resize(static_cast<std::size_t>(width_), ' ');
  return shown;
}

void EditBuffer::Scroll() {
  if (cursor_ < first_) first_ = cursor_;
  if (cursor_ - first_ >= width_) first_ = cursor_ - width_ + 1;
}

}  // namespace lobemap
