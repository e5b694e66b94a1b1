// Reads the configuration, picks the front end from the command line and runs
// the program on it, or runs one of the commands that work without a screen.
#include <cstdio>
#include <cstring>
#include <exception>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "cli/terminal_text.h"
#include "core/date_time.h"
#include "platform/headless/headless_front_end.h"
#include "platform/headless/key_script.h"
#include "platform/os/configuration.h"
#include "platform/os/files.h"
#include "platform/os/window.h"
#include "platform/pc/pc.h"
#include "shell/main_loop.h"

namespace {

// The status of a run that ended in a fault of the program itself.
constexpr int kFaultStatus = 70;

// The desktop entry starts the program with --home: launchers give it no
// directory of its own. A home that cannot be entered leaves it where it is.
lobemap::Files StartFiles(bool in_home, const lobemap::Configuration& config) {
  lobemap::Files files;
  files.SetHome(config.Home);
  if (in_home) files.ChangeDirectory("~");
  return files;
}

int RunInteractive(bool in_home, const lobemap::Configuration& config) {
  std::string error;
  const auto front_end = lobemap::OpenWindow(&error);
  if (!front_end) {
    std::fprintf(stderr, "lobemap: cannot open a window (%s); run it on a graphical display\n",
                 error.c_str());
    return 1;
  }
  lobemap::Pc pc(*front_end, StartFiles(in_home, config), config.Adapter, config.SourceDateEpoch);
  return lobemap::Main(pc, config);
}

int RunScript(const char* path, bool in_home, const lobemap::Configuration& config) {
  auto source = lobemap::OpenKeyScript(path);
  if (!source) {
    std::fprintf(stderr, "lobemap: %s: cannot read the key script\n",
                 lobemap::TerminalText(path).c_str());
    return 2;
  }
  lobemap::HeadlessFrontEnd front_end(lobemap::KeyScriptReader(std::move(source)),
                                      lobemap::Files());
  lobemap::Pc pc(front_end, StartFiles(in_home, config), config.Adapter, config.SourceDateEpoch);
  const int status = lobemap::Main(pc, config);
  if (const auto& fault = front_end.RefusedLine()) {
    std::fprintf(stderr, "lobemap: %s: %s\n", lobemap::TerminalText(path).c_str(),
                 lobemap::TerminalText(fault->Text()).c_str());
    return 2;
  }
  for (const auto& problem : front_end.Problems()) {
    std::fprintf(stderr, "lobemap: %s\n", lobemap::TerminalText(problem).c_str());
  }
  return front_end.Problems().empty() ? status : 1;
}

int Run(int argc, char** argv, const lobemap::Configuration& config) {
  const bool in_home = argc > 1 && std::strcmp(argv[1], "--home") == 0;
  if (in_home) {
    --argc;
    ++argv;
  }
  if (argc == 1) return RunInteractive(in_home, config);
  if (argc == 3 && std::strcmp(argv[1], "--play") == 0) return RunScript(argv[2], in_home, config);
  if (in_home) {
    std::fprintf(stderr, "lobemap: --home goes with the interactive program only\n");
    return 2;
  }
  lobemap::Files files;
  files.SetHome(config.Home);
  return lobemap::RunCommandLine(
      std::vector<std::string>(argv + 1, argv + argc), files, std::cout, std::cerr,
      lobemap::CalendarDateTime(lobemap::CurrentLocalSeconds(config.SourceDateEpoch)),
      config.NecEngine);
}

}  // namespace

int main(int argc, char** argv) {
  const lobemap::Configuration config = lobemap::ReadConfiguration();
  // The program's own errors are handled where they happen; whatever arrives
  // here is a fault of the program.
  try {
    return Run(argc, argv, config);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "lobemap: internal fault: %s\n", e.what());
  } catch (...) {
    std::fprintf(stderr, "lobemap: internal fault\n");
  }
  return kFaultStatus;
}
