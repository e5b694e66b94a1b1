// The printout reader as a whole process against `cat` of the same file, at
// 1, 34 and 400 MB (the nec2c sweeps of support/nec2c_sweeps.h, 6, 201 and
// 2400 frequencies). Each run starts `cat FILE` and `lobemap table FILE`
// (also `info` and `render --sweep`) one after the other, output to a file,
// so that a busy machine weighs on both alike.
// Goal: every command within 5 times `cat`, in under 30 MB of memory.
#include <benchmark/benchmark.h>
#include <sys/stat.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/nec2c_sweeps.h"
#include "support/timed_process.h"

namespace {

using lobemap::bench::Sweeps;
using lobemap::bench::TheSweeps;
using lobemap::bench::Timed;
using lobemap::bench::Usage;

// state.range(0): frequencies of the sweep; the command's words follow the file.
void ReaderAgainstCat(benchmark::State& state, std::vector<std::string> command) {
  Sweeps& sweeps = TheSweeps();
  const std::string file = sweeps.File(static_cast<int>(state.range(0)));
  if (file.empty()) {
    state.SkipWithError("nec2c did not run");
    return;
  }
  for (std::string& word : command) {
    if (word == "OUT.png") word = sweeps.Scratch("sweep.png");
  }
  std::vector<std::string> program = {LOBEMAP_BINARY};
  program.insert(program.end(), command.begin(), command.end());
  program.push_back(file);
  const std::string output = sweeps.Scratch("output.txt");
  double lobemap = 0, cat = 0, lobemap_cpu = 0, cat_cpu = 0;
  long max_rss_kb = 0;
  bool ok = true;
  // Both read the file from the page cache, not the disk.
  Timed({"cat", file}, output, ok);
  for (auto _ : state) {
    // cat's copy goes nowhere: writing it out would be a cost of its own.
    Usage used;
    cat += Timed({"cat", file}, "/dev/null", ok, &used);
    cat_cpu += used.CpuSeconds;
    lobemap += Timed(program, output, ok, &used);
    lobemap_cpu += used.CpuSeconds;
    max_rss_kb = std::max(max_rss_kb, used.MaxRssKb);
  }
  if (!ok) state.SkipWithError("a command failed");
  struct stat info {};
  stat(file.c_str(), &info);
  const auto runs = static_cast<double>(state.iterations());
  state.counters["MB"] = static_cast<double>(info.st_size) / 1e6;
  state.counters["lobemap_ms"] = 1000 * lobemap / runs;
  state.counters["cat_ms"] = 1000 * cat / runs;
  state.counters["ratio"] = lobemap / cat;
  // CPU time, which a busy machine inflates less than the wall clock.
  state.counters["lobemap_cpu_ms"] = 1000 * lobemap_cpu / runs;
  state.counters["cat_cpu_ms"] = 1000 * cat_cpu / runs;
  state.counters["max_rss_MB"] = static_cast<double>(max_rss_kb) / 1024;
  state.SetLabel(lobemap <= 5 * cat ? "within 5x cat" : "MORE than 5x cat");
}

void BmTable(benchmark::State& state) { ReaderAgainstCat(state, {"table"}); }
void BmInfo(benchmark::State& state) { ReaderAgainstCat(state, {"info"}); }
void BmRenderSweep(benchmark::State& state) {
  ReaderAgainstCat(state, {"render", "--sweep", "-o", "OUT.png"});
}

// 1 MB, 34 MB, 400 MB; a few seconds each, for a steadier average.
void Sizes(benchmark::internal::Benchmark* b) {
  b->Arg(6)->Arg(201)->Arg(2400)->MinTime(4)->Unit(benchmark::kMillisecond)->UseRealTime();
}
BENCHMARK(BmTable)->Apply(Sizes);
BENCHMARK(BmInfo)->Apply(Sizes);
BENCHMARK(BmRenderSweep)->Apply(Sizes);

}  // namespace

BENCHMARK_MAIN();
