#pragma once
// Standard error sent to /dev/null for as long as the object lives. The
// sound libraries under SDL print their own complaints there when they look
// for a sound device on a machine without one; a missing device only means
// a silent speaker, so they are not the user's business.
#include <fcntl.h>
#include <unistd.h>

namespace lobemap {

class QuietStandardError {
 public:
  QuietStandardError() {
    const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (null < 0) return;
    saved_ = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    if (saved_ >= 0) dup2(null, STDERR_FILENO);
    close(null);
  }
  ~QuietStandardError() {
    if (saved_ < 0) return;
    dup2(saved_, STDERR_FILENO);
    close(saved_);
  }
  QuietStandardError(const QuietStandardError&) = delete;
  QuietStandardError& operator=(const QuietStandardError&) = delete;

 private:
  int saved_ = -1;
};

}  // namespace lobemap
