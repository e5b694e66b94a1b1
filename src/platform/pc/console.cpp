#include "platform/pc/console.h"

#include <sys/signalfd.h>
#include <unistd.h>

#include <csignal>

namespace lobemap {

bool StandardErrorIsTerminal() { return ::isatty(2) == 1; }

struct InterruptCatcher::State {
  sigset_t Held;
  sigset_t Previous;
  int Fd = -1;
  bool Caught = false;
};

InterruptCatcher::InterruptCatcher() : state_(std::make_unique<State>()) {
  sigemptyset(&state_->Held);
  // A signal the parent set to be ignored (nohup, a background job of a
  // script) stays ignored: holding it would deliver it after all.
  for (int s : {SIGINT, SIGTERM, SIGHUP}) {
    struct sigaction current {};
    if (::sigaction(s, nullptr, &current) == 0 && current.sa_handler != SIG_IGN)
      sigaddset(&state_->Held, s);
  }
  if (::sigprocmask(SIG_BLOCK, &state_->Held, &state_->Previous) != 0) return;
  state_->Fd = ::signalfd(-1, &state_->Held, SFD_CLOEXEC | SFD_NONBLOCK);
  if (state_->Fd < 0) ::sigprocmask(SIG_SETMASK, &state_->Previous, nullptr);
}

InterruptCatcher::~InterruptCatcher() {
  if (state_->Fd < 0) return;
  ::close(state_->Fd);
  // A signal that came and was not taken acts now, as it would have.
  ::sigprocmask(SIG_SETMASK, &state_->Previous, nullptr);
}

int InterruptCatcher::Fd() const { return state_->Fd; }

bool InterruptCatcher::Caught() {
  if (state_->Fd < 0) return false;
  signalfd_siginfo info;
  while (::read(state_->Fd, &info, sizeof info) == static_cast<ssize_t>(sizeof info))
    state_->Caught = true;
  return state_->Caught;
}

}  // namespace lobemap
