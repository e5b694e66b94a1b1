#pragma once
// Runs a program as a process of its own and times it, for the benchmarks
// that weigh a whole command against `cat` of the same file.
#include <string>
#include <vector>

namespace lobemap::bench {

// What a finished process used.
struct Usage {
  double CpuSeconds = 0;
  long MaxRssKb = 0;
};

// Runs `args` (the program looked up on PATH) in `directory` (the
// benchmark's own when empty), its output into `output` and its errors
// nowhere; whether it exited with status 0. `used`, when given, gets what
// it used.
bool Run(std::vector<std::string> args, const std::string& output, Usage* used = nullptr,
         const std::string& directory = {});

// The wall-clock time of `Run`, in seconds; `ok` turns false when it failed.
double Timed(const std::vector<std::string>& args, const std::string& output, bool& ok,
             Usage* used = nullptr, const std::string& directory = {});

}  // namespace lobemap::bench
