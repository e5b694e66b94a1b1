/*
 * Splits a byte stream into items that end at a comma or a line end, reading through an 8192-byte
 * buffer that Fill refills from the source. Peek and Get form the character stream: pending_lf_
 * holds the LF half of a bare line feed already returned as CR, and last_was_cr_ tells a bare line
 * feed from the tail of CR LF. ReadItemInto and ReadBlock also copy runs straight out of buffer_,
 * so they must leave pos_ and last_was_cr_ as Get would have.
 */
#include "core/text_items.h"

#include <algorithm>
#include <cstring>

namespace lobemap {

ItemReader::ItemReader(ByteSource& source) : source_(source) {}

bool ItemReader::Fill() {
  pos_ = 0;
  len_ = source_.Read(buffer_, sizeof buffer_);
  return len_ > 0;
}

int ItemReader::Peek() {
  if (pending_lf_) return '\n';
  if (pos_ == len_ && !Fill()) return kEnd;
  const char c = buffer_[pos_];
  // Reports the CR that Get will return for a bare line feed, so Peek and Get always agree.
  if (c == '\n' && !last_was_cr_) return '\r';
  return static_cast<unsigned char>(c);
}

int ItemReader::Get() {
  if (pending_lf_) {
    pending_lf_ = false;
    last_was_cr_ = false;
    return '\n';
  }
  if (pos_ == len_ && !Fill()) return kEnd;
  const char c = buffer_[pos_++];
  if (c == '\n' && !last_was_cr_) {
    pending_lf_ = true;
    return '\r';
  }
  last_was_cr_ = c == '\r';
  return static_cast<unsigned char>(c);
}

bool ItemReader::AtEnd() { return Peek() == kEnd; }

void ItemReader::Append(std::string& item, const char* begin, std::size_t n) const {
  // Once the item holds kMaxItem characters, the callers still consume the rest but nothing more
  // is kept.
  if (item.size() >= kMaxItem) return;
  item.append(begin, n < kMaxItem - item.size() ? n : kMaxItem - item.size());
}

void ItemReader::SkipRestOfItem() {
  for (int c = Get(); c != kEnd; c = Get()) {
    if (c == ',') return;
    if (c == '\r') {
      if (Peek() == '\n') Get();
      return;
    }
  }
}

bool ItemReader::ReadItemInto(std::string& item) {
  item.clear();
  if (Peek() == kEnd) return false;
  int c = Peek();
  while (c == ' ' || c == '\t' || c == '\n') {
    Get();
    c = Peek();
  }
  if (c == '"') {
    Get();
    for (c = Get(); c != kEnd && c != '"'; c = Get()) {
      const char ch = static_cast<char>(c);
      Append(item, &ch, 1);
    }
    // Anything between the closing quote and the comma or line end is discarded, and a quoted item
    // is not trimmed; a file that ends inside the quotes keeps what was read.
    if (c == '"') SkipRestOfItem();
    return true;
  }
  for (;;) {
    // Runs of ordinary characters are copied straight from the buffer.
    if (!pending_lf_ && (pos_ < len_ || Fill())) {
      std::size_t end = pos_;
      while (end < len_) {
        const char ch = buffer_[end];
        if (ch == ',' || ch == '\r' || ch == '\n') break;
        ++end;
      }
      // end == pos_ means the buffer starts at a delimiter; Get then takes it, so a bare line feed
      // becomes CR LF and is consumed whole.
      if (end > pos_) {
        Append(item, buffer_ + pos_, end - pos_);
        pos_ = end;
        last_was_cr_ = false;
        continue;
      }
    }
    c = Get();
    if (c == kEnd || c == ',') break;
    if (c == '\r') {
      if (Peek() == '\n') Get();
      break;
    }
    // A line feed that follows a carriage return never gets here: the
    // carriage return ends the item and takes its line feed along.
  }
  // Only spaces are trimmed here; a trailing tab stays.
  const std::size_t last = item.find_last_not_of(' ');
  item.resize(last == std::string::npos ? 0 : last + 1);
  return true;
}

std::optional<std::string> ItemReader::ReadItem() {
  std::string item;
  if (!ReadItemInto(item)) return std::nullopt;
  return item;
}

bool ItemReader::SearchFor(std::string_view text, std::string* item) {
  // Items before the match are consumed; scratch_ keeps its storage between calls and is copied
  // out only on a match.
  while (ReadItemInto(scratch_)) {
    if (scratch_.find(text) != std::string::npos) {
      if (item) *item = scratch_;
      return true;
    }
  }
  return false;
}

std::optional<std::string> ItemReader::ReadBlock(std::size_t count) {
  std::string block;
  block.reserve(count);
  while (block.size() < count) {
    if (!pending_lf_ && (pos_ < len_ || Fill())) {
      // Copy up to the next line feed at once; line feeds go one by one.
      const std::size_t limit = std::min(len_, pos_ + (count - block.size()));
      const void* lf = std::memchr(buffer_ + pos_, '\n', limit - pos_);
      const std::size_t end = lf ? static_cast<const char*>(lf) - buffer_ : limit;
      if (end > pos_) {
        block.append(buffer_ + pos_, end - pos_);
        // A chunk ending in CR makes a following line feed the tail of CR LF; for example the
        // bytes a, LF, b read with count 3 give a, CR, LF.
        last_was_cr_ = buffer_[end - 1] == '\r';
        pos_ = end;
        continue;
      }
    }
    const int c = Get();
    // Characters already taken stay consumed when the stream ends short.
    if (c == kEnd) return std::nullopt;
    block += static_cast<char>(c);
  }
  return block;
}

}  // namespace lobemap
