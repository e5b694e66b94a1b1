/*
 * Starts a program with posix_spawnp, which looks it up on PATH. Its standard output goes to a
 * file, its errors go to /dev/null, and it can run in another directory. wait4 blocks until it
 * ends and also returns its CPU time and peak memory. Timed wraps Run in steady-clock wall time.
 */
#include "support/timed_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>

extern char** environ;

namespace lobemap::bench {

namespace {

double Now() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double Seconds(const timeval& t) {
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
}

}  // namespace

bool Run(std::vector<std::string> args, const std::string& output, Usage* used,
         const std::string& directory) {
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The open happens in the child and truncates the file, so each run leaves only its own output.
  posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  if (!directory.empty()) posix_spawn_file_actions_addchdir_np(&actions, directory.c_str());
  pid_t pid = 0;
  // If the spawn fails, wait4 is never called: status stays -1 and usage stays zeroed, so `used`
  // then gets zeros.
  int status = -1;
  rusage usage{};
  if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
    wait4(pid, &status, 0, &usage);
  }
  if (used != nullptr) {
    used->CpuSeconds = Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
    // ru_maxrss is in kilobytes on Linux.
    used->MaxRssKb = usage.ru_maxrss;
  }
  posix_spawn_file_actions_destroy(&actions);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

double Timed(const std::vector<std::string>& args, const std::string& output, bool& ok, Usage* used,
             const std::string& directory) {
  const double start = Now();
  // Run comes first so the process always runs. `ok` can only turn false, so one flag collects
  // failures over several timed runs.
  ok = Run(args, output, used, directory) && ok;
  return Now() - start;
}

}  // namespace lobemap::bench
