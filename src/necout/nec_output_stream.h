#pragma once
// Reads a NEC-2 printout, classic or nec2c's layout (told apart by content),
// block by block: each frequency block is handed to the caller as soon as it
// is complete and then forgotten, so memory grows with one block's pattern,
// not with the file.
#include <cstddef>
#include <functional>

#include "necout/nec_output.h"
#include "platform/os/byte_source.h"
#include "platform/result.h"

namespace lobemap {

// Takes each complete block; returns false to stop the read there.
using SolutionHandler = std::function<bool(const NecOutputHeader&, const Solution&)>;

// How a read that met no fault ended.
struct NecReadEnd {
  std::size_t BlockCount = 0;  // blocks handed to the caller
  bool Stopped = false;        // the caller stopped the read
};

struct NecRead {
  // The layout and the structure as far as the read got, kept when it fails
  // too: a printout of a structure alone has no frequency block.
  NecOutputHeader Header;
  // Read to its end, or to where the caller stopped, without a fault; or why
  // the file cannot be used.
  Result<NecReadEnd> End;
};

// A pattern larger than this is refused rather than kept in memory.
inline constexpr std::size_t kMaxPatternPoints = 262144;
// Segments, patches and currents beyond this are not kept.
inline constexpr std::size_t kMaxSegments = 65536;

NecRead ReadNecSolutions(ByteSource& source, const SolutionHandler& handler);

}  // namespace lobemap
