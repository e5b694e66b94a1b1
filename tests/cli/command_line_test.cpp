// The command line around the interactive program: --help, --version, and
// what info, render and pld refuse.
#include "cli/command_line.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "cli_rig.h"

namespace lobemap::testing {
namespace {

using CommandLine = CliTest;

// The help text is only checked to contain each usage fragment, so the wording around them can
// change without breaking this test.
TEST_F(CommandLine, VersionAndHelp) {
  const CliRun version = Run({"--version"});
  EXPECT_EQ(version.Status, 0);
  EXPECT_EQ(version.Out, "LOBEMAP 4.7\n");
  EXPECT_EQ(version.Err, "");

  const CliRun help = Run({"--help"});
  EXPECT_EQ(help.Status, 0);
  EXPECT_EQ(help.Err, "");
  for (const char* usage : {"lobemap info FILE.OUT", "lobemap render", "lobemap pld FILE.OUT -o",
                            "lobemap deck DESIGN.INP", "--play SCRIPT"})
    EXPECT_NE(help.Out.find(usage), std::string::npos) << usage;
}

TEST_F(CommandLine, RefusedInputsSayWhatIsWrongAndWriteNothing) {
  Copy({"nec2/Y3REAL.OUT", "designs/YAGI3.INP"});
  // A.PLD is empty, so it fails as plot data even though B.PLD, listed before it, is readable.
  dir_.Write("A.PLD", "");
  std::string rows;
  // B.PLD is a readable plot data file: a frequency line, a line holding 2, then 181 rows for
  // angles 0 to 180, each with gain -1.00 and CRLF endings. The overlay cases that use it are
  // refused for other reasons.
  for (int j = 0; j <= 180; ++j) rows += " " + std::to_string(j) + "  -1.00\r\n";
  dir_.Write("B.PLD", " 14.200\r\n 2\r\n" + rows);
  // SHORT.PLD has the same head but only one row, so reading it fails.
  dir_.Write("SHORT.PLD", " 14.200\r\n 2\r\n 0  -1.00\r\n");
  // One total gain beyond what the plot data file's field holds.
  std::string huge = dir_.Read("Y3REAL.OUT");
  // The 23 is the length of the searched text. Swapping the last field for 1E308 keeps the same
  // length and changes only that one gain.
  const std::size_t row = huge.find("-999.99   11.98   11.98");
  ASSERT_NE(row, std::string::npos);
  huge.replace(row, 23, "-999.99   11.98   1E308");
  dir_.Write("HUGE.OUT", huge);
  dir_.Write("BIG.INP", "3,E,1E300,16.6,15.9,0,6.5,13.8,.5,.5,.5,0,0\r\n");
  // sub is a directory, so info finds the name but cannot open it as a file.
  std::filesystem::create_directory(dir_.File("sub"));
  // The listing is taken after the fixtures are made. Comparing against it at the end shows that
  // no refused command, even one whose -o was already parsed, left a file behind.
  const std::vector<std::string> before = Listing();

  // Status 2 marks what is wrong in the arguments alone. Status 1 marks what goes wrong reading or
  // writing a file.
  const Refusal cases[] = {
      {{}, 2, "no command"},
      {{"plot"}, 2, "unknown command 'plot'"},
      {{"--play"}, 2, "--play takes one key script"},
      {{"info"}, 2, "info takes one NEC output file"},
      {{"info", "Y3REAL.OUT", "Y3REAL.OUT"}, 2, "info takes one NEC output file"},
      {{"info", "Y3REAL.OUT", "--pol", "X"}, 2, "--pol: 'X' is not H, V or C"},
      {{"info", "Y3REAL.OUT", "--pol"}, 2, "--pol: needs a value"},
      {{"info", "Y3REAL.OUT", "--mode", "12"}, 2, "unknown option --mode"},
      {{"info", "MISSING.OUT"}, 1, "MISSING.OUT: no such file"},
      {{"info", "sub"}, 1, "sub: cannot be opened"},
      {{"info", "YAGI3.INP"}, 1, "YAGI3.INP: cannot be read as NEC output"},
      {{"render", "Y3REAL.OUT"}, 2, "missing -o OUT.png"},
      {{"render", "-o", "x.png", "--polar", "--rect", "Y3REAL.OUT"}, 2, "exclude each other"},
      {{"render", "-o", "x.png", "--mode", "13", "Y3REAL.OUT"}, 2, "--mode: '13' is not"},
      {{"render", "-o", "x.png", "-o", "y.png", "Y3REAL.OUT"}, 2, "-o: given more than once"},
      {{"render", "-o", "x.png"}, 2, "one NEC output file or two to five"},
      {{"render", "-o", "x.png", "B.PLD"}, 2, "B.PLD: an overlay takes two to five .PLD files"},
      {{"render", "-o", "x.png", "B.PLD", "Y3REAL.OUT"}, 2, "Y3REAL.OUT: an overlay takes .PLD"},
      {{"render", "-o", "x.png", "B.PLD", "B.PLD", "B.PLD", "B.PLD", "B.PLD", "B.PLD"},
       2,
       "two to five"},
      {{"render", "-o", "x.png", "--pol", "H", "B.PLD", "B.PLD"}, 2, "--pol: plot data files"},
      {{"render", "-o", "x.png", "B.PLD", "A.PLD"}, 1, "A.PLD: cannot be read as plot data"},
      {{"render", "-o", "x.png", "YAGI3.INP"}, 1, "YAGI3.INP: cannot be read as NEC output"},
      {{"render", "-o", "nowhere/x.png", "Y3REAL.OUT"}, 1, "nowhere/x.png: cannot be written"},
      {{"pld", "Y3REAL.OUT"}, 2, "missing -o NAME.PLD"},
      {{"pld", "-o", "x.PLD"}, 2, "pld takes one NEC output file"},
      {{"pld", "-o", "x.PLD", "YAGI3.INP"}, 1, "YAGI3.INP: cannot be read as NEC output"},
      {{"pld", "-o", "nowhere/x.PLD", "Y3REAL.OUT"}, 1, "nowhere/x.PLD: cannot be written"},
      {{"pld", "-o", "x.PLD", "HUGE.OUT"}, 1, "HUGE.OUT: holds a frequency or a gain too large"},
      {{"render", "-o", "x.png", "B.PLD", "SHORT.PLD"}, 1, "SHORT.PLD: cannot be read"},
      {{"deck", "BIG.INP", "--freq", "14.2", "--segments", "11", "--driven", "2", "-o", "x.NEC"},
       1,
       "BIG.INP: holds a value no deck can be built from (run-time error 6)"},
      // Control characters of a name reach the terminal as text, never as controls.
      {{"info", "A\x1b]0;owned\x07\nB\x9b.OUT"},
       1,
       "A\\x1b]0;owned\\x07\\x0aB\\x9b.OUT: no such file"},
      {{"info", "\xc2\x9b\\\xe2\x82\xac.OUT"}, 1, "\\xc2\\x9b\\\\\xe2\x82\xac.OUT: no such file"},
  };
  // Every case runs in the same directory, each with a fresh Files object.
  for (const Refusal& r : cases) ExpectRefused(Run(r.Args), r);
  EXPECT_EQ(Listing(), before);
}

TEST_F(CommandLine, AFailedWriteIsReportedWithItsReason) {
  Copy({"nec2/Y3REAL.OUT"});
  // The failure is set before the command runs, so the pld write itself fails with the given
  // status.
  const CliRun run = Run({"pld", "Y3REAL.OUT", "-o", "Y3REAL.PLD"},
                         [](Files& f) { f.SimulateWriteFailure(FileStatus::kNoSpace); });
  // The reason appears in parentheses after the name, and no partial Y3REAL.PLD is left behind.
  ExpectRefused(run, {{"pld"}, 1, "Y3REAL.PLD: cannot be written (disk full)"});
  EXPECT_FALSE(dir_.Exists("Y3REAL.PLD"));
}

}  // namespace
}  // namespace lobemap::testing
