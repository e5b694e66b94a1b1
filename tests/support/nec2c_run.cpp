/*
 * Starts nec2c as a child with posix_spawnp, which searches PATH. Its standard output and error
 * both go to NAME.log. The function waits for the child and, on success, reads back NAME.nout,
 * while the log text goes into the failure message when the run goes wrong.
 */
#include "support/nec2c_run.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

extern char** environ;

namespace lobemap::testing {

std::string RunNec2c(const TempDirectory& dir, const std::string& name, const std::string& deck) {
  dir.Write(name + ".NEC", deck);
  // Each option and its value are passed as one argument, as in "-i/tmp/x/NAME.NEC".
  const std::string in = "-i" + dir.File(name + ".NEC");
  const std::string out = "-o" + dir.File(name + ".nout");
  const std::string log = dir.File(name + ".log");
  std::vector<char*> argv = {const_cast<char*>("nec2c"), const_cast<char*>(in.c_str()),
                             const_cast<char*>(out.c_str()), nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Descriptor 1 is opened on the log first and then copied to 2, so both streams land in one file
  // in the order written.
  posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  pid_t pid = 0;
  const int spawned = posix_spawnp(&pid, "nec2c", &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  int status = -1;
  if (spawned == 0) waitpid(pid, &status, 0);
  // Success needs a successful spawn, a normal exit and exit status 0. Death by a signal counts as
  // a failure.
  const bool ran = spawned == 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  EXPECT_TRUE(ran) << "nec2c on " << name << ": " << dir.Read(name + ".log");
  return ran ? dir.Read(name + ".nout") : std::string();
}

}  // namespace lobemap::testing
