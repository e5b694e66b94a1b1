// Feeds arbitrary bytes through the NEC output file to the pattern set, as
// the program plots it: it must fail or succeed, never crash, hang or read
// out of bounds.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/run_time_error.h"
#include "necout/nec_file.h"
#include "necout/nec_pattern.h"
#include "necout/pattern_set.h"
#include "platform/os/byte_source.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  // The first byte picks the polarization, so every gain column is exercised.
  constexpr lobemap::Polarization kColumns[] = {lobemap::Polarization::kTotal,
                                                lobemap::Polarization::kHorizontal,
                                                lobemap::Polarization::kVertical};
  const lobemap::Polarization polarization = size > 0 ? kColumns[data[0] % 3] : kColumns[0];
  lobemap::MemorySource source(bytes);
  lobemap::PatternSet set;
  set.MaxGain = -99;
  lobemap::NecPattern pattern;
  try {
    const auto file = lobemap::ReadNecFile(source, {});
    if (file && lobemap::PlotNecBlock(*file, polarization, std::nullopt, pattern, set).empty()) {
      // The other cut, where there is one, must fill the set as well.
      lobemap::ShowCut(pattern, lobemap::Plane::kE, set);
      lobemap::ShowCut(pattern, lobemap::Plane::kH, set);
    }
  } catch (const lobemap::RunTimeError&) {
    // The program's own failure (a frequency of 0, a number out of range).
  }
  return 0;
}
