#pragma once
// The reason a reader's result gives, as a text that is empty when the read
// succeeded, so that a test compares it with the reason it expects at once.
#include <string>

#include "necout/nec_file.h"
#include "platform/result.h"

namespace lobemap::testing {

template <typename T>
std::string ReasonOf(const Result<T>& result) {
  return result ? std::string() : result.Why();
}

inline std::string ReasonOf(const Result<NecFile, NecFileFault>& file) {
  return file ? std::string() : file.Why().Text;
}

}  // namespace lobemap::testing
