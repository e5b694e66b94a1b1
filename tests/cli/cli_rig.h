#pragma once
// Runs commands of the command line in-process, in a fresh directory, the
// way the program's main() runs them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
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
  int Status = -1;
  std::string Out;
  std::string Err;
};

class CliTest : public ::testing::Test {
 protected:
  CliRun Run(const std::vector<std::string>& args,
             const std::function<void(Files&)>& prepare = nullptr) {
    Files files(dir_.Path());
    if (prepare) prepare(files);
    std::ostringstream out, err;
    CliRun run;
    run.Status =
        RunCommandLine(args, files, out, err, CalendarDateTime(CurrentLocalSeconds(epoch_)));
    run.Out = out.str();
    run.Err = err.str();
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
  std::vector<std::string> Args;
  int Status;
  std::string Message;  // a part of the line
};

inline void ExpectRefused(const CliRun& run, const Refusal& r) {
  std::string all;
  for (const auto& a : r.Args) all += a + " ";
  EXPECT_EQ(run.Status, r.Status) << all;
  EXPECT_EQ(run.Out, "") << all;
  EXPECT_EQ(run.Err.rfind("lobemap: ", 0), 0u) << all << run.Err;
  EXPECT_EQ(std::count(run.Err.begin(), run.Err.end(), '\n'), 1) << all << run.Err;
  EXPECT_TRUE(!run.Err.empty() && run.Err.back() == '\n') << all;
  EXPECT_NE(run.Err.find(r.Message), std::string::npos) << all << "-> " << run.Err;
}

}  // namespace lobemap::testing
