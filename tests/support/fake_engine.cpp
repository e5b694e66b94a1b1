/*
 * Writes shell scripts that stand in for programs the application starts, and checks what those
 * programs left behind. Listing reports a directory's names, and Gone watches a process leave the
 * process table.
 */
#include "support/fake_engine.h"

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

namespace lobemap::testing {

std::string WriteScript(const TempDirectory& dir, const std::string& name,
                        const std::string& body) {
  dir.Write(name, "#!/bin/sh\n" + body);
  ::chmod(dir.File(name).c_str(), 0755);
  return dir.File(name);
}

std::string WriteFakeEngine(const TempDirectory& dir, const std::string& name,
                            const std::string& body) {
  // The guard runs before `body`. Anything but exactly four arguments, with -i first and -o third,
  // exits with status 9.
  return WriteScript(dir, name,
                     "[ $# = 4 ] && [ \"$1\" = -i ] && [ \"$3\" = -o ] || exit 9\n" + body);
}

std::string PrintsFixture(const std::string& relative) {
  // The fixture path is single-quoted in the script, so spaces in the source directory survive.
  return "cat '" LOBEMAP_SOURCE_DIR "/tests/fixtures/" + relative + "' > \"$4\"\n";
}

std::vector<std::string> Listing(const TempDirectory& dir) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(dir.Path()))
    names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

bool Gone(int pid) {
  for (int i = 0; i < 300; ++i) {
    // The state letter follows the last ')' in /proc/PID/stat, because the command name inside the
    // parentheses may itself hold ')'. A missing file means the process is gone, and 'Z' means a
    // zombie. 300 tries of 10 ms give the three seconds.
    std::ifstream proc("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(proc, line)) return true;
    const std::size_t paren = line.rfind(')');
    if (paren != std::string::npos && line.size() > paren + 2 && line[paren + 2] == 'Z')
      return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

}  // namespace lobemap::testing
