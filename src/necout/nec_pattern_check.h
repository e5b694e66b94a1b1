#pragma once
// Whether what a NEC engine wrote can be plotted: it reads as NEC output and
// holds a radiation pattern.
#include "platform/byte_source.h"

namespace lobemap {

bool HoldsNecPattern(ByteSource& source);

}  // namespace lobemap
