// Start-up to the first menu screen: the whole start-up sequence of the
// program on the emulated PC, up to the moment it first waits for a key.
#include <benchmark/benchmark.h>

#include "platform/os/files.h"
#include "platform/pc/front_end.h"
#include "platform/pc/pc.h"
#include "shell/main_loop.h"

namespace {

// Ends the program the first time it waits for input.
class FirstWaitFrontEnd final : public lobemap::FrontEnd {
 public:
  void Present(const lobemap::Pc&) override {}
  void WaitInput(lobemap::Pc&, double timeout) override {
    if (timeout > 0) throw lobemap::ProgramExit{0};
  }
  void Pause(lobemap::Pc&, double seconds) override { now_ += seconds; }
  double Clock() override { return now_; }
  std::int64_t WallTime() override { return 1700000000; }
  void Tone(double, double) override {}

 private:
  double now_ = 0;
};

void BmStartUpToMenuScreen(benchmark::State& state) {
  for (auto _ : state) {
    FirstWaitFrontEnd front_end;
    lobemap::Pc pc(front_end, lobemap::Files(lobemap::ProcessDirectory()));
    benchmark::DoNotOptimize(lobemap::Main(pc, lobemap::Configuration{}));
  }
}
BENCHMARK(BmStartUpToMenuScreen)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
