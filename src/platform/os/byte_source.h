#pragma once
// A forward-only source of bytes. Readers of the program's file formats take
// one of these, so they can be fed from a file, from memory or from a fuzzer.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace lobemap {

class ByteSource {
 public:
  virtual ~ByteSource() = default;
  // Copies up to `size` bytes into `buffer`; returns how many were copied,
  // 0 only at the end of the data.
  virtual std::size_t Read(char* buffer, std::size_t size) = 0;
};

// Opens the same data afresh for another pass; null when it cannot.
using ByteSourceOpener = std::function<std::unique_ptr<ByteSource>()>;

class MemorySource final : public ByteSource {
 public:
  explicit MemorySource(std::string_view data) : data_(data) {}
  std::size_t Read(char* buffer, std::size_t size) override {
    const std::size_t n = size < data_.size() - pos_ ? size : data_.size() - pos_;
    data_.copy(buffer, n, pos_);
    pos_ += n;
    return n;
  }

 private:
  std::string_view data_;
  std::size_t pos_ = 0;
};

// Ends the data at the first Ctrl-Z (0x1A): DOS editors closed text files with
// one, and whatever follows it is not part of the text.
class TextEndSource final : public ByteSource {
 public:
  explicit TextEndSource(ByteSource& inner) : inner_(inner) {}
  std::size_t Read(char* buffer, std::size_t size) override {
    if (ended_) return 0;
    const std::size_t n = inner_.Read(buffer, size);
    for (std::size_t i = 0; i < n; ++i) {
      if (buffer[i] == kCtrlZ) {
        ended_ = true;
        return i;
      }
    }
    return n;
  }

 private:
  static constexpr char kCtrlZ = 0x1A;
  ByteSource& inner_;
  bool ended_ = false;
};

}  // namespace lobemap
