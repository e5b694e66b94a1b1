// `lobemap render` of a one-cut file (Y3REAL.OUT, 35 KB) as a whole process,
// against render_probe (bench/probe/render_probe.cpp): the least any program
// that plots such a file must do in one process (read it, draw grid circles,
// spokes and a curve of 181 points into 640 x 480 pixels, encode a 4-bit
// palette PNG without row filters, write it through a temporary file,
// fsync, rename). Each run starts the probe and the program one after the
// other, so that a busy machine weighs on both alike. Goal: render within
// 1.5 times the probe.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>
#include <string>
#include <vector>

#include "support/e2e_session.h"

extern char** environ;

namespace {

double Now() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Runs `args`; its wall-clock and CPU seconds, or a negative wall time when
// it failed.
struct Cost {
  double Wall = 0, Cpu = 0;
};
Cost Run(std::vector<std::string> args) {
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  const double start = Now();
  pid_t pid = 0;
  int status = -1;
  rusage usage{};
  if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) == 0) {
    wait4(pid, &status, 0, &usage);
  }
  const auto seconds = [](const timeval& t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
  };
  const bool ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return {ok ? Now() - start : -1, seconds(usage.ru_utime) + seconds(usage.ru_stime)};
}

void BmRenderAgainstTheProbe(benchmark::State& state) {
  lobemap::testing::TempDirectory dir;
  const std::string input = std::string(LOBEMAP_SOURCE_DIR) + "/examples/Y3REAL.OUT";
  const std::string picture = dir.File("plot.png");
  Cost render, probe;
  for (auto _ : state) {
    const Cost p = Run({RENDER_PROBE_BINARY, input, picture});
    const Cost r = Run({LOBEMAP_BINARY, "render", "-o", picture, input});
    if (p.Wall < 0 || r.Wall < 0) {
      state.SkipWithError("the probe or render failed");
      return;
    }
    probe.Wall += p.Wall;
    probe.Cpu += p.Cpu;
    render.Wall += r.Wall;
    render.Cpu += r.Cpu;
  }
  const auto runs = static_cast<double>(state.iterations());
  state.counters["render_ms"] = 1000 * render.Wall / runs;
  state.counters["probe_ms"] = 1000 * probe.Wall / runs;
  state.counters["ratio"] = render.Wall / probe.Wall;
  state.counters["render_cpu_ms"] = 1000 * render.Cpu / runs;
  state.counters["probe_cpu_ms"] = 1000 * probe.Cpu / runs;
  state.SetLabel(render.Wall <= 1.5 * probe.Wall ? "within 1.5x the probe"
                                                 : "MORE than 1.5x the probe");
}
BENCHMARK(BmRenderAgainstTheProbe)->Iterations(200)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
