// Reading every block of a 25 MB nec2c sweep: budget 60 ms, with memory that
// grows with one block's pattern. The sweep is computed by nec2c when the
// benchmark starts (150 frequencies of a 5-degree grid over ground) and read
// from memory, so only the reader is timed.
#include <benchmark/benchmark.h>

#include <string>

#include "necout/nec_output_stream.h"
#include "platform/os/byte_source.h"
#include "support/nec2c_run.h"

namespace {

constexpr const char* kSweepDeck =
    "CM dipole over ground, 150 frequencies, 5 degree grid above ground\n"
    "CE\n"
    "GW1,21,0.0,-5.0,10.0,0.0,5.0,10.0,.001,\n"
    "GE1\n"
    "GN0,0,0,0,13.0,.005,\n"
    "FR0,150,0,0,14.0,0.002,\n"
    "EX0,1,11,00,1.0,0.0,0.0,\n"
    "RP0,19,73,1000,0.0,0.0,5.0,5.0,\n"
    "EN\n";

void ReadEveryBlockOfASweep(benchmark::State& state) {
  lobemap::testing::TempDirectory dir;
  const std::string text = lobemap::testing::RunNec2c(dir, "SWEEP", kSweepDeck);
  if (text.empty()) {
    state.SkipWithError("nec2c did not run");
    return;
  }
  for (auto _ : state) {
    lobemap::MemorySource source(text);
    std::size_t points = 0;
    const auto result = lobemap::ReadNecSolutions(
        source, [&](const lobemap::NecOutputHeader&, const lobemap::Solution& block) {
          points += block.Points.size();
          return true;
        });
    if (!result.End || result.End->BlockCount != 150) state.SkipWithError("read failed");
    benchmark::DoNotOptimize(points);
  }
  state.counters["MB"] = static_cast<double>(text.size()) / 1e6;
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

BENCHMARK(ReadEveryBlockOfASweep)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
