#pragma once
// A forward-only source of bytes. Readers of the program's file formats take
// one of these, so they can be fed from a file, from memory or from a fuzzer.
#include <cstddef>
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

}  // namespace lobemap
