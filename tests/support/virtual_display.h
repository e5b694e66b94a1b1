#pragma once
// A private Xvfb server for window tests and benchmarks, for as long as the
// object lives; nothing happens when DISPLAY is already set.
#include <sys/types.h>

namespace lobemap::testing {

class VirtualDisplay {
 public:
  VirtualDisplay();
  ~VirtualDisplay();
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;

 private:
  pid_t pid_ = -1;
};

}  // namespace lobemap::testing
