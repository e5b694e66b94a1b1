// Runs the file commands of the command line (info, render, pld, deck, table)
// on arbitrary files and options: each must end with its status (0, or 1 or 2
// with one message), never with an exception that escapes it, a crash or a
// hang.
//
// Input: a command byte, then option words one a line up to a NUL byte, then
// the content of the input file.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/command_line.h"
#include "core/date_time.h"
#include "platform/os/files.h"
#include "platform/pc/pc.h"

namespace {

// A directory of this run's own for the input and output files, removed at
// exit (the name is never destroyed, so the exit handler can still use it).
const std::string& WorkDirectory() {
  static const std::string* const dir = [] {
    std::random_device random;
    const auto path = std::filesystem::temp_directory_path() /
                      ("lobemap-fuzz-" + std::to_string(random()) + std::to_string(random()));
    std::filesystem::create_directory(path);
    auto* name = new std::string(path.string());
    std::atexit([] { std::filesystem::remove_all(WorkDirectory()); });
    return name;
  }();
  return *dir;
}

std::vector<std::string> Words(std::string_view text) {
  std::vector<std::string> words;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    words.emplace_back(text.substr(0, end));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return words;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace lobemap;
  if (size == 0) return 0;
  const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
  const std::size_t nul = rest.find('\0');
  const std::string_view options = nul == std::string_view::npos ? "" : rest.substr(0, nul);
  const std::string_view content = nul == std::string_view::npos ? rest : rest.substr(nul + 1);

  std::vector<std::string> args;
  std::string input;
  switch (data[0] % 6) {
    case 0:
      input = "IN.OUT";
      args = {"info", input};
      break;
    case 1:
      input = "IN.OUT";
      args = {"render", "-o", "OUT.png", input};
      break;
    case 2:
      input = "IN.PLD";
      args = {"render", "-o", "OUT.png", input, input};
      break;
    case 3:
      input = "IN.OUT";
      args = {"pld", input, "-o", "OUT.PLD"};
      break;
    case 4:
      input = "IN.INP";
      args = {"deck", input, "-o", "OUT.NEC"};
      break;
    default:
      input = "IN.OUT";
      args = {"table", input};
      break;
  }
  for (std::string& word : Words(options)) args.push_back(std::move(word));

  Files files(WorkDirectory());
  if (!files.WriteFile(input, content)) std::abort();
  std::ostringstream out, err;
  const int status = RunCommandLine(args, files, out, err, CalendarDateTime(1700000000));
  const std::string message = err.str();
  const bool one_line = !message.empty() && message.find('\n') == message.size() - 1 &&
                        message.rfind("lobemap: ", 0) == 0;
  if (status == 0 ? !message.empty() : (status != 1 && status != 2) || !one_line) std::abort();
  return 0;
}
