/*
 * Keeps one temporary file name and one child process group in static storage for a handler on
 * SIGINT, SIGTERM and SIGHUP. The handler kills the group, unlinks the file, then re-raises the
 * signal under its previous disposition. Registering either a file or a group installs the
 * handler, and it is removed only once neither is registered. Fields the handler reads are written
 * while Active is cleared, with signal fences between the steps, so the handler never sees a
 * half-written name.
 */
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
  // Active and Group are the flags the handler tests. DirectoryFd and Name are used only while
  // Active is set.
  volatile std::sig_atomic_t Active = 0;
  volatile std::sig_atomic_t Group = 0;
  int DirectoryFd = -1;
  char Name[kMaxTempName + 1] = {};
  struct sigaction Previous[kSignalCount] = {};
  bool Installed[kSignalCount] = {};
};

// A signal handler can reach nothing but static storage: this is the
// program's one mutable static, and nothing outside this file sees it.
Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

void Uninstall(Registry& r) {
  for (int i = 0; i < kSignalCount; ++i) {
    if (!r.Installed[i]) continue;
    r.Installed[i] = false;
    ::sigaction(kSignals[i], &r.Previous[i], nullptr);
  }
}

extern "C" void CleanUpAndResignal(int signal_number) {
  Registry& r = TheRegistry();
  if (r.Group > 0) {
    ::kill(-static_cast<pid_t>(r.Group), SIGKILL);
    r.Group = 0;
  }
  if (r.Active) {
    r.Active = 0;
    ::unlinkat(r.DirectoryFd, r.Name, 0);
  }
  // The previous disposition takes over; the signal, blocked while this
  // handler runs, reaches it as soon as the handler returns.
  for (int i = 0; i < kSignalCount; ++i) {
    if (kSignals[i] == signal_number && r.Installed[i]) {
      ::sigaction(signal_number, &r.Previous[i], nullptr);
      r.Installed[i] = false;
    }
  }
  ::raise(signal_number);
}

void Install(Registry& r) {
  struct sigaction action = {};
  action.sa_handler = CleanUpAndResignal;
  sigemptyset(&action.sa_mask);
  // The handler runs with all three signals blocked, so a second signal cannot interrupt its
  // cleanup.
  for (int signal_number : kSignals) sigaddset(&action.sa_mask, signal_number);
  for (int i = 0; i < kSignalCount; ++i) {
    if (r.Installed[i]) continue;
    struct sigaction previous = {};
    // An ignored signal stays ignored, as the program's parent wanted.
    if (::sigaction(kSignals[i], nullptr, &previous) != 0 || previous.sa_handler == SIG_IGN)
      continue;
    r.Previous[i] = previous;
    r.Installed[i] = ::sigaction(kSignals[i], &action, nullptr) == 0;
  }
}

}  // namespace

void RegisterTempFile(int directory_fd, std::string_view name) {
  Registry& r = TheRegistry();
  r.Active = 0;
  std::atomic_signal_fence(std::memory_order_seq_cst);
  // The name is copied up to kMaxTempName bytes and terminated, since the handler passes it
  // straight to unlinkat.
  const std::size_t n = name.size() < kMaxTempName ? name.size() : kMaxTempName;
  std::memcpy(r.Name, name.data(), n);
  r.Name[n] = '\0';
  r.DirectoryFd = directory_fd;
  std::atomic_signal_fence(std::memory_order_seq_cst);
  r.Active = 1;
  Install(r);
}

void UnregisterTempFile() {
  Registry& r = TheRegistry();
  r.Active = 0;
  std::atomic_signal_fence(std::memory_order_seq_cst);
  // The handler stays installed while a child group is still registered. UnregisterChildGroup
  // likewise keeps it while a file is.
  if (r.Group == 0) Uninstall(r);
}

void RegisterChildGroup(pid_t group) {
  Registry& r = TheRegistry();
  r.Group = static_cast<std::sig_atomic_t>(group);
  std::atomic_signal_fence(std::memory_order_seq_cst);
  Install(r);
}

void UnregisterChildGroup() {
  Registry& r = TheRegistry();
  r.Group = 0;
  std::atomic_signal_fence(std::memory_order_seq_cst);
  if (!r.Active) Uninstall(r);
}

RegistrySignalsHeld::RegistrySignalsHeld() {
  sigset_t signals;
  sigemptyset(&signals);
  for (int signal_number : kSignals) sigaddset(&signals, signal_number);
  ::pthread_sigmask(SIG_BLOCK, &signals, &previous_);
}

RegistrySignalsHeld::~RegistrySignalsHeld() { ::pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }

}  // namespace lobemap
