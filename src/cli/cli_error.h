#pragma once
// Why a command of the command line refuses to run: a usage error (status 2)
// or a file that cannot be read or written (status 1). The message names the
// option or the file and what is wrong with it.
#include <string>

namespace lobemap {

struct CliError {
  static constexpr int kUsage = 2;
  static constexpr int kFile = 1;

  int status = kUsage;
  std::string message;
};

inline CliError UsageError(std::string message) { return {CliError::kUsage, std::move(message)}; }

// "PATH: what is wrong".
inline CliError FileError(const std::string& path, const std::string& what) {
  return {CliError::kFile, path + ": " + what};
}

}  // namespace lobemap
