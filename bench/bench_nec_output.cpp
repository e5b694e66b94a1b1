// Reading a 35 KB NEC output file: budget 0.2 ms. The file is loaded into
// memory first so that only the reader is timed.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>

#include "necout/nec_file.h"
#include "necout/nec_pattern.h"
#include "necout/pattern_set.h"
#include "platform/os/byte_source.h"

namespace {

// Opened in binary mode so the string holds the fixture's bytes exactly as stored, line endings
// included.
std::string Load(const char* name) {
  std::ifstream in(std::string(LOBEMAP_SOURCE_DIR) + "/tests/fixtures/nec2/" + name,
                   std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

void ReadNecOutputFile(benchmark::State& state, const char* name) {
  const std::string text = Load(name);
  lobemap::PatternSet set;
  for (auto _ : state) {
    // The set lives outside the loop, so its overlay is reset and MaxGain put back to -99 before
    // each read; each iteration then starts from the same state rather than from the previous
    // one's results.
    set.ResetOverlay();
    set.MaxGain = -99;
    lobemap::MemorySource source(text);
    lobemap::NecPattern pattern;
    const auto file = lobemap::ReadNecFile(source, {});
    // A run counts as read only when ReadNecFile returned a file and PlotNecBlock, for total
    // polarization with no frequency given, returned an empty result.
    const bool ok = file && lobemap::PlotNecBlock(*file, lobemap::Polarization::kTotal,
                                                  std::nullopt, pattern, set)
                                .empty();
    if (!ok) state.SkipWithError("read failed");
    benchmark::DoNotOptimize(set);
  }
  // Bytes are iterations times the file size, so the report shows throughput: the 35 KB file at
  // the 0.2 ms budget is about 175 MB/s.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

BENCHMARK_CAPTURE(ReadNecOutputFile, Y3REAL_35KB, "Y3REAL.OUT")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ReadNecOutputFile, Y3REALLF_34KB, "Y3REALLF.OUT")->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
