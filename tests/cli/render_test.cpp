// lobemap render draws exactly what the interactive program shows for the
// same input: compared pixel for pixel with the plot screen of a session.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "cli_rig.h"
#include "support/screen_checks.h"

namespace lobemap::testing {
namespace {

// PickKeys(n) gives the keys that choose the nth entry of a list on screen, counted from 1: with
// the list Y3FREEE.OUT, Y3REAL.OUT, Y5AZ15.OUT, Pick(2) chooses Y3REAL.OUT, the file the matching
// render arguments name.
std::string Pick(int n) { return PickKeys(n); }

// Width and height are asserted before the loop, so it never reads past the end of the smaller
// buffer; the check on a positive width stops two empty images from passing as equal.
void ExpectSamePicture(const Image& rendered, const Image& shown, const std::string& what) {
  ASSERT_GT(rendered.Width, 0) << what;
  ASSERT_EQ(rendered.Width, shown.Width) << what;
  ASSERT_EQ(rendered.Height, shown.Height) << what;
  // Every differing pixel is counted rather than stopping at the first, so a failure reports how
  // much of the picture changed.
  std::size_t differing = 0;
  for (std::size_t i = 0; i < rendered.Rgb.size(); ++i)
    differing += rendered.Rgb[i] != shown.Rgb[i];
  EXPECT_EQ(differing, 0u) << what;
}

// One session and render pair: the keys drive the interactive program under the given adapter, and
// the arguments must make render draw the same screen.
struct Case {
  const char* What;
  AdapterType Adapter;
  std::string Keys;  // options set in the menus, then the plot command and its file list
  std::vector<std::string> Args;
  int Height;  // of the mode's screen
};

// Each test copies its fixtures into dir_ first; the session and the render both run in that
// directory.
class Render : public CliTest {
 protected:
  // Plays the keys, renders with the arguments, and compares the pictures.
  void ExpectRenderShowsTheSession(const Case& c) {
    SessionOptions options;
    options.Adapter = c.Adapter;
    // The screen command after the keys saves the plot screen the session ends on as shown.png,
    // the picture render must match.
    RunSession(c.Keys + "screen png shown.png\n", dir_, options);
    std::vector<std::string> args = {"render", "-o", "rendered.png"};
    args.insert(args.end(), c.Args.begin(), c.Args.end());
    const CliRun run = Run(args);
    // Asserted so that a failed render stops before reading a picture that may not exist; the
    // error text is shown with the case name.
    ASSERT_EQ(run.Status, 0) << c.What << run.Err;
    const Image rendered = ReadPngFile(dir_.File("rendered.png"));
    SCOPED_TRACE(c.What);
    // Pictures of modes with different screen heights go through the same check, with the height
    // taken from the case.
    CanvasOf(rendered, c.Height);  // the mode's screen, in its viewed shape
    ExpectSamePicture(rendered, ReadPngFile(dir_.File("shown.png")), c.What);
  }
};

// Four cases over VGA, EGA and CGA with screen heights 480, 350 and 200; each menu choice in the
// keys has its option in the arguments, as Alt+P V with --pol V, and Alt+L R with --rect.
TEST_F(Render, NecOutputFileAsTheInteractivePlotShowsIt) {
  // Listed as Y3FREEE.OUT, Y3REAL.OUT, Y5AZ15.OUT.
  Copy({"nec2/Y3FREEE.OUT", "nec2/Y3REAL.OUT", "nec2/Y5AZ15.OUT"});
  const Case cases[] = {
      {"polar, colour VGA", AdapterType::kVga, "key F7\n" + Pick(2), {"Y3REAL.OUT"}, 480},
      {"rectangular, vertical polarization, colour EGA",
       AdapterType::kEga,
       "key Alt+P\nkey V\nkey Alt+L\nkey R\nkey F7\n" + Pick(3),
       {"--rect", "--mode", "9", "--pol", "V", "Y5AZ15.OUT"},
       350},
      {"polar, monochrome VGA",
       AdapterType::kVga,
       "key Alt+M\nkey M\nkey F7\n" + Pick(1),
       {"--mode", "11", "--polar", "Y3FREEE.OUT"},
       480},
      {"rectangular, horizontal polarization, CGA",
       AdapterType::kCga,
       "key Alt+P\nkey H\nkey Alt+L\nkey R\nkey F7\n" + Pick(2),
       {"--rect", "--pol", "H", "--mode", "2", "Y3REAL.OUT"},
       200},
  };
  for (const Case& c : cases) ExpectRenderShowsTheSession(c);
}

TEST_F(Render, OverlayAsTheInteractivePlotShowsIt) {
  Copy({"nec2/Y3PERF.OUT", "nec2/Y3REAL.OUT", "nec2/Y5REAL.OUT", "nec2/Y5AZ15.OUT"});
  // The overlays read plot data files, so each one is first made with pld from its NEC output
  // file, and a failure names the file.
  for (const char* name : {"Y3PERF", "Y3REAL", "Y5REAL", "Y5AZ15"}) {
    const std::string n(name);
    ASSERT_EQ(Run({"pld", n + ".OUT", "-o", n + ".PLD"}).Status, 0) << name;
  }
  // Listed as Y3PERF.PLD, Y3REAL.PLD, Y5AZ15.PLD, Y5REAL.PLD. After the
  // second file Enter answers YES to "Overlay Another?", Tab Enter NO.
  const Case cases[] = {
      {"three elevation cuts, polar",
       AdapterType::kVga,
       "key F3\n" + Pick(1) + Pick(2) + "key Enter\n" + Pick(4) + "key Tab\nkey Enter\n",
       {"Y3PERF.PLD", "Y3REAL.PLD", "Y5REAL.PLD"},
       480},
      {"azimuth and elevation cut, rectangular, monochrome EGA",
       AdapterType::kEga,
       "key Alt+M\nkey M\nkey Alt+L\nkey R\nkey F3\n" + Pick(3) + Pick(2) + "key Tab\nkey Enter\n",
       {"--rect", "--mode", "10", "Y5AZ15.PLD", "Y3REAL.PLD"},
       350},
  };
  for (const Case& c : cases) ExpectRenderShowsTheSession(c);
}

// The rig fixes the moment each run gets, so two renders of the same input give the same bytes.
TEST_F(Render, SourceDateEpochMakesTheFileReproducible) {
  Copy({"nec2/Y3REAL.OUT"});
  ASSERT_EQ(Run({"render", "-o", "a.png", "Y3REAL.OUT"}).Status, 0);
  ASSERT_EQ(Run({"render", "-o", "b.png", "Y3REAL.OUT"}).Status, 0);
  EXPECT_EQ(dir_.Read("a.png"), dir_.Read("b.png"));
  // The moment is what the plot shows as its time and date.
  EXPECT_TRUE(LabelAt(ReadPngFile(dir_.File("a.png")), 12, "22:13", 576, 464));
  // The date label is looked for at (536, 472), just below the time label at (576, 464).
  EXPECT_TRUE(LabelAt(ReadPngFile(dir_.File("a.png")), 12, "11-14-2023", 536, 472));
  // 100,000 seconds after the moment the process test passes as SOURCE_DATE_EPOCH, which that test
  // shows is also the rig's default; the date label must move with it.
  epoch_ = 1700100000;  // a day later
  ASSERT_EQ(Run({"render", "-o", "c.png", "Y3REAL.OUT"}).Status, 0);
  EXPECT_TRUE(LabelAt(ReadPngFile(dir_.File("c.png")), 12, "11-16-2023", 536, 472));
}

// The program itself, as a process: main() hands its words to the command line.
TEST_F(Render, SweepChartAsTheFrequencyListShowsIt) {
  // Listed as DIPSWEEP.OUT, Y5SWEEP.OUT; the chart is the first entry of a
  // file's frequency list.
  Copy({"real/DIPSWEEP.OUT", "real/Y5SWEEP.OUT"});
  // Pick(2) or Pick(1) chooses the file, then Pick(1) takes the sweep chart, the first entry of
  // its frequency list; DIPSWEEP.OUT has three frequencies, Y5SWEEP.OUT five.
  const Case cases[] = {
      {"five frequencies, colour VGA",
       AdapterType::kVga,
       "key F7\n" + Pick(2) + Pick(1),
       {"--sweep", "Y5SWEEP.OUT"},
       480},
      {"three frequencies, monochrome EGA",
       AdapterType::kEga,
       "key Alt+M\nkey M\nkey F7\n" + Pick(1) + Pick(1),
       {"--sweep", "--mode", "10", "DIPSWEEP.OUT"},
       350},
      {"five frequencies, CGA",
       AdapterType::kCga,
       "key F7\n" + Pick(2) + Pick(1),
       {"--sweep", "--mode", "2", "Y5SWEEP.OUT"},
       200},
  };
  for (const Case& c : cases) ExpectRenderShowsTheSession(c);
}

TEST_F(Render, SmithChartAsTheFrequencyListShowsIt) {
  // Listed as DIPSWEEP.OUT, Y5SWEEP.OUT; the Smith chart is the second entry
  // of a file's frequency list, and Z on it asks for Z0.
  Copy({"real/DIPSWEEP.OUT", "real/Y5SWEEP.OUT"});
  // The second case presses Z on the Smith chart and types 75 as Z0, matched by --z0 75; the first
  // keeps the 50 ohms given by --smith alone.
  const Case cases[] = {
      {"Z0 of 50 ohms, colour VGA",
       AdapterType::kVga,
       "key F7\n" + Pick(2) + Pick(2),
       {"--smith", "Y5SWEEP.OUT"},
       480},
      {"Z0 of 75 ohms, CGA",
       AdapterType::kCga,
       "key F7\n" + Pick(1) + Pick(2) + "key Z\ntype 75\nkey Enter\n",
       {"--smith", "--z0", "75", "--mode", "2", "DIPSWEEP.OUT"},
       200},
  };
  for (const Case& c : cases) ExpectRenderShowsTheSession(c);
  // Options that conflict with --smith, and a Z0 of zero, end with status 2.
  const Refusal refused[] = {
      {{"render", "--smith", "--sweep", "-o", "x.png", "Y5SWEEP.OUT"},
       2,
       "--sweep and --smith exclude each other"},
      {{"render", "--smith", "--polar", "-o", "x.png", "Y5SWEEP.OUT"},
       2,
       "--polar: not with --smith"},
      {{"render", "--smith", "--z0", "0", "-o", "x.png", "Y5SWEEP.OUT"}, 2, "--z0"},
  };
  for (const Refusal& r : refused) ExpectRefused(Run(r.Args), r);
  // No refused render may leave its x.png behind.
  EXPECT_FALSE(dir_.Exists("x.png"));
}

// Y3REAL is at 14.2 MHz and the first block of Y5SWEEP at 28 MHz, so their overlay must show each
// curve's frequency in its legend line.
TEST_F(Render, OverlayOfDifferentFrequenciesGivesEachCurvesFrequency) {
  Copy({"nec2/Y3REAL.OUT", "real/Y5SWEEP.OUT", "nec2/Y3PERF.OUT"});
  for (const char* name : {"Y3REAL", "Y5SWEEP", "Y3PERF"}) {
    const std::string n(name);
    ASSERT_EQ(Run({"pld", n + ".OUT", "-o", n + ".PLD"}).Status, 0) << name;
  }
  ASSERT_EQ(Run({"render", "-o", "mixed.png", "Y3REAL.PLD", "Y5SWEEP.PLD"}).Status, 0);
  const Image mixed = ReadPngFile(dir_.File("mixed.png"));
  // The legend lines are looked for at y 8 and y 16, one text row apart, starting at the left
  // edge.
  EXPECT_TRUE(LabelAt(mixed, 12, "\x8e+ >>> Y3REAL.PLD  14.200 MHZ", 0, 8));
  EXPECT_TRUE(LabelAt(mixed, 12, "\x8dx >>> Y5SWEEP.PLD  28.000 MHZ", 0, 16));
  // With frequencies that differ, a right aligned note at y 456 takes the place of the single
  // frequency label.
  EXPECT_TRUE(LabelAt(mixed, 12, "IN LEGEND", RightAligned("IN LEGEND"), 456));
  ASSERT_EQ(Run({"render", "--rect", "-o", "rect.png", "Y3REAL.PLD", "Y5SWEEP.PLD"}).Status, 0);
  // The rectangular plot puts its note in the top row, at x 412.
  EXPECT_TRUE(LabelAt(ReadPngFile(dir_.File("rect.png")), 12, "FREQUENCIES IN LEGEND", 412, 0));
  // Curves of one frequency keep the one label and their plain legend.
  ASSERT_EQ(Run({"render", "-o", "same.png", "Y3REAL.PLD", "Y3PERF.PLD"}).Status, 0);
  // Y3REAL and Y3PERF share 14.2 MHz, so the legend line has no frequency and the single right
  // aligned frequency label returns.
  const Image same = ReadPngFile(dir_.File("same.png"));
  EXPECT_TRUE(LabelAt(same, 12, "\x8e+ >>> Y3REAL.PLD", 0, 8));
  EXPECT_TRUE(LabelAt(same, 12, "14.200 MHZ", RightAligned("14.200 MHZ"), 456));
}

TEST_F(Render, SweepChartOfEveryFrequency) {
  Copy({"real/Y5SWEEP.OUT", "real/Y3GRID.OUT"});
  // Mode 12 gives the 480 line screen and mode 2 the 200 line one; CanvasOf checks each chart
  // against that height.
  for (const char* mode : {"12", "2"}) {
    const CliRun run = Run({"render", "--sweep", "--mode", mode, "-o", "chart.png", "Y5SWEEP.OUT"});
    ASSERT_EQ(run.Status, 0) << run.Err;
    const Image chart = ReadPngFile(dir_.File("chart.png"));
    CanvasOf(chart, mode == std::string("12") ? 480 : 200);  // in the screen's viewed shape
  }
  const CliRun z0 = Run({"render", "--sweep", "--z0", "25", "-o", "z0.png", "Y5SWEEP.OUT"});
  ASSERT_EQ(z0.Status, 0) << z0.Err;
  // The status of this run is not checked; it only provides the chart with the default Z0 for the
  // comparison below.
  Run({"render", "--sweep", "-o", "chart.png", "Y5SWEEP.OUT"});
  // A chart drawn with --z0 25 must differ from the default, which shows that --z0 reaches the
  // sweep chart.
  EXPECT_NE(dir_.Read("z0.png"), dir_.Read("chart.png"));

  // A file of one frequency ends with status 1; an option that conflicts with --sweep, a second
  // input file, or --z0 without --sweep ends with status 2.
  const Refusal refused[] = {
      {{"render", "--sweep", "-o", "x.png", "Y3GRID.OUT"},
       1,
       "Y3GRID.OUT: holds one frequency; a sweep chart needs two"},
      {{"render", "--sweep", "--rect", "-o", "x.png", "Y5SWEEP.OUT"},
       2,
       "--rect: not with --sweep"},
      {{"render", "--sweep", "--pol", "H", "-o", "x.png", "Y5SWEEP.OUT"}, 2, "--pol: not with"},
      {{"render", "--sweep", "-o", "x.png", "Y5SWEEP.OUT", "Y3GRID.OUT"},
       2,
       "render --sweep takes one NEC output file"},
      {{"render", "--z0", "75", "-o", "x.png", "Y3GRID.OUT"}, 2, "--z0: only with --sweep"},
  };
  for (const Refusal& r : refused) ExpectRefused(Run(r.Args), r);
  EXPECT_FALSE(dir_.Exists("x.png"));
}

// Runs the built binary through the shell and compares its results with the in-process run above.
TEST_F(Render, TheProgramRunsTheCommandsAndReportsStatus) {
  Copy({"nec2/Y3REAL.OUT"});
  ASSERT_EQ(Run({"render", "-o", "inproc.png", "Y3REAL.OUT"}).Status, 0);
  // The process takes the moment of its plots from its environment.
  const std::string run =
      "cd '" + dir_.Path() + "' && SOURCE_DATE_EPOCH=1700000000 " + LOBEMAP_BINARY;
  // std::system runs the line through a shell; stderr goes to err.txt so it does not mix with the
  // test's own output.
  int status = std::system((run + " render -o proc.png Y3REAL.OUT 2>err.txt").c_str());
  // WEXITSTATUS takes the exit code out of the wait status std::system returns.
  EXPECT_EQ(WEXITSTATUS(status), 0);
  // Equal bytes show that a process given 1700000000 as SOURCE_DATE_EPOCH draws exactly what the
  // in-process rig draws by default.
  EXPECT_EQ(dir_.Read("proc.png"), dir_.Read("inproc.png"));
  status = std::system(("cd '" + dir_.Path() + "' && SOURCE_DATE_EPOCH=1700100000 " +
                        LOBEMAP_BINARY + " render -o later.png Y3REAL.OUT")
                           .c_str());
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_TRUE(LabelAt(ReadPngFile(dir_.File("later.png")), 12, "11-16-2023", 536, 472));
  // A missing input file ends with status 1, and the message on stderr starts with the program's
  // name.
  status = std::system((run + " info MISSING.OUT >out.txt 2>err.txt").c_str());
  EXPECT_EQ(WEXITSTATUS(status), 1);
  EXPECT_EQ(dir_.Read("err.txt"), "lobemap: MISSING.OUT: no such file\n");
  // Omitting -o is a usage error, status 2.
  status = std::system((run + " render Y3REAL.OUT >out.txt 2>err.txt").c_str());
  EXPECT_EQ(WEXITSTATUS(status), 2);
  EXPECT_EQ(dir_.Read("err.txt"), "lobemap: missing -o OUT.png\n");
  // --version writes to stdout and ends with status 0.
  status = std::system((run + " --version >out.txt 2>err.txt").c_str());
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(dir_.Read("out.txt"), "LOBEMAP 4.7\n");
}

}  // namespace
}  // namespace lobemap::testing
