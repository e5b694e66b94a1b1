// CPU used while the program waits for the user in the window: the real SDL
// front end on a display (a private Xvfb when DISPLAY is unset), no input.
// Budget: under 1 % of one core, at the menu and on a plot.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "platform/pc/pc.h"
#include "platform/sdl/sdl_front_end.h"
#include "shell/main_loop.h"
#include "support/virtual_display.h"
#include "toolkit/modal_loop.h"

namespace {

using lobemap::Pc;
using lobemap::SdlFrontEnd;

constexpr double kSettleSeconds = 1.0;  // start-up is not idling
constexpr double kMeasureSeconds = 2.0;

using lobemap::testing::VirtualDisplay;

double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  auto seconds = [](const timeval& t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
  };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double WallSeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void Report(benchmark::State& state, double percent) {
  state.counters["cpu_percent"] = percent;
  state.SetLabel(percent < 1.0 ? "within the 1% budget" : "OVER the 1% budget");
}

// The window on the virtual display; nullptr (the benchmark skipped) without one.
std::unique_ptr<SdlFrontEnd> OpenWindow(benchmark::State& state) {
  std::string error;
  auto front = SdlFrontEnd::Create(&error);
  if (!front) state.SkipWithError(("no window: " + error).c_str());
  return front;
}

// The whole program at its menu: a watcher thread measures while the main
// loop waits, then closes the window, which ends the program.
void BmIdleAtTheMenu(benchmark::State& state) {
  VirtualDisplay display;
  double percent = 0;
  for (auto _ : state) {
    auto front = OpenWindow(state);
    if (!front) return;
    Pc pc(*front, lobemap::Files(std::filesystem::current_path().string()));
    std::thread watcher([&percent] {
      std::this_thread::sleep_for(std::chrono::duration<double>(kSettleSeconds));
      const double cpu0 = CpuSeconds(), wall0 = WallSeconds();
      std::this_thread::sleep_for(std::chrono::duration<double>(kMeasureSeconds));
      percent = 100.0 * (CpuSeconds() - cpu0) / (WallSeconds() - wall0);
      SDL_Event quit{};
      quit.type = SDL_QUIT;
      SDL_PushEvent(&quit);
    });
    lobemap::Main(pc, lobemap::Configuration{});
    watcher.join();
  }
  Report(state, percent);
}
BENCHMARK(BmIdleAtTheMenu)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// A plot waiting for Esc or a click: the graphics screen shown, and the
// modal loop every wait of the program runs.
void BmIdleOnAPlot(benchmark::State& state) {
  VirtualDisplay display;
  auto front = OpenWindow(state);
  if (!front) return;
  Pc pc(*front, lobemap::Files(std::filesystem::current_path().string()));
  pc.SetScreenMode(12);
  pc.Graphics().Circle(320, 240, 200, 14);
  pc.Graphics().StyledLine(120, 240, 520, 240, 11, 0xAAAA);
  // An idle wait wakes for nothing but input: a key from another thread ends it.
  auto wait = [&pc](double seconds) {
    std::thread key([seconds] {
      std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
      SDL_Event escape{};
      escape.type = SDL_KEYDOWN;
      escape.key.keysym.sym = SDLK_ESCAPE;
      escape.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
      SDL_PushEvent(&escape);
    });
    lobemap::RunModal(pc, [](const lobemap::UserInput& in) -> std::optional<bool> {
      if (in.What == lobemap::UserInput::Kind::kKey) return true;
      return std::nullopt;
    });
    key.join();
  };
  wait(kSettleSeconds);
  double percent = 0;
  for (auto _ : state) {
    const double cpu0 = CpuSeconds(), wall0 = WallSeconds();
    wait(kMeasureSeconds);
    percent = 100.0 * (CpuSeconds() - cpu0) / (WallSeconds() - wall0);
  }
  Report(state, percent);
}
BENCHMARK(BmIdleOnAPlot)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
