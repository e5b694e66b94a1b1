// CPU used while the program waits for a key in the window: the real SDL
// front end on a display (a private Xvfb when DISPLAY is unset), a Pc polling
// keyboard and mouse as the menu wait does, and no input for two seconds.
// Budget: under 1 % of one core.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/pc.h"
#include "platform/sdl/sdl_front_end.h"

namespace {

using lobemap::Pc;

// An Xvfb server on a free display number, for as long as the object lives.
class VirtualDisplay {
 public:
  VirtualDisplay() {
    if (std::getenv("DISPLAY") != nullptr) return;
    int fds[2];
    if (pipe(fds) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      close(fds[0]);
      const int null = open("/dev/null", O_WRONLY);
      if (null >= 0) dup2(null, STDERR_FILENO);
      const std::string fd = std::to_string(fds[1]);
      execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1024x768x24", "-nolisten",
             "tcp", static_cast<char*>(nullptr));
      _exit(127);
    }
    close(fds[1]);
    // Xvfb writes the display number it took once it accepts clients.
    std::string number;
    char c;
    while (pid_ > 0 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    close(fds[0]);
    if (!number.empty()) setenv("DISPLAY", (":" + number).c_str(), 1);
  }
  ~VirtualDisplay() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
  }
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;

 private:
  pid_t pid_ = -1;
};

double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void BM_IdleCpuAtTheMenu(benchmark::State& state) {
  VirtualDisplay display;
  std::string error;
  auto front = lobemap::SdlFrontEnd::Create(&error);
  if (!front) {
    state.SkipWithError(("no window: " + error).c_str());
    return;
  }
  Pc pc(*front, lobemap::Files(std::filesystem::current_path().string()));
  pc.SetScreenMode(0);
  pc.Text().Locate(12, 30);
  pc.Text().Print("Waiting for a key");
  pc.ShowMouse();
  // Start-up (mapping the window, first exposures) is not idling: let it pass.
  for (double start = front->Clock(); front->Clock() - start < 1.0;) pc.Idle();

  double percent = 0;
  for (auto _ : state) {
    const double cpu0 = CpuSeconds();
    const double wall0 = front->Clock();
    while (front->Clock() - wall0 < 2.0) {
      if (pc.ReadKey()) continue;
      pc.PollMouse();
      pc.Idle();
    }
    percent = 100.0 * (CpuSeconds() - cpu0) / (front->Clock() - wall0);
  }
  state.counters["cpu_percent"] = percent;
  state.SetLabel(percent < 1.0 ? "within the 1% budget" : "OVER the 1% budget");
}
BENCHMARK(BM_IdleCpuAtTheMenu)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
