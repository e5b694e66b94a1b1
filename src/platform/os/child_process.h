#pragma once
// A program started directly with an argument vector (never through a shell),
// in a process group of its own, its input empty and its standard output and
// error captured together.
#include <memory>
#include <string>
#include <vector>

#include "platform/pc/outside_work.h"

namespace lobemap {

enum class StartStatus { kStarted, kNotFound, kNotExecutable, kFailed };

class ChildProcess final : public OutsideWork {
 public:
  // Starts argv[0] (looked up on PATH when it has no slash) in `directory`.
  // nullptr, with the reason in `status`, when it cannot be started.
  static std::unique_ptr<ChildProcess> Start(const std::vector<std::string>& argv,
                                             const std::string& directory, StartStatus* status);
  // A child still running is terminated.
  ~ChildProcess() override;
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // Whether it has ended, without waiting; takes in the output so far.
  bool Ended();
  // Waits up to `seconds` for the end; stops early when `interrupt_fd` (if
  // not -1) becomes readable. True once it has ended.
  bool WaitEnd(double seconds, int interrupt_fd = -1);
  bool WaitDone(double seconds, int interrupt_fd) override {
    return WaitEnd(seconds, interrupt_fd);
  }
  // Ends it and everything it started (TERM, a grace period, KILL) and reaps it.
  void Terminate();

  // After the end: the exit status 0..255, or minus the signal that killed it.
  int Status() const { return status_; }
  // The last 64 KB of what it printed.
  const std::string& Output() const { return output_; }

 private:
  ChildProcess(int pid, int output_fd, int pid_fd)
      : pid_(pid), output_fd_(output_fd), pid_fd_(pid_fd) {}
  void Drain();
  bool Reap(bool block);

  int pid_;
  int output_fd_;
  // Readable when the process ends, so a wait ends at once rather than at
  // the next look; -1 where the kernel cannot give one.
  int pid_fd_;
  bool ended_ = false;
  int status_ = 0;
  std::string output_;
};

}  // namespace lobemap
