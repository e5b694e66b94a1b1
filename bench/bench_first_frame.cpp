// The window's first frame against a bare SDL2 window of the same size, on
// a private Xvfb (or the display there is): from SDL's start to the first
// picture presented, the window closed and SDL shut down after each. The
// program's window shows the menu screen's first text; the bare one a
// 640 x 400 texture. Goal: the program within 15 % of the bare window.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/pc/pc.h"
#include "platform/sdl/quiet_standard_error.h"
#include "platform/sdl/sdl_front_end.h"
#include "support/virtual_display.h"

namespace {

using lobemap::testing::VirtualDisplay;

double Now() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The program: its window front end opened and the first screen presented.
double ProgramFirstFrame(bool& ok) {
  const double start = Now();
  std::string error;
  auto front = lobemap::SdlFrontEnd::Create(&error);
  if (!front) {
    ok = false;
    return 0;
  }
  lobemap::Pc pc(*front, lobemap::Files(std::filesystem::temp_directory_path().string()));
  pc.Text().Locate(1, 3);
  pc.Text().Print("Files  Polarization  Plot  Plane  Monitor  Help");
  front->Present(pc);
  const double seconds = Now() - start;
  front.reset();
  return seconds;
}

// A bare SDL2 window of the size the front end picks (4:3, at most 90 % of
// the desktop), one streaming texture, one frame; `with_sound` opens an
// audio device first, as the window front end did before its first frame.
double BareFirstFrame(bool with_sound, bool& ok) {
  const double start = Now();
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    ok = false;
    return 0;
  }
  // The sound libraries' complaints about a machine without sound stay unseen.
  const lobemap::QuietStandardError quiet;
  if (with_sound && SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    SDL_AudioSpec want{};
    want.freq = 44100;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 1024;
    const SDL_AudioDeviceID audio = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (audio != 0) SDL_CloseAudioDevice(audio);
  }
  int width = 960, height = 720;
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0) {
    while (width > 640 && (width > usable.w * 9 / 10 || height > usable.h * 9 / 10)) {
      width -= 64;
      height -= 48;
    }
  }
  SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        width, height, SDL_WINDOW_RESIZABLE);
  SDL_Renderer* renderer =
      window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
  if (window && !renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) {
    ok = false;
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
  }
  SDL_Texture* texture =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, 640, 400);
  std::vector<Uint32> pixels(640 * 400, 0x0000AA);
  SDL_UpdateTexture(texture, nullptr, pixels.data(), 640 * 4);
  SDL_RenderClear(renderer);
  SDL_RenderCopy(renderer, texture, nullptr, nullptr);
  SDL_RenderPresent(renderer);
  const double seconds = Now() - start;
  SDL_DestroyTexture(texture);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return seconds;
}

// Both in turn, so that a busy machine weighs on both alike.
void BmFirstFrameAgainstABareWindow(benchmark::State& state) {
  VirtualDisplay display;
  double program = 0, bare = 0, with_sound = 0;
  for (auto _ : state) {
    bool ok = true;
    bare += BareFirstFrame(false, ok);
    program += ProgramFirstFrame(ok);
    with_sound += BareFirstFrame(true, ok);
    if (!ok) {
      state.SkipWithError("no window could be opened");
      return;
    }
  }
  const auto runs = static_cast<double>(state.iterations());
  state.counters["program_ms"] = 1000 * program / runs;
  state.counters["bare_ms"] = 1000 * bare / runs;
  state.counters["ratio"] = program / bare;
  // What opening sound before the first frame cost (the front end did so before).
  state.counters["bare_with_sound_ms"] = 1000 * with_sound / runs;
  state.SetLabel(program <= 1.15 * bare ? "within 15 % of the bare window"
                                        : "MORE than 15 % above the bare window");
}
BENCHMARK(BmFirstFrameAgainstABareWindow)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
