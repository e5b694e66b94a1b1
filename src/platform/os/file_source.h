#pragma once
// The bytes of an open file, read through stdio's buffer; the source closes
// the file when it goes.
#include <cstdio>

#include "platform/os/byte_source.h"

namespace lobemap {

class FileSource final : public ByteSource {
 public:
  explicit FileSource(std::FILE* f) : f_(f) {}
  ~FileSource() override { std::fclose(f_); }
  FileSource(const FileSource&) = delete;
  FileSource& operator=(const FileSource&) = delete;
  std::size_t Read(char* buffer, std::size_t size) override {
    return std::fread(buffer, 1, size, f_);
  }

 private:
  std::FILE* f_;
};

}  // namespace lobemap
