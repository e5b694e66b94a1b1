// Save Plot Data and overlays end to end: the file F5 writes, the overwrite
// question, the overlay sequence of F3 with both plots, and failed writes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "necout/nec_fixture.h"
#include "platform/os/files.h"
#include "support/e2e_session.h"
#include "support/screen_checks.h"

namespace lobemap::testing {
namespace {

class PlotDataTest : public ::testing::Test {
 protected:
  // Keys that plot the n-th file (from 1) of a list, leave the plot and save
  // its plot data under the proposed name.
  static std::string PlotAndSave(int n) {
    // n - 1 Downs select the n-th file; PlotAndSave(1) is "key F7\nkey Enter\nkey Esc\nkey F5\nkey
    // Enter\n", and Enter takes the offered name.
    std::string keys = "key F7\n";
    for (int i = 1; i < n; ++i) keys += "key Down\n";
    return keys + "key Enter\nkey Esc\nkey F5\nkey Enter\n";
  }
  static std::string Pick(int n) { return PickKeys(n); }
  TempDirectory dir_;
};

// Y3REAL.OUT is listed first, so Down plots Y5AZ15.OUT, and its prompt offers Y5AZ15 before Y3REAL
// is saved in turn.
TEST_F(PlotDataTest, SaveWritesTheFileOfTheTableWithTheProposedName) {
  dir_.CopyFixture("nec2/Y3REAL.OUT");
  dir_.CopyFixture("nec2/Y5AZ15.OUT");
  RunSession(
      "key F7\nkey Down\nkey Enter\nkey Esc\nkey F5\nscreen text prompt.txt\nkey Enter\n"
      "key F7\nkey Enter\nkey Esc\nkey F5\nkey Enter\n",
      dir_);
  const auto prompt = ReadTextDump(dir_, "prompt.txt");
  EXPECT_TRUE(Shows(prompt, "Enter Filename [.PLD]  Y5AZ15"));
  // An azimuth cut keeps its row order, an elevation cut is written reversed.
  EXPECT_EQ(dir_.Read("Y5AZ15.PLD"),
            ExpectedPlotDataFile(LoadFixture("Y5AZ15.OUT"), "  28.500", 1));
  EXPECT_EQ(dir_.Read("Y3REAL.PLD"),
            ExpectedPlotDataFile(LoadFixture("Y3REAL.OUT"), "  14.200", 2));
}

// Esc out of F3 (after a file was read) or F7 leaves the program as it was:
// the file plotted before, its name, its redraw.
TEST_F(PlotDataTest, EscOutOfAnOverlayOrAFileListKeepsThePlotBefore) {
  dir_.CopyFixture("nec2/Y3REAL.OUT");
  RunSession(
      "key F7\nkey Enter\nkey Esc\nkey F5\nkey Enter\nkey Alt+L\nkey R\n"
      "screen png before.png\nkey Esc\nscreen text menu.txt\n"
      "key F3\nkey Enter\nkey Esc\nscreen text overlay.txt\nkey Alt+L\nkey R\n"
      "screen png after.png\nkey Esc\nkey F7\nkey Esc\nkey Alt+F\nscreen text files.txt\n",
      dir_);
  ASSERT_TRUE(dir_.Exists("Y3REAL.PLD"));
  const auto menu = ReadTextDump(dir_, "menu.txt");
  const auto overlay = ReadTextDump(dir_, "overlay.txt");
  // Whole text dumps are compared, so any row changed by the Esc out of F3 fails the test.
  EXPECT_EQ(overlay, menu) << "the screen as before F3";
  EXPECT_EQ(ReadPngFile(dir_.File("after.png")).Rgb, ReadPngFile(dir_.File("before.png")).Rgb);
  const auto files = ReadTextDump(dir_, "files.txt");
  // Row 1 must still name the file that was plotted, after the Esc out of both F3 and F7.
  EXPECT_NE(files[0].find("File: Y3REAL.OUT"), std::string::npos) << files[0];
}

// The menu screen after F5 or a hard copy names the file written, once.
TEST_F(PlotDataTest, TheMenuScreenNamesTheFileJustWritten) {
  dir_.CopyFixture("nec2/Y3REAL.OUT");
  // With LOBE0001.PNG taken, the two hard copies from P and p must land in LOBE0002 and LOBE0003,
  // and row 24 names only the last.
  dir_.Write("LOBE0001.PNG", "taken");
  RunSession(
      "key F7\nkey Enter\nkey P\nkey p\nkey Esc\nscreen text copy.txt\nkey F5\nkey Enter\n"
      "screen text saved.txt\nkey Alt+L\nkey P\nkey Esc\nscreen text later.txt\n"
      "key F5\nkey Esc\nscreen text escaped.txt\n",
      dir_);
  EXPECT_EQ(ReadTextDump(dir_, "copy.txt")[23].substr(0, 23), " Written: LOBE0003.PNG ");
  EXPECT_TRUE(dir_.Exists("LOBE0002.PNG"));
  EXPECT_EQ(ReadTextDump(dir_, "saved.txt")[23].substr(0, 21), " Written: Y3REAL.PLD ");
  // The line about the written file goes after one redraw, and an F5 left with Esc writes nothing,
  // so nothing is named.
  EXPECT_FALSE(Shows(ReadTextDump(dir_, "later.txt"), "Written")) << "shown once";
  EXPECT_FALSE(Shows(ReadTextDump(dir_, "escaped.txt"), "Written")) << "nothing written";
}

TEST_F(PlotDataTest, SavingAgainAsksBeforeOverwriting) {
  dir_.CopyFixture("nec2/Y3REAL.OUT");
  dir_.Write("Y3REAL.PLD", "kept\r\n");
  // Tab then Enter answers NO; the second F5 is left with Esc at the question, and at least one
  // tone must sound in the session.
  const auto r = RunSession(PlotAndSave(1) +
                                "screen text ask.txt\nkey Tab\nkey Enter\n"
                                "key F5\nkey Enter\nkey Esc\nscreen text esc.txt\n",
                            dir_);
  EXPECT_TRUE(Shows(ReadTextDump(dir_, "ask.txt"), "Y3REAL.PLD Exists...Overwrite ?"));
  EXPECT_FALSE(Shows(ReadTextDump(dir_, "esc.txt"), "Overwrite"));
  EXPECT_EQ(dir_.Read("Y3REAL.PLD"), "kept\r\n") << "NO and Esc keep the old file";
  EXPECT_FALSE(r.Tones.empty());
  // YES replaces it.
  RunSession(PlotAndSave(1) + "key Enter\n", dir_);
  EXPECT_EQ(dir_.Read("Y3REAL.PLD"),
            ExpectedPlotDataFile(LoadFixture("Y3REAL.OUT"), "  14.200", 2));
}

// Five H-plane files: Y3PERF (12.83 dB), Y3REAL (11.98), Y5REAL (15.76),
// VERT (5.17) and EXAMPLE (8.08), overlaid in that order.
TEST_F(PlotDataTest, FiveFileOverlayInBothPlots) {
  for (const char* f : {"EXAMPLE.OUT", "VERT.OUT", "Y3PERF.OUT", "Y3REAL.OUT", "Y5REAL.OUT"})
    dir_.CopyFixture(std::string("nec2/") + f);
  std::string script;
  // Each file is plotted and saved in list order, so all five .PLD files exist before F3.
  for (int n = 1; n <= 5; ++n) script += PlotAndSave(n);
  // List order: EXAMPLE, VERT, Y3PERF, Y3REAL, Y5REAL.
  script +=
      "key F3\n" + Pick(3) + "screen text second.txt\n" + Pick(4) +
      "screen text question.txt\nkey Enter\n" + Pick(5) + "key Enter\n" + Pick(2) + "key Enter\n" +
      Pick(1) +
      "screen png polar.png\nkey Esc\nkey Alt+L\nkey R\n"
      "screen text nothing.txt\nkey F3\n" +
      Pick(3) + Pick(4) + "key Enter\n" + Pick(5) + "key Enter\n" + Pick(2) + "key Enter\n" +
      Pick(1) +
      "screen png rect.png\nkey Esc\n"
      "key F5\nscreen text f5.txt\nkey Alt+F\nscreen colors files.col\nscreen text files.txt\n";
  RunSession(script, dir_);

  // Overlay Another? is asked only from the third pick on, after two files have been chosen.
  EXPECT_FALSE(Shows(ReadTextDump(dir_, "second.txt"), "Overlay Another?"))
      << "no question before the second file";
  EXPECT_TRUE(Shows(ReadTextDump(dir_, "question.txt"), "Overlay Another?"));

  const Image polar = ReadPngFile(dir_.File("polar.png"));
  ASSERT_EQ(polar.Height, 480);
  EXPECT_TRUE(LabelAt(polar, 12, "PLOT SYMBOLS:", 0, 0));
  const std::string norm = "NORMALIZED AT  15.76 DBI";
  // The normalization is the highest maximum of the five, 15.76 dBi from Y5REAL.
  EXPECT_TRUE(LabelAt(polar, 12, norm, RightAligned(norm), 0)) << "the highest maximum";
  // The legend order follows the picks Pick(3), Pick(4), Pick(5), Pick(2), Pick(1).
  const char* names[] = {"Y3PERF.PLD", "Y3REAL.PLD", "Y5REAL.PLD", "VERT.PLD", "EXAMPLE.PLD"};
  const char prefixes[] = {'\x8E', '\x8D', '\x8C', '\x8B', '\x8A'};
  const char glyphs[] = {'+', 'x', '*', 'o', '\x07'};
  for (int s = 1; s <= 5; ++s) {
    const std::string legend =
        std::string(1, prefixes[s - 1]) + glyphs[s - 1] + " >>> " + names[s - 1];
    // Legend line s is at y = 8 × s, so from 8 for the first file down to 40 for the fifth.
    EXPECT_TRUE(LabelAt(polar, 12, legend, 0, 8 * s)) << legend;
  }
  EXPECT_FALSE(LabelAt(polar, 12, "OVER GROUND", 526, 16)) << "no ground label for overlays";
  for (std::uint32_t c : {kYellow, kLightMagenta, kLightRed, kCyan, kLightGreen})
    EXPECT_TRUE(HasColour(polar, c));

  // A redraw after an overlay draws no legend, so the overlay is not drawn again.
  EXPECT_FALSE(Shows(ReadTextDump(dir_, "nothing.txt"), "PLOT SYMBOLS")) << "no re-plot";

  const Image rect = ReadPngFile(dir_.File("rect.png"));
  EXPECT_TRUE(LabelAt(rect, 12, "OVERLAY H-PLANE PLOT", 48, 0));
  for (int s = 1; s <= 5; ++s) {
    const std::string legend =
        std::string(1, prefixes[s - 1]) + glyphs[s - 1] + " >>> " + names[s - 1];
    // y = 8 × (50 + s), from 408 for s = 1 to 440 for s = 5, in column 54.
    EXPECT_TRUE(LabelAt(rect, 12, legend, 54, 8 * (60 - 5 + s - 5))) << legend;
  }
  EXPECT_FALSE(LabelAt(rect, 12, "IMPEDANCE", 208, 423)) << "no impedance line";

  // After an overlay plot nothing can be saved.
  EXPECT_FALSE(Shows(ReadTextDump(dir_, "f5.txt"), "Enter Filename"));
  const int save_row = RowShowing(ReadTextDump(dir_, "files.txt"), "Save Plot Data");
  ASSERT_GE(save_row, 0);
  // "78" on the Save Plot Data entry is the grey of a disabled entry, as in nec_input_test.
  EXPECT_EQ(ReadTextDump(dir_, "files.col")[save_row].substr(2 * 5, 2), "78");
}

TEST_F(PlotDataTest, TwoAndThreeFilesAndEscAtTheQuestion) {
  dir_.CopyFixture("nec2/Y3FREEE.OUT");
  dir_.CopyFixture("nec2/Y5AZ15.OUT");
  // Y3FREEE.OUT is listed first and Y5AZ15.OUT second, so both are saved under their own names.
  std::string script = PlotAndSave(1) + PlotAndSave(2);
  // Two files, "NO": plotted with two legend lines.
  script += "key F3\n" + Pick(1) + Pick(2) + "key Tab\nkey Enter\nscreen png two.png\nkey Esc\n";
  // Three files (one chosen twice).
  script += "key F3\n" + Pick(1) + Pick(2) + "key Enter\n" + Pick(2) +
            "key Tab\nkey Enter\nscreen png three.png\nkey Esc\n";
  // Esc at the question: nothing is plotted.
  script += "key F3\n" + Pick(1) + Pick(2) + "key Esc\nscreen text esc.txt\n";
  RunSession(script, dir_);
  const Image two = ReadPngFile(dir_.File("two.png"));
  EXPECT_TRUE(LabelAt(two, 12, "\x8E+ >>> Y3FREEE.PLD", 0, 8));
  EXPECT_TRUE(LabelAt(two, 12, "\x8Dx >>> Y5AZ15.PLD", 0, 16));
  // With NO after two files there are exactly two legend lines, and the third slot stays empty.
  EXPECT_FALSE(LabelAt(two, 12, "\x8C* >>> Y5AZ15.PLD", 0, 24));
  const Image three = ReadPngFile(dir_.File("three.png"));
  // A file picked twice gets a third legend line of its own.
  EXPECT_TRUE(LabelAt(three, 12, "\x8C* >>> Y5AZ15.PLD", 0, 24));
  const std::string norm = "NORMALIZED AT  15.58 DBI";
  EXPECT_TRUE(LabelAt(three, 12, norm, RightAligned(norm), 0));
  const auto esc = ReadTextDump(dir_, "esc.txt");
  EXPECT_FALSE(Shows(esc, "Overlay Another?"));
  // Esc at Overlay Another? goes back to the menu without plotting.
  EXPECT_TRUE(Shows(esc, "Hit <ALT>"));
}

TEST_F(PlotDataTest, FailedWritesShowTheirMessageAndKeepTheOldFile) {
  struct Case {
    FileStatus Failure;
    const char* Message;
  };
  for (const Case& c : {Case{FileStatus::kNoSpace, "  Disk full"},
                        Case{FileStatus::kPermission, "  Path/file access error"}}) {
    TempDirectory dir;
    dir.CopyFixture("nec2/Y3REAL.OUT");
    dir.Write("Y3REAL.PLD", "old\r\n");
    SessionOptions options;
    // Prepare runs once per session, so each case sets its own failure on the simulated disk; the
    // lambda uses c within the same loop pass.
    options.Prepare = [&](Pc& pc) { pc.Disk().SimulateWriteFailure(c.Failure); };
    const auto r = RunSession(PlotAndSave(1) +
                                  "key Enter\nscreen text error.txt\nkey Enter\n"
                                  "screen text after.txt\n",
                              dir, options);
    // The message must show after the YES to overwrite and be gone after the next Enter, while the
    // old file stays as it was and at least two tones sound.
    EXPECT_TRUE(Shows(ReadTextDump(dir, "error.txt"), c.Message)) << c.Message;
    EXPECT_FALSE(Shows(ReadTextDump(dir, "after.txt"), c.Message));
    EXPECT_EQ(dir.Read("Y3REAL.PLD"), "old\r\n");
    EXPECT_GE(r.Tones.size(), 2u);
  }
}

TEST_F(PlotDataTest, UnreadablePlotDataFilesGiveLoadingError) {
  std::string rows;
  // j from 0 to 182 gives 183 rows after the two-line header.
  for (int j = 0; j <= 182; ++j) rows += " " + std::to_string(j) + "     1.00\r\n";
  struct Case {
    const char* Name;
    std::string Content;
  };
  for (const Case& c : {Case{"EMPTY.PLD", ""}, Case{"LONG.PLD", "  14.200\r\n 1\r\n" + rows},
                        Case{"BINARY.PLD", std::string("\x01\xff\x00\x7f\x80", 5)}}) {
    TempDirectory dir;
    dir.Write(c.Name, c.Content);
    // The only file in the directory is first in the F3 list, so Enter opens it.
    RunSession("key F3\nkey Enter\nscreen text error.txt\n", dir);
    EXPECT_TRUE(Shows(ReadTextDump(dir, "error.txt"), "  Loading error")) << c.Name;
  }
}

}  // namespace
}  // namespace lobemap::testing
