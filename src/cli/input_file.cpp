/*
 * Opens a command's input files with a FileError on failure, and gives a file's base name and
 * whether it is a plot data name.
 */
#include "cli/input_file.h"

#include "cli/cli_error.h"

namespace lobemap {

std::unique_ptr<ByteSource> OpenInput(const Files& files, const std::string& path) {
  auto source = files.OpenRead(path);
  if (!source) {
    // Whether the file exists picks the message: a missing file, or one that is present but cannot
    // be read as an ordinary file.
    throw FileError(path, files.Exists(path) ? "cannot be opened (not an ordinary readable file)"
                                             : "no such file");
  }
  return source;
}

std::string BaseName(const std::string& path) {
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool IsPlotDataName(const std::string& path) {
  // Names shorter than four characters cannot end in ".PLD".
  if (path.size() < 4) return false;
  std::string ext = path.substr(path.size() - 4);
  for (char& c : ext) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return ext == ".PLD";
}

}  // namespace lobemap
