#include "platform/pc/console.h"

#include <signal.h>
#include <sys/signalfd.h>
#include <unistd.h>

namespace lobemap {

bool StandardErrorIsTerminal() { return ::isatty(2) == 1; }

struct InterruptCatcher::State {
  sigset_t held;
  sigset_t previous;
  int fd = -1;
  bool caught = false;
};

InterruptCatcher::InterruptCatcher() : state_(std::make_unique<State>()) {
  sigemptyset(&state_->held);
  // A signal the parent set to be ignored (nohup, a background job of a
  // script) stays ignored: holding it would deliver it after all.
  for (int s : {SIGINT, SIGTERM, SIGHUP}) {
    struct sigaction current {};
    if (::sigaction(s, nullptr, &current) == 0 && current.sa_handler != SIG_IGN)
      sigaddset(&state_->held, s);
  }
  if (::sigprocmask(SIG_BLOCK, &state_->held, &state_->previous) != 0) return;
  state_->fd = ::signalfd(-1, &state_->held, SFD_CLOEXEC | SFD_NONBLOCK);
  if (state_->fd < 0) ::sigprocmask(SIG_SETMASK, &state_->previous, nullptr);
}

InterruptCatcher::~InterruptCatcher() {
  if (state_->fd < 0) return;
  ::close(state_->fd);
  // A signal that came and was not taken acts now, as it would have.
  ::sigprocmask(SIG_SETMASK, &state_->previous, nullptr);
}

int InterruptCatcher::Fd() const { return state_->fd; }

bool InterruptCatcher::Caught() {
  if (state_->fd < 0) return false;
  signalfd_siginfo info;
  while (::read(state_->fd, &info, sizeof info) == static_cast<ssize_t>(sizeof info))
    state_->caught = true;
  return state_->caught;
}

}  // namespace lobemap
