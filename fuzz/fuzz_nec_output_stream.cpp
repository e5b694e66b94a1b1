// Feeds arbitrary bytes to the streaming NEC output reader: every block it
// hands over must be consistent, and it must never crash, hang or read out
// of bounds.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "necout/nec_output_stream.h"
#include "platform/os/byte_source.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  lobemap::MemorySource source(bytes);
  // The first byte says after how many blocks to stop.
  const std::size_t stop_after = size > 0 ? data[0] % 4 : 0;
  std::size_t seen = 0;
  lobemap::ReadNecSolutions(source,
                            [&](const lobemap::NecOutputHeader&, const lobemap::Solution& block) {
                              std::size_t rows = 0;
                              for (const lobemap::PatternTable& t : block.Tables) {
                                if (t.First != rows) std::abort();
                                rows += t.Count;
                              }
                              if (rows != block.Points.size()) std::abort();
                              return ++seen != stop_after;
                            });
  return 0;
}
