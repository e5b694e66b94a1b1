// The F7 frequency list against `cat` of the same file, at 1, 34 and 400 MB
// (the nec2c sweeps of support/nec2c_sweeps.h): the time from picking the
// file in the file list to its list of frequencies shown. The program runs
// headless from two key scripts in a directory that holds the sweep alone:
// one picks the file and dumps the list of frequencies, the other dumps the
// file list before the file is picked; the list's time is the difference.
// Each run starts `cat FILE` and both scripts one after the other, so that a
// busy machine weighs on all alike.
// Goal: within 5 times `cat`, in under 30 MB of memory.
#include <benchmark/benchmark.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/nec2c_sweeps.h"
#include "support/timed_process.h"

namespace {

using lobemap::bench::Sweeps;
using lobemap::bench::TheSweeps;
using lobemap::bench::Timed;
using lobemap::bench::Usage;

constexpr const char* kOpenList = "key F7\nkey Enter\nscreen text shown.txt\n";
constexpr const char* kFileList = "key F7\nscreen text shown.txt\n";

void WriteFile(const std::string& path, const std::string& text) { std::ofstream(path) << text; }

std::string ReadFile(const std::string& path) {
  std::ostringstream text;
  text << std::ifstream(path).rdbuf();
  return text.str();
}

// state.range(0): frequencies of the sweep.
void BmFrequencyList(benchmark::State& state) {
  Sweeps& sweeps = TheSweeps();
  const int frequencies = static_cast<int>(state.range(0));
  const std::string file = sweeps.File(frequencies);
  if (file.empty()) {
    state.SkipWithError("nec2c did not run");
    return;
  }
  // The file list must hold this sweep alone: a directory of its own, with
  // the printout linked in rather than copied.
  const std::string dir = sweeps.Scratch("list" + std::to_string(frequencies));
  const std::string name = "SWEEP.OUT";
  mkdir(dir.c_str(), 0700);
  unlink((dir + "/" + name).c_str());
  if (link(file.c_str(), (dir + "/" + name).c_str()) != 0) {
    state.SkipWithError("cannot link the sweep");
    return;
  }
  const std::string open_script = dir + "/open.play", pick_script = dir + "/pick.play";
  WriteFile(open_script, kOpenList);
  WriteFile(pick_script, kFileList);
  const std::string output = sweeps.Scratch("output.txt"), shown = dir + "/shown.txt";

  bool ok = true;
  // Each screen is checked once: the file list, then the frequencies.
  Timed({LOBEMAP_BINARY, "--play", pick_script}, output, ok, nullptr, dir);
  const bool file_list = ReadFile(shown).find(name) != std::string::npos;
  Timed({LOBEMAP_BINARY, "--play", open_script}, output, ok, nullptr, dir);
  const bool frequency_list = ReadFile(shown).find(" MHz ") != std::string::npos;
  if (!ok || !file_list || !frequency_list) {
    state.SkipWithError("the scripts did not show the file list and the frequencies");
    return;
  }

  double open = 0, pick = 0, cat = 0, open_cpu = 0, pick_cpu = 0, cat_cpu = 0;
  long max_rss_kb = 0;
  for (auto _ : state) {
    Usage used;
    cat += Timed({"cat", file}, "/dev/null", ok, &used);
    cat_cpu += used.CpuSeconds;
    pick += Timed({LOBEMAP_BINARY, "--play", pick_script}, output, ok, &used, dir);
    pick_cpu += used.CpuSeconds;
    open += Timed({LOBEMAP_BINARY, "--play", open_script}, output, ok, &used, dir);
    open_cpu += used.CpuSeconds;
    max_rss_kb = std::max(max_rss_kb, used.MaxRssKb);
  }
  if (!ok) state.SkipWithError("a command failed");
  struct stat info {};
  stat(file.c_str(), &info);
  const auto runs = static_cast<double>(state.iterations());
  const double list = open - pick;
  state.counters["MB"] = static_cast<double>(info.st_size) / 1e6;
  state.counters["list_ms"] = 1000 * list / runs;
  state.counters["cat_ms"] = 1000 * cat / runs;
  state.counters["ratio"] = list / cat;
  // CPU time, which a busy machine inflates less than the wall clock.
  state.counters["list_cpu_ms"] = 1000 * (open_cpu - pick_cpu) / runs;
  state.counters["cat_cpu_ms"] = 1000 * cat_cpu / runs;
  state.counters["max_rss_MB"] = static_cast<double>(max_rss_kb) / 1024;
  state.SetLabel(list <= 5 * cat ? "within 5x cat" : "MORE than 5x cat");
}

// 1 MB, 34 MB, 400 MB; a few seconds each, for a steadier average.
BENCHMARK(BmFrequencyList)
    ->Arg(6)
    ->Arg(201)
    ->Arg(2400)
    ->MinTime(4)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
