// Run NEC Input File end to end: the deck picked with F9, the engine run
// with the time on the status line, Esc and F1 while it runs, its failures,
// and the printout plotted as Plot NEC .OUT File plots it.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "support/e2e_session.h"
#include "support/fake_engine.h"

namespace lobemap::testing {
namespace {

namespace fs = std::filesystem;

// Each test gets two fresh temporary directories, and Run plays a key script in dir_ with the
// given engine, which is either a command name or the path of a fake engine script.
class RunNecTest : public ::testing::Test {
 protected:
  // The engine string goes into SessionOptions::NecEngine unchanged, so a bare name such as
  // "nec2c" has to be found by the program itself.
  SessionResult Run(const std::string& engine, const std::string& script) {
    SessionOptions options;
    options.NecEngine = engine;
    return RunSession(script, dir_, options);
  }
  // Waits, in the script, for the engine to end.
  static constexpr const char* kPick = "key F9\nkey Enter\n";
  // Appended after kPick wherever the engine must finish before the screen is dumped; the failure
  // and replacement tests rely on it too.
  static constexpr const char* kAwait = "wait 10\n";

  // Holds the decks and every screen dump; several tests compare its whole listing, written in
  // sorted order, so nothing else may be put here.
  TempDirectory dir_;
  TempDirectory engines_;  // kept apart, so that dir_ holds only what the program writes
};

TEST_F(RunNecTest, F9RunsTheDeckAndPlotsThePrintoutAsF7Would) {
  // A name no shell could take unquoted; the engine notes what it was given.
  const std::string deck = "a b;$(x)`y`.NEC";
  dir_.Write(deck, "CM\r\nEN\r\n");
  // The fake engine records its second argument and its working directory, then prints the Y3REAL
  // fixture as its printout.
  const std::string engine =
      WriteFakeEngine(engines_, "engine",
                      "printf '%s|%s' \"$2\" \"$PWD\" > '" + engines_.File("args") + "'\n" +
                          PrintsFixture("nec2/Y3REAL.OUT"));
  // The script dumps the Files menu, runs the only deck with F9, and shoots the plot. It then
  // returns to the menu screen and plots the new .OUT with F7 for comparison.
  const auto r = Run(engine, std::string("key Alt+F\nscreen text files.txt\nkey Esc\n") + kPick +
                                 kAwait + "screen png f9.png\nkey Esc\nscreen text menu.txt\n" +
                                 "key F7\nkey Enter\nscreen png f7.png\n");
  EXPECT_EQ(r.Status, 0);
  const auto files = ReadTextDump(dir_, "files.txt");
  // ASSERT_GT keeps create+1 and create+2 inside the dump, since F9 and F5 must be the two items
  // right under F8.
  const int create = RowShowing(files, "Create NEC Input File F8");
  ASSERT_GT(create, 0);
  EXPECT_NE(files[create + 1].find("Run NEC Input File    F9"), std::string::npos);
  EXPECT_NE(files[create + 2].find("Save Plot Data        F5"), std::string::npos);

  // "$2" is the deck's full path, metacharacters and all, and $PWD is dir_, so the engine runs in
  // the deck's directory.
  EXPECT_EQ(engines_.Read("args"), dir_.File(deck) + "|" + dir_.Path());
  EXPECT_EQ(dir_.Read("a b;$(x)`y`.OUT"), ReadFixtureFile("nec2/Y3REAL.OUT"));
  // The printout takes the deck's stem with .OUT, and no other file is left beside the screen
  // dumps.
  EXPECT_EQ(Listing(dir_), (std::vector<std::string>{deck, "a b;$(x)`y`.OUT", "f7.png", "f9.png",
                                                     "files.txt", "menu.txt"}));
  // The menu bar names the loaded file by its stem, without an extension.
  EXPECT_NE(ReadTextDump(dir_, "menu.txt")[0].find("File: a b;$(x)`y`"), std::string::npos);
  EXPECT_EQ(ReadPngFile(dir_.File("f9.png")).Rgb, ReadPngFile(dir_.File("f7.png")).Rgb)
      << "the plot F7 shows of the printout";
}

// nec2c itself: one frequency is plotted at once; a sweep offers its
// frequencies as F7 does.
TEST_F(RunNecTest, Nec2cOnOneFrequencyAndOnASweep) {
  // The two decks are listed as DIPSWEEP.NEC then Y3REAL.NEC, so PickKeys(2) runs Y3REAL and the
  // final F9 Enter runs the sweep.
  dir_.CopyFixture("nec2/Y3REAL.NEC");
  dir_.CopyFixture("real/DIPSWEEP.NEC");
  // Listed as DIPSWEEP.NEC, Y3REAL.NEC.
  Run("nec2c", std::string("key F9\n") + PickKeys(2) + kAwait +
                   "screen png f9.png\nkey Esc\nkey F7\n" + PickKeys(2) +
                   "screen png f7.png\nkey Esc\nkey F9\nkey Enter\n" + kAwait +
                   "screen text sweep.txt\n");
  ASSERT_TRUE(dir_.Exists("Y3REAL.OUT"));
  EXPECT_EQ(ReadPngFile(dir_.File("f9.png")).Rgb, ReadPngFile(dir_.File("f7.png")).Rgb);
  ASSERT_TRUE(dir_.Exists("DIPSWEEP.OUT"));
  const auto sweep = ReadTextDump(dir_, "sweep.txt");
  // The 14.000 to 14.400 MHz sweep is offered as a frequency list rather than plotted at once.
  for (const char* f : {"14.000 MHz", "14.200 MHz", "14.400 MHz"})
    EXPECT_TRUE(Shows(sweep, f)) << f;
}

// Tab then Enter answers NO to the overwrite question; the second kPick is left with Esc.
TEST_F(RunNecTest, AnExistingPrintoutIsReplacedOnlyWhenTheUserSaysYes) {
  dir_.Write("D.NEC", "EN\r\n");
  dir_.Write("D.OUT", "older\r\n");
  const std::string engine = WriteFakeEngine(
      engines_, "engine",
      "touch '" + engines_.File("started") + "'\n" + PrintsFixture("nec2/Y5AZ15.OUT"));
  const auto r = Run(engine, std::string(kPick) + "screen text ask.txt\nkey Tab\nkey Enter\n" +
                                 "screen text no.txt\n" + kPick + "key Esc\n");
  EXPECT_TRUE(Shows(ReadTextDump(dir_, "ask.txt"), "D.OUT Exists...Overwrite ?"));
  EXPECT_FALSE(Shows(ReadTextDump(dir_, "no.txt"), "<WORKING>"));
  // The overwrite question comes with a tone.
  EXPECT_FALSE(r.Tones.empty());
  // The fake engine touches "started" first, so its absence proves it was never launched.
  EXPECT_FALSE(engines_.Exists("started")) << "NO and Esc run nothing";
  EXPECT_EQ(dir_.Read("D.OUT"), "older\r\n");

  // Enter on the question's default runs the engine, and D.OUT is replaced by the fixture.
  Run(engine, std::string(kPick) + "key Enter\n" + kAwait);
  EXPECT_EQ(dir_.Read("D.OUT"), ReadFixtureFile("nec2/Y5AZ15.OUT"));
}

TEST_F(RunNecTest, TheSecondsShowWhileItRunsAndEscStopsItLeavingNothing) {
  dir_.Write("D.NEC", "EN\r\n");
  // exec makes the recorded pid the sleep itself, so Gone checks the very process the program must
  // stop.
  const std::string engine = WriteFakeEngine(
      engines_, "engine", "echo $$ > '" + engines_.File("pid") + "'\nexec sleep 100\n");
  const auto r = Run(engine, std::string(kPick) + "screen text start.txt\nwait 2\n" +
                                 "screen text two.txt\nkey F1\nscreen text help.txt\nkey Esc\n" +
                                 "wait 1\nscreen text three.txt\nkey Esc\nscreen text back.txt\n");
  EXPECT_EQ(r.Status, 0);
  // The seconds end in column 34, "<WORKING>" starts in column 36 of row 25.
  EXPECT_EQ(ReadTextDump(dir_, "start.txt")[24].substr(31, 13), "0 s <WORKING>");
  EXPECT_EQ(ReadTextDump(dir_, "two.txt")[24].substr(31, 13), "2 s <WORKING>");
  EXPECT_TRUE(Shows(ReadTextDump(dir_, "help.txt"), "Running NEC Input Files:"));
  // wait 2 plus wait 1, with F1 between, gives 3 s, so the clock went on under the help screen.
  EXPECT_EQ(ReadTextDump(dir_, "three.txt")[24].substr(31, 13), "3 s <WORKING>")
      << "the run went on under the help screen";
  const auto back = ReadTextDump(dir_, "back.txt");
  EXPECT_FALSE(Shows(back, "<WORKING>"));
  EXPECT_NE(back[24].find("Hit <ALT>"), std::string::npos);
  ASSERT_TRUE(engines_.Exists("pid"));
  EXPECT_TRUE(Gone(std::stoi(engines_.Read("pid"))));
  EXPECT_EQ(Listing(dir_), (std::vector<std::string>{"D.NEC", "back.txt", "help.txt", "start.txt",
                                                     "three.txt", "two.txt"}));
}

TEST_F(RunNecTest, CtrlCWhileItRunsStopsIt) {
  dir_.Write("D.NEC", "EN\r\n");
  const std::string engine = WriteFakeEngine(
      engines_, "engine", "echo $$ > '" + engines_.File("pid") + "'\nexec sleep 100\n");
  // Ctrl+C ends the whole program, yet the sleeping engine must still be gone and no printout
  // left.
  Run(engine, std::string(kPick) + "wait 1\nkey Ctrl+C\n");
  ASSERT_TRUE(engines_.Exists("pid"));
  EXPECT_TRUE(Gone(std::stoi(engines_.Read("pid"))));
  EXPECT_EQ(Listing(dir_), (std::vector<std::string>{"D.NEC"}));
}

TEST_F(RunNecTest, FailuresAreShownInAnAlertAndLeaveNothing) {
  struct Case {
    std::string Engine;  // a name, or the body of a fake engine
    bool Fake;
    std::string Alert;
  };
  for (const Case& c : {
           // Cases marked false pass the name or path as it stands. A path ending in nec2c gets
           // the install hint, while an unknown name gets a plain "not found".
           Case{"lobemap-no-such-engine", false, "lobemap-no-such-engine not found"},
           Case{"/nonexistent/nec2c", false, "nec2c not found: install it with apt install nec2c"},
           Case{"echo reading; echo 'NO EN CARD' >&2; exit 2\n", true,
                "engine (exit status 2): NO EN CARD"},
           Case{"printf 'RUN\\n  GEOMETRY DATA CARD ERROR\\n' > \"$4\"; exit 255\n", true,
                "engine (exit status 255): GEOMETRY DATA CARD ERROR"},
           Case{"exit 7\n", true, "engine failed (exit status 7)"},
           Case{"printf 'BAD|CARD\\033[2J\\n' >&2; exit 1\n", true,
                "engine (exit status 1): BAD?CARD?[2J"},
           Case{"exit 0\n", true, "engine wrote no radiation pattern"},
           Case{"head -c 90000 '" LOBEMAP_SOURCE_DIR "/tests/fixtures/real/Y5SWEEP.OUT' > \"$4\"\n",
                true, "engine's printout is cut short (a full disk?)"},
           Case{"echo 'no pattern' > \"$4\"\n", true, "engine wrote no radiation pattern"},
       }) {
    // Fresh directories for each case keep each listing check independent of the cases before it.
    TempDirectory dir, engines;
    dir.Write("D.NEC", "EN\r\n");
    SessionOptions options;
    options.NecEngine = c.Fake ? WriteFakeEngine(engines, "engine", c.Engine) : c.Engine;
    const auto r = RunSession(
        std::string(kPick) + kAwait + "screen text alert.txt\nkey Enter\nscreen text back.txt\n",
        dir, options);
    EXPECT_TRUE(Shows(ReadTextDump(dir, "alert.txt"), c.Alert)) << c.Engine;
    EXPECT_FALSE(r.Tones.empty()) << c.Engine;
    const auto back = ReadTextDump(dir, "back.txt");
    EXPECT_FALSE(Shows(back, c.Alert)) << c.Engine;
    // After Enter the alert is gone and the menu screen's status hint is back.
    EXPECT_NE(back[24].find("Hit <ALT>"), std::string::npos) << c.Engine;
    EXPECT_EQ(Listing(dir), (std::vector<std::string>{"D.NEC", "alert.txt", "back.txt"}))
        << c.Engine << ": nothing half written";
  }
}

TEST_F(RunNecTest, AFailedRunKeepsWhatWasPlottedBefore) {
  dir_.CopyFixture("nec2/Y3REAL.OUT");
  dir_.Write("D.NEC", "EN\r\n");
  const std::string engine = WriteFakeEngine(engines_, "engine", "exit 1\n");
  // F7 plots Y3REAL.OUT; after the failed run, Enter dismisses the alert, and F5 Enter saves the
  // plot still loaded.
  Run(engine, std::string("key F7\nkey Enter\nkey Esc\n") + kPick + kAwait +
                  "key Enter\nscreen text after.txt\nkey F5\nkey Enter\n");
  EXPECT_NE(ReadTextDump(dir_, "after.txt")[0].find("File: Y3REAL.OUT"), std::string::npos);
  EXPECT_TRUE(dir_.Exists("Y3REAL.PLD")) << "Save Plot Data still saves the earlier plot";
}

// The whole program ended by TERM, INT or HUP while the engine runs: the
// engine and the half-written printout's temporary file go with it.
TEST_F(RunNecTest, ASignalWhileItRunsEndsTheEngineAndLeavesNoTemporaryFile) {
  dir_.Write("D.NEC", "CM\r\nEN\r\n");
  // The script lives in engines_ so that, while the engine runs, dir_ holds only the deck and the
  // temporary file. "wait 60" keeps the program alive until it is signalled.
  engines_.Write("script", std::string(kPick) + "wait 60\n");
  const std::string engine = WriteFakeEngine(
      engines_, "engine", "echo $$ > '" + engines_.File("engine.pid") + "'\nexec sleep 60\n");
  for (const int signal_number : {SIGTERM, SIGINT, SIGHUP}) {
    // The file is emptied so that the poll below waits for this round's engine, not the previous
    // one.
    engines_.Write("engine.pid", "");
    const pid_t program = ::fork();
    ASSERT_GE(program, 0);
    if (program == 0) {
      // Exit codes 120 and 121 in the child mark a failed chdir and a failed exec.
      if (::chdir(dir_.Path().c_str()) != 0) ::_exit(120);
      ::setenv("LOBEMAP_NEC", engine.c_str(), 1);
      const std::string script = engines_.File("script");
      ::execl(LOBEMAP_BINARY, LOBEMAP_BINARY, "--play", script.c_str(),
              static_cast<char*>(nullptr));
      ::_exit(121);
    }
    // The poll runs up to 1000 times 10 ms, 10 s in all, until the engine writes its pid.
    for (int i = 0; i < 1000 && engines_.Read("engine.pid").empty(); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // The directory is listed while the engine is known to be running, before the signal is sent.
    const std::vector<std::string> running = Listing(dir_);
    ::kill(program, signal_number);
    int status = 0;
    ASSERT_EQ(::waitpid(program, &status, 0), program);
    const int engine_pid = std::atoi(engines_.Read("engine.pid").c_str());
    ASSERT_GT(engine_pid, 0) << signal_number;
    EXPECT_TRUE(Gone(engine_pid)) << signal_number << ": the engine runs on";
    ::kill(engine_pid, SIGKILL);

    ASSERT_EQ(running.size(), 2u) << "the deck and the printout's temporary file";
    // The temporary name starts with ".lobemap-", which sorts before "D.NEC".
    EXPECT_EQ(running[0].rfind(".lobemap-", 0), 0u) << running[0];
    // The program must die by the signal itself, not by a normal exit.
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal_number) << status;
    EXPECT_EQ(Listing(dir_), (std::vector<std::string>{"D.NEC"})) << signal_number;
  }
}

}  // namespace
}  // namespace lobemap::testing
