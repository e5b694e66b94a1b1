// `lobemap table` on a 25 MB nec2c sweep of 51 frequencies, as a whole
// process: budget 100 ms. The sweep is computed by nec2c when the benchmark
// starts (a 3 by 2.75 degree grid over ground, about 4000 directions a
// frequency); each run starts the program with its output going to a file.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/nec2c_run.h"

extern char** environ;

namespace {

constexpr const char* kSweepDeck =
    "CM dipole over ground, 51 frequencies, 3 by 2.75 degree grid above ground\n"
    "CE\n"
    "GW1,21,0.0,-5.0,10.0,0.0,5.0,10.0,.001,\n"
    "GE1\n"
    "GN0,0,0,0,13.0,.005,\n"
    "FR0,51,0,0,14.0,0.01,\n"
    "EX0,1,11,00,1.0,0.0,0.0,\n"
    "RP0,31,131,1000,0.0,0.0,3.0,2.75,\n"
    "EN\n";

// Runs the program with `args`, its output into `output`; its exit status.
int RunProgram(const std::vector<std::string>& args, const std::string& output) {
  std::vector<char*> argv;
  std::string program = LOBEMAP_BINARY;
  argv.push_back(program.data());
  std::vector<std::string> copies = args;
  for (std::string& a : copies) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  pid_t pid = 0;
  int status = -1;
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
    waitpid(pid, &status, 0);
  }
  posix_spawn_file_actions_destroy(&actions);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void TableOfA25MbSweep(benchmark::State& state) {
  lobemap::testing::TempDirectory dir;
  const std::string text = lobemap::testing::RunNec2c(dir, "SWEEP", kSweepDeck);
  if (text.empty()) {
    state.SkipWithError("nec2c did not run");
    return;
  }
  const std::string input = dir.File("SWEEP.nout");
  const std::string output = dir.File("table.txt");
  // The program's own CPU time, apart from the waiting a busy machine adds.
  rusage before{};
  getrusage(RUSAGE_CHILDREN, &before);
  for (auto _ : state) {
    if (RunProgram({"table", input}, output) != 0) state.SkipWithError("lobemap table failed");
  }
  rusage after{};
  getrusage(RUSAGE_CHILDREN, &after);
  const auto seconds = [](const timeval& t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
  };
  const double cpu = seconds(after.ru_utime) - seconds(before.ru_utime) + seconds(after.ru_stime) -
                     seconds(before.ru_stime);
  state.counters["process_cpu_ms"] = 1000 * cpu / static_cast<double>(state.iterations());
  // A header and one line a frequency.
  const std::string table = dir.Read("table.txt");
  if (std::count(table.begin(), table.end(), '\n') != 52) state.SkipWithError("not 51 lines");
  state.counters["MB"] = static_cast<double>(text.size()) / 1e6;
}

BENCHMARK(TableOfA25MbSweep)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
