#include "platform/os/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <csignal>
#include <thread>

#include "platform/os/configuration.h"
#include "platform/os/temp_file_registry.h"

namespace lobemap {

namespace {
constexpr std::size_t kKeptOutput = 64 * 1024;
// Reaping is checked this often while output may still be pending.
constexpr double kReapInterval = 0.05;
constexpr double kLongestPoll = 3600;  // seconds, so that the milliseconds fit an int
constexpr double kTerminateGrace = 1.0;

double Now() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

StartStatus StatusOfErrno(int err) {
  switch (err) {
    case ENOENT:
    case ENOTDIR:
      return StartStatus::kNotFound;
    case EACCES:
    case ENOEXEC:
    case EPERM:
      return StartStatus::kNotExecutable;
    default:
      return StartStatus::kFailed;
  }
}

// The spawn attributes and file actions, released however Start ends.
struct SpawnSetup {
  posix_spawn_file_actions_t Actions;
  posix_spawnattr_t Attributes;
  SpawnSetup() {
    posix_spawn_file_actions_init(&Actions);
    posix_spawnattr_init(&Attributes);
  }
  ~SpawnSetup() {
    posix_spawn_file_actions_destroy(&Actions);
    posix_spawnattr_destroy(&Attributes);
  }
  SpawnSetup(const SpawnSetup&) = delete;
  SpawnSetup& operator=(const SpawnSetup&) = delete;
};
}  // namespace

std::unique_ptr<ChildProcess> ChildProcess::Start(const std::vector<std::string>& argv,
                                                  const std::string& directory,
                                                  StartStatus* status) {
  *status = StartStatus::kFailed;
  if (argv.empty() || argv[0].empty()) {
    *status = StartStatus::kNotFound;
    return nullptr;
  }
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) return nullptr;
  SpawnSetup setup;
  posix_spawn_file_actions_addchdir_np(&setup.Actions, directory.c_str());
  posix_spawn_file_actions_addopen(&setup.Actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&setup.Actions, fds[1], 1);
  posix_spawn_file_actions_adddup2(&setup.Actions, fds[1], 2);
  // Its own process group, so that stopping it stops whatever it started;
  // signals as a freshly started program has them.
  sigset_t none, defaults;
  sigemptyset(&none);
  sigemptyset(&defaults);
  for (int s : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE, SIGCHLD}) sigaddset(&defaults, s);
  posix_spawnattr_setpgroup(&setup.Attributes, 0);
  posix_spawnattr_setsigmask(&setup.Attributes, &none);
  posix_spawnattr_setsigdefault(&setup.Attributes, &defaults);
  posix_spawnattr_setflags(
      &setup.Attributes,
      static_cast<short>(POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF));
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid = 0;
  int err = 0;
  {
    // A signal that ends the program ends the child's group too, from the
    // moment it exists.
    const RegistrySignalsHeld held;
    err = ::posix_spawnp(&pid, args[0], &setup.Actions, &setup.Attributes, args.data(),
                         InheritedEnvironment());
    if (err == 0) RegisterChildGroup(pid);
  }
  ::close(fds[1]);
  if (err != 0) {
    ::close(fds[0]);
    *status = StatusOfErrno(err);
    return nullptr;
  }
  ::fcntl(fds[0], F_SETFL, ::fcntl(fds[0], F_GETFL) | O_NONBLOCK);
  *status = StartStatus::kStarted;
  const int pid_fd = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
  return std::unique_ptr<ChildProcess>(new ChildProcess(pid, fds[0], pid_fd));
}

ChildProcess::~ChildProcess() {
  Terminate();
  if (output_fd_ >= 0) ::close(output_fd_);
  if (pid_fd_ >= 0) ::close(pid_fd_);
}

void ChildProcess::Drain() {
  if (output_fd_ < 0) return;
  char buffer[4096];
  for (;;) {
    const ssize_t n = ::read(output_fd_, buffer, sizeof buffer);
    if (n > 0) {
      output_.append(buffer, static_cast<std::size_t>(n));
      if (output_.size() > kKeptOutput) output_.erase(0, output_.size() - kKeptOutput);
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n == 0) {
      ::close(output_fd_);
      output_fd_ = -1;
    }
    return;  // EAGAIN: nothing more for now
  }
}

bool ChildProcess::Reap(bool block) {
  if (ended_) return true;
  // Seen to end but not yet reaped, the leader keeps the group's id ours:
  // whatever it started and left running is ended with it.
  siginfo_t info{};
  int seen;
  do {
    info.si_pid = 0;
    seen =
        ::waitid(P_PID, static_cast<id_t>(pid_), &info, WEXITED | WNOWAIT | (block ? 0 : WNOHANG));
  } while (seen < 0 && errno == EINTR);
  if (seen == 0 && info.si_pid == 0) return false;
  if (seen == 0) ::kill(-pid_, SIGKILL);
  UnregisterChildGroup();
  int raw = 0;
  pid_t got;
  do {
    got = ::waitpid(pid_, &raw, 0);
  } while (got < 0 && errno == EINTR);
  ended_ = true;
  if (got < 0) {
    status_ = -SIGKILL;  // already reaped elsewhere: nothing more can be learnt
  } else if (WIFEXITED(raw)) {
    status_ = WEXITSTATUS(raw);
  } else {
    status_ = WIFSIGNALED(raw) ? -WTERMSIG(raw) : -SIGKILL;
  }
  Drain();
  return true;
}

bool ChildProcess::Ended() {
  Drain();
  return Reap(false);
}

bool ChildProcess::WaitEnd(double seconds, int interrupt_fd) {
  const double end = Now() + std::max(seconds, 0.0);
  for (;;) {
    if (Ended()) return true;
    const double left = end - Now();
    if (left <= 0) return false;
    pollfd fds[3];
    nfds_t count = 0;
    if (output_fd_ >= 0) fds[count++] = {output_fd_, POLLIN, 0};
    if (pid_fd_ >= 0) fds[count++] = {pid_fd_, POLLIN, 0};
    if (interrupt_fd >= 0) fds[count++] = {interrupt_fd, POLLIN, 0};
    // With a pid fd the end wakes the poll itself; without one, look again now and then.
    const double step = pid_fd_ >= 0 ? std::min(left, kLongestPoll) : std::min(left, kReapInterval);
    const int ms = static_cast<int>(std::ceil(step * 1000.0));
    const int ready = ::poll(fds, count, ms);
    if (ready > 0 && interrupt_fd >= 0 && (fds[count - 1].revents & POLLIN)) return Ended();
  }
}

void ChildProcess::Terminate() {
  if (ended_) return;
  ::kill(-pid_, SIGTERM);
  const double end = Now() + kTerminateGrace;
  siginfo_t info{};
  // Wait for the leader to end without reaping it, so that its group id cannot
  // be taken by another process before the rest of the group is killed.
  for (;;) {
    info.si_pid = 0;
    const int r = ::waitid(P_PID, static_cast<id_t>(pid_), &info, WEXITED | WNOHANG | WNOWAIT);
    if ((r == 0 && info.si_pid != 0) || (r < 0 && errno != EINTR) || Now() >= end) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ::kill(-pid_, SIGKILL);
  Reap(true);
}

}  // namespace lobemap
