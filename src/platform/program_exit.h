#pragma once
// The one exception that leaves the program: the farewell screen, the end of
// a key script, a closed window, and a command of the command line that
// refuses to run. It is deliberately no std::exception, so that no handler of
// faults can take it for one; main() turns it into the exit status (and the
// message, when there is one, into a "lobemap: " line on standard error).
#include <string>
#include <utility>

namespace lobemap {

struct ProgramExit {
  // Exit statuses of the command line besides 0.
  static constexpr int kFileStatus = 1;   // a file that cannot be read or written
  static constexpr int kUsageStatus = 2;  // words the command cannot take

  explicit ProgramExit(int exit_status = 0, std::string why = {})
      : Status(exit_status), Message(std::move(why)) {}

  int Status;
  std::string Message;  // what went wrong; empty for an ordinary end
};

}  // namespace lobemap
