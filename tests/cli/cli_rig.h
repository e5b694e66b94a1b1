#pragma once
// Runs commands of the command line in-process, in a fresh directory, the
// way the program's main() runs them.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "core/date_time.h"
#include "platform/os/files.h"
#include "platform/pc/pc.h"
#include "support/e2e_session.h"

namespace lobemap::testing {

struct CliRun {
  int status = -1;
  std::string out;
  std::string err;
};

class CliTest : public ::testing::Test {
 protected:
  CliRun Run(const std::vector<std::string>& args,
             const std::function<void(Files&)>& prepare = nullptr) {
    Files files(dir_.Path());
    if (prepare) prepare(files);
    std::ostringstream out, err;
    CliRun run;
    run.status =
        RunCommandLine(args, files, out, err, CalendarDateTime(CurrentLocalSeconds(epoch_)));
    run.out = out.str();
    run.err = err.str();
    return run;
  }

  void Copy(std::initializer_list<const char*> fixtures) {
    for (const char* f : fixtures) dir_.CopyFixture(f);
  }

  // Names of the files in the directory, sorted.
  std::vector<std::string> Listing() const {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir_.Path()))
      names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  TempDirectory dir_;
  // The moment every plot shows: 2023-11-14 22:13:20 UTC.
  std::optional<std::int64_t> epoch_ = 1700000000;
};

// A refused command: one "lobemap: " line naming what is wrong, the status,
// and no file left behind.
struct Refusal {
  std::vector<std::string> args;
  int status;
  std::string message;  // a part of the line
};

inline void ExpectRefused(const CliRun& run, const Refusal& r) {
  std::string all;
  for (const auto& a : r.args) all += a + " ";
  EXPECT_EQ(run.status, r.status) << all;
  EXPECT_EQ(run.out, "") << all;
  EXPECT_EQ(run.err.rfind("lobemap: ", 0), 0u) << all << run.err;
  EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << all << run.err;
  EXPECT_TRUE(!run.err.empty() && run.err.back() == '\n') << all;
  EXPECT_NE(run.err.find(r.message), std::string::npos) << all << "-> " << run.err;
}

}  // namespace lobemap::testing
