#pragma once
// How the program's small value types read in a failed expectation (without
// these, GoogleTest prints them as raw bytes).
#include <ostream>

#include "platform/keys.h"
#include "platform/text_screen.h"

namespace lobemap {

inline void PrintTo(const Key& k, std::ostream* os) {
  *os << "Key{ch " << k.ch << ", scan " << k.scan << ", shift " << k.shift << "}";
}

inline void PrintTo(const Cell& c, std::ostream* os) {
  *os << "Cell{" << static_cast<int>(c.ch);
  if (c.ch >= 32 && c.ch < 127) *os << " '" << static_cast<char>(c.ch) << "'";
  *os << ", fore " << static_cast<int>(c.fore) << ", back " << static_cast<int>(c.back) << "}";
}

}  // namespace lobemap
