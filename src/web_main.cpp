// The program in a web page: the page (page.js) has put the examples and
// the files kept from earlier visits in the program's folder and runs this
// on its canvas.
#include <emscripten.h>

#include <cstdio>
#include <exception>

#include "platform/os/configuration.h"
#include "platform/os/files.h"
#include "platform/pc/pc.h"
#include "platform/web/web_front_end.h"
#include "shell/main_loop.h"

// Tells the page the program has ended (it offers to start it again).
EM_JS(void, lobemap_ended, (int status), { Module.lobemap.ended(status); });

namespace {
// The page's folder, kept in the browser's storage.
constexpr const char* kFolder = "/home/web_user/lobemap";
constexpr int kFaultStatus = 70;

int Run() {
  lobemap::Configuration config = lobemap::ReadConfiguration();
  config.Home = kFolder;
  lobemap::WebFrontEnd front_end;
  lobemap::Files files(kFolder);
  files.SetHome(config.Home);
  try {
    lobemap::Pc pc(front_end, std::move(files), config.Adapter, config.SourceDateEpoch);
    return lobemap::Main(pc, config);
  } catch (const lobemap::ProgramExit& exit) {
    return exit.Status;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "lobemap: internal fault: %s\n", e.what());
  } catch (...) {
    std::fprintf(stderr, "lobemap: internal fault\n");
  }
  return kFaultStatus;
}
}  // namespace

int main() {
  const int status = Run();
  lobemap_ended(status);
  return status;
}
