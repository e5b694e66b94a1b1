#pragma once
// Remembers what must not outlive the program if a signal ends it: the
// temporary file a write has open, and the process group of a program it
// started (the NEC engine and whatever that starts). SIGINT, SIGTERM or SIGHUP
// then removes the file and ends the group before the process ends. One file
// and one group at a time: writes are never nested, nor engine runs.
#include <sys/types.h>

#include <csignal>
#include <string_view>

namespace lobemap {

// `name` (at most kMaxTempName characters) lives in the directory open as
// `directory_fd`. The signal handlers stand while a file or a group is
// registered, for each signal that is not ignored.
inline constexpr std::size_t kMaxTempName = 63;
void RegisterTempFile(int directory_fd, std::string_view name);
// The file is renamed or removed.
void UnregisterTempFile();

// The group `group` is ended (KILL) by those signals until it is unregistered.
void RegisterChildGroup(pid_t group);
void UnregisterChildGroup();

// The signals the handlers take, blocked in the calling thread while an
// object lives, so that registering goes with what is registered as one step.
class RegistrySignalsHeld {
 public:
  RegistrySignalsHeld();
  ~RegistrySignalsHeld();
  RegistrySignalsHeld(const RegistrySignalsHeld&) = delete;
  RegistrySignalsHeld& operator=(const RegistrySignalsHeld&) = delete;

 private:
  sigset_t previous_;
};

}  // namespace lobemap
