// Feeds arbitrary bytes to the plot data reader, into a slot chosen by the
// first byte, then writes what was read: neither may crash.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/run_time_error.h"
#include "necout/pattern_set.h"
#include "necout/plot_data_file.h"
#include "platform/os/byte_source.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const int slot = size > 0 ? 1 + data[0] % 5 : 1;
  lobemap::MemorySource source(std::string_view(reinterpret_cast<const char*>(data), size));
  lobemap::PatternSet set;
  set.MaxGain = -99;
  if (lobemap::ReadPlotDataFile(source, slot, set)) {
    lobemap::FinishOverlays(slot, set);
    try {
      lobemap::WritePlotDataFile(set);
    } catch (const lobemap::RunTimeError&) {
      // A frequency text beyond a double: the program-wide handler's case.
    }
  }
  return 0;
}
