// lobemap run: the NEC engine started on a deck, its printout kept beside the
// deck only when the engine succeeded and wrote a radiation pattern.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "cli_rig.h"
#include "core/date_time.h"
#include "support/fake_engine.h"

namespace lobemap::testing {
namespace {

// RunWith calls RunCommandLine directly with a chosen engine, while the plain Run of the other
// tests uses the default engine, nec2c.
class RunCommand : public CliTest {
 protected:
  CliRun RunWith(const std::string& engine, const std::vector<std::string>& args) {
    Files files(dir_.Path());
    std::ostringstream out, err;
    CliRun run;
    // The moment comes from the current local clock, not from the fixed moment of the rig.
    run.Status = RunCommandLine(args, files, out, err,
                                CalendarDateTime(CurrentLocalSeconds(std::nullopt)), engine);
    run.Out = out.str();
    run.Err = err.str();
    return run;
  }

  // A directory apart from dir_, so fake engines and the notes they write never show up in dir_'s
  // Listing.
  TempDirectory engines_;
};

// The deck name holds a semicolon, $(...) and backquotes; the engine records its second argument
// and its working directory, so the test can see whether the name reached it unaltered.
TEST_F(RunCommand, KeepsThePrintoutBesideTheDeckWhateverItsName) {
  // The engine notes the deck it was given and where it runs.
  const std::string engine =
      WriteFakeEngine(engines_, "engine",
                      "printf '%s|%s' \"$2\" \"$PWD\" > '" + engines_.File("args") + "'\n" +
                          PrintsFixture("nec2/Y3REAL.OUT"));
  dir_.Write("my deck;$(x)`y`.NEC", "CM\r\nEN\r\n");
  // An older printout under the name the output will take, so the test shows that run replaces it.
  dir_.Write("my deck;$(x)`y`.OUT", "an older printout");
  const CliRun run = RunWith(engine, {"run", "my deck;$(x)`y`.NEC"});
  ASSERT_EQ(run.Status, 0) << run.Err;
  EXPECT_EQ(run.Out + run.Err, "");
  // The engine got the deck's full path as its second argument and ran in the deck's directory.
  EXPECT_EQ(engines_.Read("args"), dir_.File("my deck;$(x)`y`.NEC") + "|" + dir_.Path());
  EXPECT_EQ(dir_.Read("my deck;$(x)`y`.OUT"), ReadFixtureFile("nec2/Y3REAL.OUT"));
  // Only the deck and its printout remain: no temporary is left, and the engine's note went to
  // engines_.
  EXPECT_EQ(Listing(), (std::vector<std::string>{"my deck;$(x)`y`.NEC", "my deck;$(x)`y`.OUT"}));
}

// nec2c itself, on one frequency and on a sweep, chained with info and table.
TEST_F(RunCommand, Nec2cOnOneFrequencyAndOnASweep) {
  // No engine is given, so the real nec2c runs; one deck is at a single frequency, the other a
  // sweep.
  Copy({"nec2/Y3REAL.NEC", "real/DIPSWEEP.NEC"});
  for (const char* deck : {"Y3REAL.NEC", "DIPSWEEP.NEC"}) {
    const CliRun run = Run({"run", deck});
    ASSERT_EQ(run.Status, 0) << deck << ": " << run.Err;
    EXPECT_EQ(run.Out + run.Err, "");
  }
  const CliRun info = Run({"info", "Y3REAL.OUT"});
  EXPECT_NE(info.Out.find("14.200 MHZ\nNORMALIZED AT  11.98 DBI\n"), std::string::npos) << info.Out;
  EXPECT_NE(info.Out.find("IMPEDANCE =  18.39+j1.60 OHMS"), std::string::npos) << info.Out;
  const CliRun table = Run({"table", "DIPSWEEP.OUT"});
  ASSERT_EQ(table.Status, 0) << table.Err;
  // Rows of the sweep table, one for each of the three frequencies of DIPSWEEP.
  for (const char* row : {"    14.000     64.35    -65.70", "    14.200     66.21    -45.56",
                          "    14.400     68.13    -25.42"})
    EXPECT_NE(table.Out.find(row), std::string::npos) << table.Out;
  EXPECT_EQ(Listing(),
            (std::vector<std::string>{"DIPSWEEP.NEC", "DIPSWEEP.OUT", "Y3REAL.NEC", "Y3REAL.OUT"}));
}

// Without -o the printout goes beside the deck, decks/A.nec giving decks/A.OUT with an upper case
// extension; with -o it goes to the path given.
TEST_F(RunCommand, OutputWhereTheUserSays) {
  const std::string engine = WriteFakeEngine(engines_, "engine", PrintsFixture("nec2/Y5AZ15.OUT"));
  std::filesystem::create_directories(dir_.File("decks"));
  std::filesystem::create_directories(dir_.File("out"));
  dir_.Write("decks/A.nec", "EN\r\n");
  ASSERT_EQ(RunWith(engine, {"run", "decks/A.nec"}).Status, 0);
  EXPECT_EQ(dir_.Read("decks/A.OUT"), ReadFixtureFile("nec2/Y5AZ15.OUT"));
  ASSERT_EQ(RunWith(engine, {"run", "decks/A.nec", "-o", "out/b.out"}).Status, 0);
  EXPECT_EQ(dir_.Read("out/b.out"), ReadFixtureFile("nec2/Y5AZ15.OUT"));
}

TEST_F(RunCommand, FailuresAreReportedAndWriteNothing) {
  dir_.Write("D.NEC", "CM\r\nEN\r\n");
  const std::string says = WriteFakeEngine(
      engines_, "says", "echo 'reading the deck'\necho 'ERROR: NO EN CARD' >&2\nexit 3\n");
  const std::string blank = WriteFakeEngine(engines_, "blank", "exit 0\n");
  // As run by lobemap, the fake engine gets the printout's path as its fourth argument, so junk
  // fills it with text that has no pattern and hidden removes it.
  const std::string junk = WriteFakeEngine(engines_, "junk", "echo 'no pattern here' > \"$4\"\n");
  const std::string hidden = WriteFakeEngine(engines_, "hidden", "rm -f \"$4\"\n");
  struct Case {
    std::string Engine;
    std::string Message;
  };
  for (const Case& c : {
           // An engine path ending in nec2c that cannot be found adds the install hint; another
           // unknown name only says it was not found.
           Case{engines_.File("none/nec2c"), "nec2c not found: install it with apt install nec2c"},
           Case{"lobemap-no-such-engine", "lobemap-no-such-engine not found"},
           Case{says, "D.NEC: says failed (exit status 3): ERROR: NO EN CARD"},
           Case{blank, "D.NEC: blank ended (exit status 0) without writing a radiation pattern"},
           Case{junk, "D.NEC: junk ended (exit status 0) without writing a radiation pattern"},
           Case{hidden, "D.NEC: hidden ended (exit status 0) without writing a radiation pattern"},
       }) {
    const CliRun run = RunWith(c.Engine, {"run", "D.NEC"});
    ExpectRefused(run, {{"run", c.Engine}, 1, c.Message});
    // After every failure only the deck remains: no printout and no temporary.
    EXPECT_EQ(Listing(), (std::vector<std::string>{"D.NEC"})) << c.Engine;
  }
}

TEST_F(RunCommand, RefusedBeforeTheEngineStarts) {
  // The engine creates the file started if it ever runs, so its absence shows that a refusal came
  // before the engine started.
  const std::string engine = WriteFakeEngine(engines_, "engine", "touch \"$PWD/started\"\n");
  dir_.Write("D.NEC", "EN\r\n");
  // D.OUT is a directory, so the default output of D.NEC cannot be written and run refuses it with
  // status 1.
  std::filesystem::create_directories(dir_.File("D.OUT"));
  for (const Refusal& r : {
           Refusal{{"run"}, 2, "run takes one NEC input deck"},
           Refusal{{"run", "D.NEC", "E.NEC"}, 2, "run takes one NEC input deck"},
           Refusal{{"run", "missing.NEC"}, 1, "missing.NEC"},
           Refusal{{"run", "D.NEC", "--fast"}, 2, "--fast"},
           Refusal{{"run", "D.NEC"}, 1, "D.OUT: cannot be written"},
       }) {
    ExpectRefused(RunWith(engine, r.Args), r);
  }
  EXPECT_EQ(Listing(), (std::vector<std::string>{"D.NEC", "D.OUT"}));
}

// An engine that exits 0 after a full disk cut its printout short: the old
// printout stays. (90,000 bytes of the sweep end between two whole
// frequency blocks, so the pattern that is there reads well.)
TEST_F(RunCommand, ACutShortPrintoutReplacesNothing) {
  // Only the first 90,000 bytes of Y5SWEEP.OUT are written; the engine still exits 0, so the cut
  // must be found in the printout itself.
  const std::string cut = WriteFakeEngine(engines_, "cut",
                                          "head -c 90000 '" LOBEMAP_SOURCE_DIR
                                          "/tests/fixtures/real/Y5SWEEP.OUT' > \"$4\"\n");
  dir_.Write("D.NEC", "EN\r\n");
  dir_.Write("D.OUT", "an older printout");
  ExpectRefused(RunWith(cut, {"run", "D.NEC"}),
                {{"run", "D.NEC"},
                 1,
                 "D.NEC: cut ended (exit status 0) with its printout cut short (a full disk?); "
                 "D.OUT is left as it was"});
  // The older printout is unchanged, as the message promises.
  EXPECT_EQ(dir_.Read("D.OUT"), "an older printout");
  EXPECT_EQ(Listing(), (std::vector<std::string>{"D.NEC", "D.OUT"}));
}

// The printout never replaces the deck it was made from, whatever name or
// link leads there.
TEST_F(RunCommand, TheOutputIsNeverTheDeck) {
  const std::string engine = WriteFakeEngine(engines_, "engine", "touch \"$PWD/started\"\n");
  dir_.Write("X.OUT", "EN\r\n");
  dir_.Write("A.NEC", "EN\r\n");
  std::filesystem::create_symlink("A.NEC", dir_.File("link.OUT"));
  for (const Refusal& r : {
           // A deck named X.OUT would have X.OUT as its default printout, so run refuses it with
           // status 2 before starting the engine.
           Refusal{{"run", "X.OUT"}, 2, "X.OUT: the printout would replace the deck X.OUT"},
           Refusal{{"run", "A.NEC", "-o", "A.NEC"}, 2, "the printout would replace the deck"},
           Refusal{{"run", "A.NEC", "-o", "link.OUT"}, 2, "the printout would replace the deck"},
       }) {
    ExpectRefused(RunWith(engine, r.Args), r);
  }
  EXPECT_EQ(dir_.Read("X.OUT"), "EN\r\n");
  EXPECT_EQ(dir_.Read("A.NEC"), "EN\r\n");
  // None of the three refusals started the engine.
  EXPECT_FALSE(dir_.Exists("started"));
}

// An output through links follows them as every writer does: a link that
// names no file gets that file, a loop of links is refused.
TEST_F(RunCommand, OutputLinksFollowTheRuleOfEveryWriter) {
  const std::string engine = WriteFakeEngine(engines_, "engine", PrintsFixture("nec2/Y3REAL.OUT"));
  dir_.Write("A.NEC", "EN\r\n");
  std::filesystem::create_directories(dir_.File("out"));
  // A link that names a file not yet there: the printout is written at its target and the link
  // stays a link.
  std::filesystem::create_symlink("out/made.OUT", dir_.File("dangling.OUT"));
  std::filesystem::create_symlink("loop2.OUT", dir_.File("loop1.OUT"));
  // Two links that point at each other, so following them never reaches a file.
  std::filesystem::create_symlink("loop1.OUT", dir_.File("loop2.OUT"));
  ASSERT_EQ(RunWith(engine, {"run", "A.NEC", "-o", "dangling.OUT"}).Status, 0);
  EXPECT_TRUE(std::filesystem::is_symlink(dir_.File("dangling.OUT")));
  EXPECT_EQ(dir_.Read("out/made.OUT"), ReadFixtureFile("nec2/Y3REAL.OUT"));
  // The loop is refused with status 1, and both links stay as they were.
  ExpectRefused(RunWith(engine, {"run", "A.NEC", "-o", "loop1.OUT"}),
                {{"run", "-o", "loop1.OUT"}, 1, "loop1.OUT: cannot be written"});
  EXPECT_TRUE(std::filesystem::is_symlink(dir_.File("loop1.OUT")));
  EXPECT_EQ(std::filesystem::read_symlink(dir_.File("loop1.OUT")), "loop2.OUT");

  // The same rule as Save Plot Data's writer (pld -o).
  dir_.CopyFixture("nec2/Y3REAL.OUT");
  // pld writes through a dangling link in the same way, making out/made.PLD.
  std::filesystem::create_symlink("out/made.PLD", dir_.File("dangling.PLD"));
  ASSERT_EQ(RunWith(engine, {"pld", "Y3REAL.OUT", "-o", "dangling.PLD"}).Status, 0);
  EXPECT_TRUE(dir_.Exists("out/made.PLD"));
}

}  // namespace
}  // namespace lobemap::testing
