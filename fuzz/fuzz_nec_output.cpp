// Feeds arbitrary bytes to the NEC output reader: it must fail or succeed,
// never crash, hang or read out of bounds.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "necout/nec_output_reader.h"
#include "necout/pattern_set.h"
#include "platform/byte_source.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  // The first byte picks the polarization, so every gain column is exercised.
  const char polarization = size > 0 ? "CHV"[data[0] % 3] : 'C';
  lobemap::MemorySource source(bytes);
  lobemap::PatternSet set;
  set.MaxGain = -99;
  lobemap::ReadNecOutput(source, polarization, set);
  return 0;
}
