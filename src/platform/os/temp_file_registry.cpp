#include "platform/os/temp_file_registry.h"

#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstring>

namespace lobemap {

namespace {

constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};
constexpr int kSignalCount = 3;

struct Registry {
  volatile std::sig_atomic_t active = 0;
  volatile std::sig_atomic_t group = 0;
  int directory_fd = -1;
  char name[kMaxTempName + 1] = {};
  struct sigaction previous[kSignalCount] = {};
  bool installed[kSignalCount] = {};
};

// A signal handler can reach nothing but static storage: this is the
// program's one mutable static, and nothing outside this file sees it.
Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

void Uninstall(Registry& r) {
  for (int i = 0; i < kSignalCount; ++i) {
    if (!r.installed[i]) continue;
    r.installed[i] = false;
    ::sigaction(kSignals[i], &r.previous[i], nullptr);
  }
}

extern "C" void CleanUpAndResignal(int signal_number) {
  Registry& r = TheRegistry();
  if (r.group > 0) {
    ::kill(-static_cast<pid_t>(r.group), SIGKILL);
    r.group = 0;
  }
  if (r.active) {
    r.active = 0;
    ::unlinkat(r.directory_fd, r.name, 0);
  }
  // The previous disposition takes over; the signal, blocked while this
  // handler runs, reaches it as soon as the handler returns.
  for (int i = 0; i < kSignalCount; ++i) {
    if (kSignals[i] == signal_number && r.installed[i]) {
      ::sigaction(signal_number, &r.previous[i], nullptr);
      r.installed[i] = false;
    }
  }
  ::raise(signal_number);
}

void Install(Registry& r) {
  struct sigaction action = {};
  action.sa_handler = CleanUpAndResignal;
  sigemptyset(&action.sa_mask);
  for (int signal_number : kSignals) sigaddset(&action.sa_mask, signal_number);
  for (int i = 0; i < kSignalCount; ++i) {
    if (r.installed[i]) continue;
    struct sigaction previous = {};
    // An ignored signal stays ignored, as the program's parent wanted.
    if (::sigaction(kSignals[i], nullptr, &previous) != 0 || previous.sa_handler == SIG_IGN)
      continue;
    r.previous[i] = previous;
    r.installed[i] = ::sigaction(kSignals[i], &action, nullptr) == 0;
  }
}

}  // namespace

void RegisterTempFile(int directory_fd, std::string_view name) {
  Registry& r = TheRegistry();
  r.active = 0;
  std::atomic_signal_fence(std::memory_order_seq_cst);
  const std::size_t n = name.size() < kMaxTempName ? name.size() : kMaxTempName;
  std::memcpy(r.name, name.data(), n);
  r.name[n] = '\0';
  r.directory_fd = directory_fd;
  std::atomic_signal_fence(std::memory_order_seq_cst);
  r.active = 1;
  Install(r);
}

void UnregisterTempFile() {
  Registry& r = TheRegistry();
  r.active = 0;
  std::atomic_signal_fence(std::memory_order_seq_cst);
  if (r.group == 0) Uninstall(r);
}

void RegisterChildGroup(pid_t group) {
  Registry& r = TheRegistry();
  r.group = static_cast<std::sig_atomic_t>(group);
  std::atomic_signal_fence(std::memory_order_seq_cst);
  Install(r);
}

void UnregisterChildGroup() {
  Registry& r = TheRegistry();
  r.group = 0;
  std::atomic_signal_fence(std::memory_order_seq_cst);
  if (!r.active) Uninstall(r);
}

RegistrySignalsHeld::RegistrySignalsHeld() {
  sigset_t signals;
  sigemptyset(&signals);
  for (int signal_number : kSignals) sigaddset(&signals, signal_number);
  ::pthread_sigmask(SIG_BLOCK, &signals, &previous_);
}

RegistrySignalsHeld::~RegistrySignalsHeld() { ::pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }

}  // namespace lobemap
