// In the web page a program is started in a Web Worker of the page
// (page.js: Module.lobemap.engine), which copies its input files in and its
// output files back. The only program there is the NEC engine. A "process"
// is a job of the page; its id stands where a process id stands elsewhere.
#include <emscripten.h>

#include <string>

#include "platform/os/child_process.h"

// Starts a job with `argv` (one argument a line) in `directory`: its id, or
// 0 when there is no such program.
EM_JS(int, lobemap_job_start, (const char* argv, const char* directory), {
  return Module.lobemap.engine.start(UTF8ToString(argv).split("\n"), UTF8ToString(directory));
});
// -1 while the job runs, else its exit status (minus the signal that ended it).
EM_JS(int, lobemap_job_status, (int id), { return Module.lobemap.engine.status(id); });
// What the job printed (its last 64 KB), copied into `text` of `size` bytes.
EM_JS(void, lobemap_job_printed, (int id, char* text, int size),
      { stringToUTF8(Module.lobemap.engine.printed(id), text, size); });
EM_JS(int, lobemap_job_printed_size, (int id),
      { return lengthBytesUTF8(Module.lobemap.engine.printed(id)) + 1; });
// Ends the job (the worker is terminated: nothing it wrote comes back) and forgets it.
EM_JS(void, lobemap_job_stop, (int id), { Module.lobemap.engine.stop(id); });
EM_JS(void, lobemap_job_forget, (int id), { Module.lobemap.engine.forget(id); });

namespace lobemap {

namespace {
constexpr int kTerminated = -15;  // as a process ended by TERM
}

std::unique_ptr<ChildProcess> ChildProcess::Start(const std::vector<std::string>& argv,
                                                  const std::string& directory,
                                                  StartStatus* status) {
  std::string lines;
  for (const std::string& arg : argv) {
    if (!lines.empty()) lines += '\n';
    lines += arg;
  }
  const int id = argv.empty() ? 0 : lobemap_job_start(lines.c_str(), directory.c_str());
  if (id <= 0) {
    if (status != nullptr) *status = StartStatus::kNotFound;
    return nullptr;
  }
  if (status != nullptr) *status = StartStatus::kStarted;
  return std::unique_ptr<ChildProcess>(new ChildProcess(id, -1, -1));
}

ChildProcess::~ChildProcess() {
  if (!ended_) Terminate();
  lobemap_job_forget(pid_);
}

bool ChildProcess::Ended() {
  if (ended_) return true;
  const int status = lobemap_job_status(pid_);
  if (status == -1) return false;
  status_ = status;
  ended_ = true;
  std::string printed(static_cast<std::size_t>(lobemap_job_printed_size(pid_)), '\0');
  lobemap_job_printed(pid_, printed.data(), static_cast<int>(printed.size()));
  printed.resize(printed.find('\0'));
  output_ = std::move(printed);
  return true;
}

bool ChildProcess::WaitEnd(double seconds, int interrupt_fd) {
  static_cast<void>(interrupt_fd);
  const double end = emscripten_get_now() + seconds * 1000.0;
  while (!Ended()) {
    const double left = end - emscripten_get_now();
    if (left <= 0) return false;
    emscripten_sleep(static_cast<unsigned>(left < 20 ? left + 1 : 20));
  }
  return true;
}

void ChildProcess::Terminate() {
  if (ended_) return;
  lobemap_job_stop(pid_);
  ended_ = true;
  status_ = kTerminated;
}

}  // namespace lobemap
