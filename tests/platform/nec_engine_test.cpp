// Starting programs directly: argument vectors that no shell sees, empty
// input, captured output, stopping a whole process group; and one run of the
// NEC engine, whose output becomes the target only when it is kept.
#include "platform/engine/nec_engine.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/os/child_process.h"
#include "support/e2e_session.h"
#include "support/fake_engine.h"
#include "support/printers.h"

namespace lobemap::testing {
namespace {

namespace fs = std::filesystem;

// The script prints each argument in angle brackets, copies its input, then prints a newline, its
// working directory and a line on standard error, and exits 3. The arguments arrive with their
// shell syntax intact and no "hacked" file appears, so no shell read them. Input is empty, so cat
// ends at once, and the error line appears in Output after the rest.
TEST(ChildProcess, ArgumentsReachItUntouchedWithEmptyInputAndCapturedOutput) {
  TempDirectory dir;
  fs::create_directory(dir.File("work"));
  WriteScript(dir, "show", "printf '<%s>' \"$@\"; cat; echo; pwd; echo oops >&2; exit 3\n");
  StartStatus status;
  auto child =
      ChildProcess::Start({dir.File("show"), "a b", "$(touch hacked)", "`touch hacked`;|&*", "-o"},
                          dir.File("work"), &status);
  ASSERT_TRUE(child);
  EXPECT_EQ(status, StartStatus::kStarted);
  EXPECT_TRUE(child->WaitEnd(10));
  EXPECT_EQ(child->Status(), 3);
  EXPECT_EQ(child->Output(),
            "<a b><$(touch hacked)><`touch hacked`;|&*><-o>\n" + dir.File("work") + "\noops\n");
  EXPECT_FALSE(dir.Exists("hacked"));
  EXPECT_FALSE(dir.Exists("work/hacked"));
}

TEST(ChildProcess, ProgramsThatCannotBeStarted) {
  TempDirectory dir;
  dir.Write("plain", "not a program");
  struct Case {
    std::string Program;
    StartStatus Expected;
  };
  // A bare name missing from the search path and a missing path both give kNotFound, a plain data
  // file gives kNotExecutable, and in each case Start returns null and sets the status.
  for (const Case& c : {Case{"lobemap-no-such-program", StartStatus::kNotFound},
                        Case{dir.File("missing"), StartStatus::kNotFound},
                        Case{dir.File("plain"), StartStatus::kNotExecutable}}) {
    StartStatus status = StartStatus::kStarted;
    EXPECT_EQ(ChildProcess::Start({c.Program}, dir.Path(), &status), nullptr) << c.Program;
    EXPECT_EQ(status, c.Expected) << c.Program;
  }
}

TEST(ChildProcess, TerminateStopsItAndWhatItStartedAndAWaitTimesOut) {
  TempDirectory dir;
  // The background sleep's pid is saved so the test can check that Terminate also stops processes
  // the child started.
  WriteScript(dir, "slow", "sleep 100 & echo $! > helper.pid; sleep 100\n");
  StartStatus status;
  auto child = ChildProcess::Start({dir.File("slow")}, dir.Path(), &status);
  ASSERT_TRUE(child);
  const auto start = std::chrono::steady_clock::now();
  // A wait that times out returns false, and only after roughly the time asked for.
  EXPECT_FALSE(child->WaitEnd(0.3));
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(250));
  EXPECT_FALSE(child->Ended());
  ASSERT_TRUE(dir.Exists("helper.pid"));
  const int helper = std::stoi(dir.Read("helper.pid"));
  child->Terminate();
  EXPECT_TRUE(child->Ended());
  // A negative status means the child was ended by a signal.
  EXPECT_LT(child->Status(), 0) << "ended by a signal";
  EXPECT_TRUE(Gone(helper));
  // The whole test must take under 5 s, so Terminate cannot have waited out either sleep of 100 s.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

TEST(ChildProcess, DestroyingARunningChildStopsIt) {
  TempDirectory dir;
  // exec replaces the shell with sleep, so the pid saved is that of the process still running.
  WriteScript(dir, "slow", "echo $$ > self.pid; exec sleep 100\n");
  StartStatus status;
  int pid = 0;
  {
    auto child = ChildProcess::Start({dir.File("slow")}, dir.Path(), &status);
    ASSERT_TRUE(child);
    // Polls for up to 5 s until the script has written its pid.
    for (int i = 0; i < 500 && dir.Read("self.pid").empty(); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    pid = std::stoi(dir.Read("self.pid"));
  }
  // The child went out of scope above, and its destructor must have stopped the process.
  EXPECT_TRUE(Gone(pid));
}

// The body of a fake engine that copies the deck to its output, then does `then`.
std::string CopiesTheDeck(const std::string& then) { return "cp \"$2\" \"$4\"\n" + then; }

TEST(NecEngineRun, OutputBecomesTheTargetOnlyWhenKept) {
  TempDirectory dir;
  // The fake engine finds the deck in $2 and the output in $4, and here copies one to the other
  // and succeeds.
  WriteFakeEngine(dir, "engine", CopiesTheDeck("exit 0\n"));
  // A deck name with a blank, a semicolon and a dollar sign passes through only if no shell reads
  // the arguments.
  dir.Write("my deck;$x.NEC", "DECK\n");
  dir.Write("old.OUT", "old\n");
  ::chmod(dir.File("old.OUT").c_str(), 0640);
  {
    // The engine writes somewhere other than old.OUT; the target is replaced only by Keep.
    NecEngineRun run(dir.File("engine"), dir.File("my deck;$x.NEC"), dir.File("old.OUT"));
    ASSERT_EQ(run.Start(), EngineStart::kStarted);
    ASSERT_TRUE(run.Process().WaitEnd(10));
    EXPECT_TRUE(run.Succeeded());
    auto source = run.OpenOutput();
    ASSERT_TRUE(source);
    char buffer[16];
    EXPECT_EQ(std::string(buffer, source->Read(buffer, sizeof buffer)), "DECK\n");
    EXPECT_EQ(dir.Read("old.OUT"), "old\n") << "untouched until kept";
    EXPECT_EQ(run.Keep(), FileStatus::kOk);
  }
  EXPECT_EQ(dir.Read("old.OUT"), "DECK\n");
  struct stat st {};
  ::stat(dir.File("old.OUT").c_str(), &st);
  // The kept output replaced a 0640 file and still carries mode 0640.
  EXPECT_EQ(st.st_mode & 0777, 0640u) << "a replaced file keeps its permission bits";
  // The listing shows no temporary file left beside the target after Keep.
  EXPECT_EQ(Listing(dir), (std::vector<std::string>{"engine", "my deck;$x.NEC", "old.OUT"}));
}

// The failure text names the engine's file name, then its exit status or signal, then a line of
// its output trimmed of blanks. In these cases that line is the last non-blank one the engine
// printed ("DECK REFUSED"), or, when it printed nothing, the last non-blank line of its output
// file ("GEOMETRY DATA CARD ERROR" past the blank line, or the copied "DECK").
TEST(NecEngineRun, FailuresNameTheEngineItsStatusAndItsLastLine) {
  TempDirectory dir;
  dir.Write("D.NEC", "DECK\n");
  WriteFakeEngine(dir, "says",
                  CopiesTheDeck("echo 'first line'; echo '  DECK REFUSED  ' >&2; exit 4\n"));
  WriteFakeEngine(
      dir, "writes",
      CopiesTheDeck("printf 'table\\n  GEOMETRY DATA CARD ERROR\\n\\n' >> \"$4\"; exit 255\n"));
  WriteFakeEngine(dir, "killed", CopiesTheDeck("kill -KILL $$\n"));
  struct Case {
    std::string Engine;
    std::string Text;
  };
  for (const Case& c : {Case{"says", "says failed (exit status 4): DECK REFUSED"},
                        Case{"writes", "writes failed (exit status 255): GEOMETRY DATA CARD ERROR"},
                        Case{"killed", "killed failed (killed by signal 9): DECK"}}) {
    {
      NecEngineRun run(dir.File(c.Engine), dir.File("D.NEC"), dir.File("D.OUT"));
      ASSERT_EQ(run.Start(), EngineStart::kStarted) << c.Engine;
      ASSERT_TRUE(run.Process().WaitEnd(10));
      EXPECT_FALSE(run.Succeeded()) << c.Engine;
      EXPECT_EQ(run.FailureText(), c.Text);
    }
    // Each run left its scope without Keep, so neither D.OUT nor any temporary file remains.
    EXPECT_EQ(Listing(dir), (std::vector<std::string>{"D.NEC", "killed", "says", "writes"}))
        << c.Engine << ": nothing left behind";
  }
}

// The last case shows that the output is checked before the engine: "plain" with a directory as
// output gives kOutputNotWritable rather than kNotExecutable.
TEST(NecEngineRun, EnginesThatCannotBeStartedLeaveNothingBehind) {
  TempDirectory dir;
  dir.Write("D.NEC", "DECK\n");
  dir.Write("plain", "not a program");
  fs::create_directory(dir.File("taken.OUT"));
  struct Case {
    std::string Engine, Output;
    EngineStart Start;
    std::string Text;
  };
  for (const Case& c : {
           // A missing engine whose name is nec2c gets an install hint, while any other missing
           // name points at LOBEMAP_NEC.
           Case{dir.File("none/nec2c"), "D.OUT", EngineStart::kNotFound,
                "nec2c not found: install it with apt install nec2c"},
           Case{"lobemap-no-such-engine", "D.OUT", EngineStart::kNotFound,
                "lobemap-no-such-engine not found (LOBEMAP_NEC names it)"},
           Case{dir.File("plain"), "D.OUT", EngineStart::kNotExecutable,
                "plain cannot be run: it is not an executable program"},
           Case{dir.File("plain"), "taken.OUT", EngineStart::kOutputNotWritable,
                "the output file cannot be written"},
       }) {
    NecEngineRun run(c.Engine, dir.File("D.NEC"), dir.File(c.Output));
    EXPECT_EQ(run.Start(), c.Start) << c.Engine;
    EXPECT_EQ(run.FailureText(), c.Text);
    // No failed start may create a file; the listing is the same as before each case.
    EXPECT_EQ(Listing(dir), (std::vector<std::string>{"D.NEC", "plain", "taken.OUT"}));
  }
}

TEST(NecEngineRun, CancelStopsTheEngineAndRemovesWhatItWrote) {
  TempDirectory dir;
  dir.Write("D.NEC", "DECK\n");
  // exec makes the saved pid the engine's own process, which the cancel must stop.
  WriteFakeEngine(dir, "hangs", CopiesTheDeck("echo $$ > pid; exec sleep 100\n"));
  NecEngineRun run(dir.File("hangs"), dir.File("D.NEC"), dir.File("D.OUT"));
  ASSERT_EQ(run.Start(), EngineStart::kStarted);
  for (int i = 0; i < 500 && dir.Read("pid").empty(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  const int pid = std::stoi(dir.Read("pid"));
  EXPECT_FALSE(run.Finished());
  // Cancel stops the running engine and removes D.OUT. The pid file, which the engine wrote, is
  // removed by the test itself.
  run.Cancel();
  EXPECT_TRUE(Gone(pid));
  ::unlink(dir.File("pid").c_str());
  EXPECT_EQ(Listing(dir), (std::vector<std::string>{"D.NEC", "hangs"}));
}

}  // namespace
}  // namespace lobemap::testing
