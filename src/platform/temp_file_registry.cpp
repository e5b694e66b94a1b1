#include "platform/temp_file_registry.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstring>

namespace lobemap {

namespace {

constexpr int kSignals[] = {SIGINT, SIGTERM};

struct Registry {
  volatile std::sig_atomic_t active = 0;
  int directory_fd = -1;
  char name[kMaxTempName + 1] = {};
  struct sigaction previous[2] = {};
  bool installed[2] = {};
};

// A signal handler can reach nothing but static storage: this is the
// program's one mutable static, and nothing outside this file sees it.
Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

extern "C" void RemoveTempFileAndResignal(int signal_number) {
  Registry& r = TheRegistry();
  if (r.active) {
    r.active = 0;
    ::unlinkat(r.directory_fd, r.name, 0);
  }
  // The previous disposition takes over; the signal, blocked while this
  // handler runs, reaches it as soon as the handler returns.
  for (int i = 0; i < 2; ++i) {
    if (kSignals[i] == signal_number && r.installed[i]) {
      ::sigaction(signal_number, &r.previous[i], nullptr);
      r.installed[i] = false;
    }
  }
  ::raise(signal_number);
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
  struct sigaction action = {};
  action.sa_handler = RemoveTempFileAndResignal;
  sigemptyset(&action.sa_mask);
  for (int signal_number : kSignals) sigaddset(&action.sa_mask, signal_number);
  for (int i = 0; i < 2; ++i) {
    if (r.installed[i]) continue;
    struct sigaction previous = {};
    if (::sigaction(kSignals[i], nullptr, &previous) != 0 || previous.sa_handler == SIG_IGN)
      continue;
    r.previous[i] = previous;
    r.installed[i] = ::sigaction(kSignals[i], &action, nullptr) == 0;
  }
}

void UnregisterTempFile() {
  Registry& r = TheRegistry();
  r.active = 0;
  std::atomic_signal_fence(std::memory_order_seq_cst);
  for (int i = 0; i < 2; ++i) {
    if (!r.installed[i]) continue;
    r.installed[i] = false;
    ::sigaction(kSignals[i], &r.previous[i], nullptr);
  }
}

}  // namespace lobemap
