// The program as a whole process: `--play` and its exit statuses, and the one
// clear line without a display.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/os/directory_entry.h"
#include "platform/os/window.h"
#include "support/e2e_session.h"
#include "support/fake_engine.h"

namespace lobemap::testing {
namespace {

struct ProcessResult {
  int Status = -1;
  std::string Output;  // standard error and standard output together
};

// Runs a shell command line; "{lobemap}" in it stands for the program.
ProcessResult RunShell(std::string command) {
  for (std::size_t at; (at = command.find("{lobemap}")) != std::string::npos;)
    command.replace(at, 9, "'" LOBEMAP_BINARY "'");
  command += " 2>&1";
  ProcessResult r;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return r;
  char buffer[512];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) r.Output.append(buffer, n);
  const int status = ::pclose(pipe);
  r.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

ProcessResult RunProgram(const std::string& directory, const std::string& arguments,
                         const std::string& environment = "") {
  return RunShell("cd '" + directory + "' && " + environment + " {lobemap} " + arguments);
}

TEST(Process, PlayRunsTheScriptAndEndsWithStatusZero) {
  TempDirectory dir;
  dir.Write("s.txt", "key Alt+H\nkey A\nscreen text help.txt\n");
  const ProcessResult r = RunProgram(dir.Path(), "--play s.txt");
  EXPECT_EQ(r.Status, 0) << r.Output;
  EXPECT_TRUE(Shows(ReadTextDump(dir, "help.txt"), "Using LOBEMAP"));
}

TEST(Process, ScriptLineThatCannotBeUnderstoodEndsWithStatusTwo) {
  TempDirectory dir;
  // Lines are checked as they are read: those before the bad one take effect.
  dir.Write("s.txt", "screen text first.txt\n\nkey Hyper\nscreen text never.txt\n");
  const ProcessResult r = RunProgram(dir.Path(), "--play s.txt");
  EXPECT_EQ(r.Status, 2);
  EXPECT_NE(r.Output.find("s.txt: script line 3: unknown key name \"Hyper\""), std::string::npos)
      << r.Output;
  EXPECT_TRUE(dir.Exists("first.txt"));
  EXPECT_FALSE(dir.Exists("never.txt"));
  EXPECT_EQ(RunProgram(dir.Path(), "--play missing.txt").Status, 2);
}

TEST(Process, AnEndlessScriptLineEndsThePlayAtOnce) {
  TempDirectory dir;
  const ProcessResult r = RunProgram(dir.Path(), "--play /dev/zero");
  EXPECT_EQ(r.Status, 2);
  EXPECT_NE(r.Output.find("script line 1: line longer than 1000 characters"), std::string::npos)
      << r.Output;
  EXPECT_LT(r.Output.size(), 300u) << r.Output;
}

TEST(Process, PlayTakesEachLineAsItArrives) {
  TempDirectory dir;
  const std::string fifo = dir.File("script");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  ProcessResult r;
  std::thread program([&] { r = RunProgram(dir.Path(), "--play script"); });
  int fd = -1;
  for (int i = 0; i < 1000 && fd < 0; ++i) {
    fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);  // fails until the program reads
    if (fd < 0) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ASSERT_GE(fd, 0) << "the program did not open its script";
  auto send = [fd](const std::string& text) {
    EXPECT_EQ(::write(fd, text.data(), text.size()), static_cast<ssize_t>(text.size()));
  };
  send("key Alt+H\nkey A\nscreen text help.txt\n");
  // The script is still open: the dump can only come from a line read as it arrived.
  bool shown = false;
  for (int i = 0; i < 1000 && !shown; ++i) {
    shown = dir.Exists("help.txt") && Shows(ReadTextDump(dir, "help.txt"), "Using LOBEMAP");
    if (!shown) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  send("key Enter\nscreen text menu.txt\n");
  ::close(fd);
  program.join();
  EXPECT_TRUE(shown);
  EXPECT_EQ(r.Status, 0) << r.Output;
  EXPECT_TRUE(dir.Exists("menu.txt"));
}

TEST(Process, HomeStartsInTheHomeDirectoryAndF6StillChangesIt) {
  TempDirectory dir;
  std::filesystem::create_directories(dir.File("h"));
  dir.Write("s.txt", "screen text start.txt\nkey F6\ntype /..\nkey Enter\nscreen text moved.txt\n");
  const ProcessResult r =
      RunProgram(dir.Path(), "--home --play s.txt", "HOME='" + dir.File("h") + "'");
  ASSERT_EQ(r.Status, 0) << r.Output;
  // Status line; the script and its dumps stay in the directory it was started in.
  EXPECT_NE(ReadTextDump(dir, "start.txt")[24].find("DIR \u2192 " + dir.File("h") + " "),
            std::string::npos);
  EXPECT_NE(ReadTextDump(dir, "moved.txt")[24].find("DIR \u2192 " + dir.Path() + " "),
            std::string::npos);
}

TEST(Process, HomeThatCannotBeEnteredLeavesTheStartDirectory) {
  TempDirectory dir;
  dir.Write("s.txt", "screen text start.txt\n");
  for (const char* home : {"missing", "s.txt"}) {
    const ProcessResult r =
        RunProgram(dir.Path(), "--home --play s.txt", "HOME='" + dir.File(home) + "'");
    ASSERT_EQ(r.Status, 0) << home << ": " << r.Output;
    EXPECT_NE(ReadTextDump(dir, "start.txt")[24].find("DIR \u2192 " + dir.Path() + " "),
              std::string::npos)
        << home;
  }
}

TEST(Process, HomeTakesNoCommand) {
  TempDirectory dir;
  const ProcessResult r = RunProgram(dir.Path(), "--home --version");
  EXPECT_EQ(r.Status, 2);
  EXPECT_NE(r.Output.find("--home"), std::string::npos) << r.Output;
}

// Output that cannot be written (a full disk) is a failure with a message.
TEST(Process, WriteErrorsOnStandardOutputAreReported) {
  TempDirectory dir;
  dir.CopyFixture("real/Y5SWEEP.OUT");
  for (const char* arguments : {"--help", "--version", "info Y5SWEEP.OUT", "table Y5SWEEP.OUT",
                                "table Y5SWEEP.OUT --s1p"}) {
    const ProcessResult r =
        RunShell("cd '" + dir.Path() + "' && ( {lobemap} " + arguments + " > /dev/full )");
    EXPECT_EQ(r.Status, 1) << arguments;
    EXPECT_EQ(r.Output, "lobemap: standard output: cannot be written\n") << arguments;
  }
  EXPECT_EQ(RunProgram(dir.Path(), "--version > /dev/null").Status, 0);
}

// lobemap run under signals. Ignored ones stay ignored (nohup, a background
// job of a script).
TEST(Process, RunKeepsIgnoredSignalsIgnored) {
  TempDirectory dir, engines;
  dir.Write("D.NEC", "EN\r\n");
  const std::string engine =
      WriteFakeEngine(engines, "engine", "sleep 1\n" + PrintsFixture("nec2/Y3REAL.OUT"));
  const ProcessResult r =
      RunShell("cd '" + dir.Path() + "' && LOBEMAP_NEC='" + engine +
               "' sh -c \"trap '' INT HUP; '" LOBEMAP_BINARY
               "' run D.NEC & p=\\$!; sleep 0.4; kill -INT \\$p; kill -HUP \\$p; wait \\$p\"");
  EXPECT_EQ(r.Status, 0) << r.Output;
  EXPECT_EQ(dir.Read("D.OUT"), ReadFixtureFile("nec2/Y3REAL.OUT"));
}

// A signal at any moment of a run, its first milliseconds included, ends the
// engine and leaves no temporary file.
TEST(Process, ASignalAtOnceEndsTheEngineToo) {
  TempDirectory dir, engines;
  dir.Write("D.NEC", "EN\r\n");
  const std::string engine = WriteFakeEngine(
      engines, "engine", "echo $$ >> '" + engines.File("pids") + "'\nexec sleep 30\n");
  for (const char* delay : {"", "sleep 0.001;", "sleep 0.003;", "sleep 0.2;"}) {
    // (INT is ignored by a background job of sh, and stays ignored.)
    for (const char* signal_name : {"TERM", "HUP"}) {
      RunShell("cd '" + dir.Path() + "' && LOBEMAP_NEC='" + engine + "' sh -c \"'" +
               LOBEMAP_BINARY + "' run D.NEC & p=\\$!; " + delay + " kill -" + signal_name +
               " \\$p; wait \\$p\"");
    }
  }
  std::istringstream pids(engines.Read("pids"));
  for (int pid; pids >> pid;) {
    EXPECT_TRUE(Gone(pid)) << pid;
    ::kill(pid, SIGKILL);
  }
  EXPECT_EQ(Listing(dir), (std::vector<std::string>{"D.NEC"}));
}

// What the engine starts and leaves running ends with the engine.
TEST(Process, RunEndsWhatTheEngineLeftRunning) {
  TempDirectory dir, engines;
  dir.Write("D.NEC", "EN\r\n");
  const std::string engine = WriteFakeEngine(
      engines, "engine",
      "( sleep 0.5; touch '" + engines.File("late") + "' ) &\n" + PrintsFixture("nec2/Y3REAL.OUT"));
  EXPECT_EQ(RunProgram(dir.Path(), "run D.NEC", "LOBEMAP_NEC='" + engine + "'").Status, 0);
  std::this_thread::sleep_for(std::chrono::milliseconds(1000));
  EXPECT_FALSE(engines.Exists("late"));
}

TEST(Process, WithoutADisplayOneClearLineAndAFailure) {
  TempDirectory dir;
  const ProcessResult r =
      RunProgram(dir.Path(), "", "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER");
  EXPECT_NE(r.Status, 0);
  EXPECT_NE(r.Output.find("cannot open a window"), std::string::npos) << r.Output;
  // One line of our own (the sound library may add its own complaints first).
  std::size_t ours = 0;
  for (std::size_t at = 0; (at = r.Output.find("lobemap:", at)) != std::string::npos; ++at) ++ours;
  EXPECT_EQ(ours, 1u) << r.Output;
}

TEST(Process, RelativeOutputNamesAreTakenInTheDirectoryAsItIs) {
  TempDirectory dir;
  dir.CopyFixture("nec2/Y3REAL.OUT");
  const std::string input = dir.File("Y3REAL.OUT");
  // Removed while the program runs in it: an error, and no file elsewhere.
  const std::string name = "gone-" + std::to_string(::getpid()) + ".PLD";
  ProcessResult r = RunShell("cd '" + dir.Path() +
                             "' && mkdir gone && cd gone && rmdir ../gone && {lobemap} pld '" +
                             input + "' -o " + name);
  EXPECT_EQ(r.Status, 1) << r.Output;
  EXPECT_NE(r.Output.find(name + ": cannot be written"), std::string::npos) << r.Output;
  EXPECT_FALSE(std::filesystem::exists("/" + name));
  EXPECT_FALSE(dir.Exists(name));
}

// The program run with the directory open as `directory` as its current one
// (a shell's cd takes whole path names, which can be too long).
int RunInDirectory(const std::string& directory, const std::vector<std::string>& arguments) {
  const int fd = OpenDirectoryAt(AT_FDCWD, directory);
  if (fd < 0) return -1;
  std::vector<char*> argv = {const_cast<char*>(LOBEMAP_BINARY)};
  for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  const pid_t child = ::fork();
  if (child == 0) {
    if (::fchdir(fd) == 0) ::execv(LOBEMAP_BINARY, argv.data());
    ::_exit(127);
  }
  ::close(fd);
  int status = 0;
  if (child < 0 || ::waitpid(child, &status, 0) != child) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(Process, RelativeOutputNamesWorkInADirectoryDeeperThanAPathCanName) {
  TempDirectory dir;
  dir.CopyFixture("nec2/Y3REAL.OUT");
  const std::string deep = MakeDeepDirectory(dir);
  const std::string input = dir.File("Y3REAL.OUT");
  EXPECT_EQ(RunInDirectory(deep, {"pld", input, "-o", "A.PLD"}), 0);
  EXPECT_EQ(RunInDirectory(deep, {"render", "--mode", "2", "-o", "A.png", input}), 0);
  Files files(deep);
  EXPECT_EQ(files.List("PLD"), std::vector<std::string>{"A.PLD"});
  EXPECT_EQ(files.List("png"), std::vector<std::string>{"A.png"});
}

TEST(Process, AScreenDumpIntoSomethingThatIsNotAFileIsAProblem) {
  TempDirectory dir;
  ASSERT_EQ(::mkfifo(dir.File("fifo").c_str(), 0600), 0);
  dir.Write("s.txt", "screen png fifo\nscreen text fifo\n");
  const ProcessResult r = RunProgram(dir.Path(), "--play s.txt");
  EXPECT_EQ(r.Status, 1);
  EXPECT_NE(r.Output.find("line 1: cannot write fifo"), std::string::npos) << r.Output;
  EXPECT_NE(r.Output.find("line 2: cannot write fifo"), std::string::npos) << r.Output;
  EXPECT_TRUE(std::filesystem::is_fifo(dir.File("fifo")));
}

// The dynamic loader's own account of the files it maps (LD_DEBUG=files)
// shows whether the window libraries came in.
bool MapsSdl(const ProcessResult& r) { return r.Output.find("libSDL2") != std::string::npos; }

TEST(Process, OnlyAWindowMapsTheWindowLibraries) {
  TempDirectory dir;
  dir.CopyFixture("nec2/Y3REAL.OUT");
  dir.CopyFixture("designs/YAGI3.INP");
  dir.Write("s.txt", "key Alt+H\n");
  const char* commands[] = {
      "--version",
      "info Y3REAL.OUT",
      "render -o p.png Y3REAL.OUT",
      "pld Y3REAL.OUT -o Y3REAL.PLD",
      "deck YAGI3.INP --freq 14.2 --segments 11 --driven 2 -o YAGI3.NEC",
      "--play s.txt",
  };
  for (const char* command : commands) {
    const ProcessResult r = RunProgram(dir.Path(), command, "LD_DEBUG=files");
    EXPECT_EQ(r.Status, 0) << command << "\n" << r.Output;
    EXPECT_FALSE(MapsSdl(r)) << command;
  }
  // The window does map them (and then finds no display).
  const ProcessResult window = RunProgram(
      dir.Path(), "", "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER LD_DEBUG=files");
  EXPECT_NE(window.Status, 0);
  EXPECT_TRUE(MapsSdl(window)) << window.Output;
}

// An installed program finds its window module in ../lib/lobemap.
TEST(Process, InstalledProgramFindsItsWindowModule) {
  TempDirectory dir;
  const std::string build = std::filesystem::path(LOBEMAP_BINARY).parent_path();
  std::filesystem::create_directories(dir.File("bin"));
  std::filesystem::create_directories(dir.File("lib/lobemap"));
  std::filesystem::copy_file(LOBEMAP_BINARY, dir.File("bin/lobemap"));
  const std::string module = std::string("lib/lobemap/") + kWindowModuleName;
  std::filesystem::copy_file(build + "/" + kWindowModuleName, dir.File(module));
  const ProcessResult r = RunShell("cd '" + dir.Path() +
                                   "' && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "
                                   "LD_DEBUG=files bin/lobemap");
  EXPECT_NE(r.Status, 0);
  const std::string& output = r.Output;
  EXPECT_NE(output.find(module), std::string::npos) << output;
  EXPECT_NE(output.find("libSDL2"), std::string::npos) << output;
  EXPECT_NE(output.find("cannot open a window"), std::string::npos) << output;
}

}  // namespace
}  // namespace lobemap::testing
