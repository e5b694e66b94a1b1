// The printout reader as a whole process against `cat` of the same file, at
// 1, 34 and 400 MB: nec2c sweeps of a dipole over ground with a 5 degree
// hemisphere (19 x 73 directions) at 6, 201 and 2400 frequencies, computed
// in a temporary directory when the benchmark starts (the 400 MB one takes
// nec2c about a minute) and removed at the end. Each run starts `cat FILE`
// and `lobemap table FILE` (also `info` and `render --sweep`) one after the
// other, output to a file, so that a busy machine weighs on both alike.
// Goal: every command within 5 times `cat`, in under 30 MB of memory.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <string>
#include <vector>

#include "support/e2e_session.h"

extern char** environ;

namespace {

using lobemap::testing::TempDirectory;

std::string Deck(int frequencies) {
  return "CM dipole over ground, a sweep of " + std::to_string(frequencies) +
         " frequencies, 5 degree hemisphere\n"
         "CE\n"
         "GW1,21,0.0,-5.0,10.0,0.0,5.0,10.0,.001,\n"
         "GE1\n"
         "GN0,0,0,0,13.0,.005,\n"
         "FR0," +
         std::to_string(frequencies) + ",0,0,14.0," + std::to_string(1.0 / frequencies) +
         ",\n"
         "EX0,1,11,00,1.0,0.0,0.0,\n"
         "RP0,19,73,1000,0.0,0.0,5.0,5.0,\n"
         "EN\n";
}

// What a finished process used.
struct Usage {
  double CpuSeconds = 0;
  long MaxRssKb = 0;
};

// Runs `argv` (looked up on PATH), its output into `output`; whether it
// exited with status 0. `used`, when given, gets what it used.
bool Run(std::vector<std::string> args, const std::string& output, Usage* used = nullptr) {
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  int status = -1;
  rusage usage{};
  if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
    wait4(pid, &status, 0, &usage);
  }
  if (used != nullptr) {
    const auto seconds = [](const timeval& t) {
      return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
    };
    used->CpuSeconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
    used->MaxRssKb = usage.ru_maxrss;
  }
  posix_spawn_file_actions_destroy(&actions);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The sweeps, made once for every benchmark of the program.
class Sweeps {
 public:
  // The printout of `frequencies`; empty when nec2c could not make it.
  std::string File(int frequencies) {
    auto it = files_.find(frequencies);
    if (it != files_.end()) return it->second;
    const std::string name = "SWEEP" + std::to_string(frequencies);
    dir_.Write(name + ".NEC", Deck(frequencies));
    const std::string out = dir_.File(name + ".OUT");
    if (!Run({"nec2c", "-i" + dir_.File(name + ".NEC"), "-o" + out}, dir_.File("nec2c.log"))) {
      return files_[frequencies] = "";
    }
    return files_[frequencies] = out;
  }
  std::string Scratch(const std::string& name) const { return dir_.File(name); }

 private:
  TempDirectory dir_;
  std::map<int, std::string> files_;
};

Sweeps& TheSweeps() {
  static Sweeps sweeps;
  return sweeps;
}

double Now() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double Timed(const std::vector<std::string>& args, const std::string& output, bool& ok,
             Usage* used = nullptr) {
  const double start = Now();
  ok = Run(args, output, used) && ok;
  return Now() - start;
}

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
