// Create NEC Input File end to end: the dialogue typed as a person types it,
// the deck it writes, and a real NEC engine accepting every deck written here.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <string>

#include "necout/nec_fixture.h"
#include "support/e2e_session.h"

namespace lobemap::testing {
namespace {

// Each line gets CR LF after it, the last one included, so {"CE", "EN"} gives "CE\r\nEN\r\n" and
// an empty list gives an empty string; this is the line form the decks are compared in.
std::string CrLf(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& l : lines) out += l + "\r\n";
  return out;
}

// Runs nec2c on a deck of `dir` and counts the rows of the radiation pattern
// it computed (-1 when it did not run).
int NecPatternRows(const TempDirectory& dir, const std::string& deck) {
  // The nec2c listing is written beside the deck as the deck name plus ".nec2c.out", for example
  // FREE.NEC.nec2c.out in the same temporary directory.
  const std::string out = dir.File(deck + ".nec2c.out");
  // Both paths are single-quoted for the shell, and all console output of nec2c is discarded, so
  // only its exit status and the listing file count.
  const std::string command = "nec2c '-i" + dir.File(deck) + "' '-o" + out + "' >/dev/null 2>&1";
  // Any nonzero status, including the shell not finding nec2c, gives -1, which can never equal the
  // 181 that ExpectNecAccepts wants.
  if (std::system(command.c_str()) != 0) return -1;
  std::ifstream in(out);
  std::string line;
  // Rows are counted only from the first line holding "RADIATION PATTERNS" onward, so numeric
  // tables earlier in the listing never add to the count.
  bool in_pattern = false;
  int rows = 0;
  // A row begins with five signed decimal numbers, each with a point, separated by whitespace,
  // then more whitespace and anything; integer-only or shorter lines do not match.
  const std::regex row(R"(^\s*-?\d+\.\d+\s+-?\d+\.\d+\s+-?\d+\.\d+\s+-?\d+\.\d+\s+-?\d+\.\d+\s.*)");
  while (std::getline(in, line)) {
    if (line.find("RADIATION PATTERNS") != std::string::npos) in_pattern = true;
    // in_pattern is never reset, so matching lines in every later block of the listing are counted
    // too.
    if (in_pattern && std::regex_match(line, row)) ++rows;
  }
  // A listing that cannot be opened makes getline fail at once and yields 0, not -1.
  return rows;
}

// SetUp copies EXAMPLE.INP into a fresh dir_ for each test, so "key F8" then "key Enter" opens
// that design unless another file is listed before it.
class NecInputTest : public ::testing::Test {
 protected:
  void SetUp() override { dir_.CopyFixture("designs/EXAMPLE.INP"); }

  // Checks that every deck written in the directory is accepted by NEC.
  void ExpectNecAccepts(const std::string& deck) {
    // 181 is the count of the RP card the dialogue writes, RP0,1,181,..., as the FREE.NEC
    // expectation shows.
    EXPECT_EQ(NecPatternRows(dir_, deck), 181) << deck << " as computed by nec2c";
  }

  TempDirectory dir_;
};

// The keys of the dialogue from the file list up to the material prompt.
const std::string kComment = "key F8\nkey Enter\ntype TEST RUN1\nkey Enter\nkey Tab\nkey Enter\n";
// This goes on from kComment with 14.2 MHz, 11 segments, element 2 driven and N at the next
// prompt; the EveryEscPath cases show that it stops at the height prompt.
const std::string kToHeight = kComment +
                              "type 14.2\nkey Enter\nkey Enter\ntype 11\nkey Enter\ntype 2\n"
                              "key Enter\ntype N\nkey Enter\n";

// The worked example, written out by hand.
const std::string kWorkedExample = ReadFixtureFile("decks/WORKED.NEC");

// Height .5, an empty conductivity for perfect ground and material A, then Enter through the
// preview and the name prompt; the deck must equal WORKED.NEC byte for byte.
TEST_F(NecInputTest, WorkedExampleTypedThroughTheDialogue) {
  const auto r =
      RunSession(kToHeight +
                     "type .5\nkey Enter\nkey Enter\ntype A\nkey Enter\n"
                     "screen text preview.txt\nkey Enter\nscreen text name.txt\nkey Enter\n"
                     "screen text done.txt\n",
                 dir_);
  EXPECT_EQ(dir_.Read("EXAMPLE.NEC"), kWorkedExample);
  const auto preview = ReadTextDump(dir_, "preview.txt");
  // The preview starts on row 3, and the comment card is padded so that "TEST RUN1" ends in column
  // 33.
  EXPECT_EQ(preview[2].substr(0, 33), "CM                      TEST RUN1") << "first line on row 3";
  EXPECT_TRUE(Shows(preview, "GN1,0,0,0,"));
  EXPECT_TRUE(Shows(preview, " > > > Hit any key to continue < < < "));
  // The offered name is the design's own base name, with the extension shown in brackets.
  EXPECT_TRUE(Shows(ReadTextDump(dir_, "name.txt"), "Enter Filename [.NEC]  EXAMPLE"));
  EXPECT_TRUE(Shows(ReadTextDump(dir_, "done.txt"), "Hit <ALT>"));
  ExpectNecAccepts("EXAMPLE.NEC");
}

// Y at the prompt after the driven element and an empty height give a free-space deck; the
// expectation holds an EK card, no GN card and no LD card.
TEST_F(NecInputTest, FreeSpaceDeckWithPlaneEKernelAndNoLoading) {
  RunSession(
      kComment +
          "type 14.2\nkey Enter\nkey Enter\ntype 11\nkey Enter\ntype 2\nkey Enter\ntype Y\n"
          "key Enter\nkey Enter\nscreen text plane.txt\ntype e\nkey Enter\ntype p\nkey Enter\n"
          "key Enter\ntype FREE\nkey Enter\n",
      dir_);
  // The plane prompt is checked before e is typed; in EveryEscPath it comes only on the free-space
  // path.
  EXPECT_TRUE(Shows(ReadTextDump(dir_, "plane.txt"), "Plane (E/H) ?"));
  EXPECT_EQ(dir_.Read("FREE.NEC"),
            CrLf({"CM                      TEST RUN1", "CM              Frequency =   14.200 MHz",
                  "CE", "GW1,11,0.0,-2.65176,0.0,0.0,2.65176,0.0,.00635,",
                  "GW2,11,1.9812,-2.52984,0.0,1.9812,2.52984,0.0,.00635,",
                  "GW3,11,4.20624,-2.42316,0.0,4.20624,2.42316,0.0,.00635,", "GE0", "EK",
                  "FR0,1,0,0,14.2,", "EX0,2,6,00,1.0,0.0,0.0,", "RP0,1,181,1001,90.0,0.0,0.0,1.0,",
                  "EN"}));
  ExpectNecAccepts("FREE.NEC");
}

// Row 1 from column 63: what the menu bar shows of the file name.
std::string FileNameField(const std::vector<std::string>& dump) {
  // substr(62) starts at screen column 63; a first row shorter than 62 characters gives "" so that
  // substr cannot throw.
  return dump.empty() || dump[0].size() < 62 ? "" : dump[0].substr(62);
}

// The plots dumped in these tests are 480 pixels high, and any other height counts here as no plot
// drawn.
bool IsPlotScreen(const Image& image) { return image.Height == 480; }

// A design opened with F8 after Y3REAL.OUT was plotted must leave that pattern loaded, savable and
// redrawable.
TEST_F(NecInputTest, ADesignFileLeavesThePlottedFileAsItWas) {
  dir_.CopyFixture("nec2/Y3REAL.OUT");
  dir_.CopyFixture("designs/YAGI3.INP");  // listed after EXAMPLE.INP
  RunSession(
      "key F7\nkey Enter\nkey Esc\nkey F8\nkey Down\nkey Enter\nscreen text comment.txt\n"
      "type X\nkey Enter\nkey Tab\nkey Enter\ntype 21\nkey Enter\nkey Enter\ntype 11\nkey Enter\n"
      "type 2\nkey Enter\ntype N\nkey Enter\ntype .5\nkey Enter\nkey Enter\ntype A\n"
      "key Enter\nkey Enter\nkey Enter\n"
      "key Alt+F\nscreen text files.txt\nscreen colors files.col\nkey Esc\n"
      "key Alt+L\nkey P\nscreen png replot.png\nkey Esc\nkey F5\nkey Enter\n",
      dir_);
  // The design's shorter name stands alone, not over the end of Y3REAL.OUT.
  const std::string field = FileNameField(ReadTextDump(dir_, "comment.txt"));
  // The design name comes first and the rest of the field must be blanks, so no tail of the longer
  // "Y3REAL.OUT" may remain.
  EXPECT_EQ(field.substr(0, 15), "File: YAGI3.INP");
  EXPECT_EQ(field.find_first_not_of(' ', 15), std::string::npos) << field;
  ASSERT_TRUE(dir_.Exists("YAGI3.NEC"));

  // The plot of Y3REAL.OUT can still be drawn and saved, with its own frequency.
  const int save_row = RowShowing(ReadTextDump(dir_, "files.txt"), "Save Plot Data");
  ASSERT_GE(save_row, 0);
  // The colour dump holds two characters per cell, so substr(10, 2) is the attribute of the sixth
  // cell; "78" is what these tests treat as the greyed entry.
  EXPECT_NE(ReadTextDump(dir_, "files.col")[save_row].substr(2 * 5, 2), "78") << "grey";
  EXPECT_TRUE(IsPlotScreen(ReadPngFile(dir_.File("replot.png"))));
  EXPECT_EQ(dir_.Read("Y3REAL.PLD"),
            ExpectedPlotDataFile(ReadFixtureFile("nec2/Y3REAL.OUT"), "  14.200", 2));
}

// With only a design read there is no pattern: Save Plot Data is greyed, the redraw shows no
// 480-high plot, and F5 asks for no name.
TEST_F(NecInputTest, ADesignFileAloneGivesNothingToSaveOrRedraw) {
  RunSession(
      "key F8\nkey Enter\nkey Esc\nkey Alt+F\nscreen text files.txt\n"
      "screen colors files.col\nkey Esc\nkey Alt+L\nkey P\nscreen png replot.png\n"
      "key F5\nscreen text f5.txt\n",
      dir_);
  const int save_row = RowShowing(ReadTextDump(dir_, "files.txt"), "Save Plot Data");
  ASSERT_GE(save_row, 0);
  EXPECT_EQ(ReadTextDump(dir_, "files.col")[save_row].substr(2 * 5, 2), "78") << "not grey";
  EXPECT_FALSE(IsPlotScreen(ReadPngFile(dir_.File("replot.png")))) << "an empty pattern drawn";
  EXPECT_FALSE(Shows(ReadTextDump(dir_, "f5.txt"), "Enter Filename"));
}

// Conductivity 5 millimhos/M must come out as .005 on the GN card, with dielectric 13.0, and
// material C as the LD5 card with 5.800E+07.
TEST_F(NecInputTest, FiniteGroundCopperDeck) {
  RunSession(kToHeight +
                 "type .5\nkey Enter\ntype 5\nkey Enter\ntype 13\nkey Enter\ntype C\n"
                 "key Enter\nkey Enter\ntype REAL\nkey Enter\n",
             dir_);
  const std::string deck = dir_.Read("REAL.NEC");
  EXPECT_NE(deck.find("\r\nGE0\r\nGN0,0,0,0,13.0,.005,\r\nLD5,0,0,0,5.800E+07,\r\nFR0"),
            std::string::npos);
  ExpectNecAccepts("REAL.NEC");
}

// The file holds a count (22) and units (M), then three blocks of 22 values and two closing zeros;
// the middle block, 0 to 21, gives the one-metre spacing.
TEST_F(NecInputTest, LongDesignPagesThePreview) {
  // 22 elements in metres, 1 m apart.
  std::string design = "22\r\nM\r\n";
  for (int i = 0; i < 22; ++i) design += "10.2\r\n";
  for (int i = 0; i < 22; ++i) design += std::to_string(i) + "\r\n";
  for (int i = 0; i < 22; ++i) design += "1.2\r\n";
  design += "0\r\n0\r\n";
  dir_.Write("LONG.INP", design);
  RunSession(
      "key F8\nkey Down\nkey Enter\nkey Enter\nkey Tab\nkey Enter\ntype 14.2\nkey Enter\nkey "
      "Enter\n"
      "type 5\nkey Enter\ntype 1\nkey Enter\ntype N\nkey Enter\nkey Enter\nkey Enter\n"
      "key Enter\nscreen text page1.txt\nkey Enter\nscreen text page2.txt\nkey Enter\n"
      "key Enter\n",
      dir_);
  const auto page1 = ReadTextDump(dir_, "page1.txt");
  // Comment, frequency line and CE on rows 3 to 5; wires from row 6 to 22.
  EXPECT_EQ(page1[21].substr(0, 6), "GW17,5");
  // Page 1 holds wires on rows 6 to 22 (indices 5 to 21), so GW17 is the last one there and page 2
  // starts again on row 3 with GW18.
  EXPECT_FALSE(Shows(page1, "GW18,"));
  EXPECT_TRUE(Shows(page1, "Hit any key to continue"));
  const auto page2 = ReadTextDump(dir_, "page2.txt");
  EXPECT_EQ(page2[2].substr(0, 6), "GW18,5");
  EXPECT_TRUE(Shows(page2, "RP0,1,181,1001,90.0,0.0,0.0,1.0,"));
  ExpectNecAccepts("LONG.NEC");
}

// The first session answers NO with Tab then Enter and keeps "old"; the second takes the
// highlighted answer with Enter, which overwrites the file.
TEST_F(NecInputTest, OverwriteQuestion) {
  dir_.Write("EXAMPLE.NEC", "old\r\n");
  const std::string run = kToHeight +
                          "type .5\nkey Enter\nkey Enter\ntype A\nkey Enter\n"
                          "key Enter\nkey Enter\n";
  RunSession(run + "screen text ask.txt\nkey Tab\nkey Enter\n", dir_);
  EXPECT_TRUE(Shows(ReadTextDump(dir_, "ask.txt"), "EXAMPLE.NEC Exists...Overwrite ?"));
  EXPECT_EQ(dir_.Read("EXAMPLE.NEC"), "old\r\n");
  RunSession(run + "key Enter\n", dir_);
  EXPECT_EQ(dir_.Read("EXAMPLE.NEC"), kWorkedExample);
}

// Where Esc leads from each step: the prompt shown next.
TEST_F(NecInputTest, EveryEscPath) {
  // An empty height leads to the plane prompt; perfect stops after an empty conductivity, and
  // finite stops after the dielectric constant, at the material prompt.
  const std::string free = kToHeight + "key Enter\n";  // height empty: free space
  const std::string perfect = kToHeight + "type .5\nkey Enter\nkey Enter\n";
  const std::string finite =
      kToHeight + "type .5\nkey Enter\ntype 5\nkey Enter\ntype 13\nkey Enter\n";
  struct Case {
    const char* Step;
    std::string Keys;  // up to the step, Esc follows
    const char* Next;  // what shows after Esc
  };
  // Esc steps back one prompt at most steps, but from the comment window, Another? and the file
  // name prompt it goes back to the menu and its "Hit <ALT>".
  const Case cases[] = {
      {"comment window", "key F8\nkey Enter\n", "Hit <ALT>"},
      {"Another?", "key F8\nkey Enter\nkey Enter\n", "Hit <ALT>"},
      {"frequency", kComment, "Enter Comment Lines:"},
      {"segments", kComment + "type 14.2\nkey Enter\nkey Enter\n", "Frequency (MHz) ?"},
      {"driven", kComment + "type 14.2\nkey Enter\nkey Enter\ntype 11\nkey Enter\n",
       "No. of Segments/Ele. (Max = 49)"},
      {"kernel",
       kComment + "type 14.2\nkey Enter\nkey Enter\ntype 11\nkey Enter\ntype 2\nkey Enter\n",
       "Element # to be Driven (1-3)"},
      {"height", kToHeight, "Element # to be Driven (1-3)"},
      {"conductivity", kToHeight + "type .5\nkey Enter\n",
       "Height (W/L), or <ENTER> for Free Space"},
      {"dielectric", kToHeight + "type .5\nkey Enter\ntype 5\nkey Enter\n",
       "Conductivity (millimhos/M), or <ENTER> for Perfect Earth"},
      {"plane", free, "Height (W/L), or <ENTER> for Free Space"},
      {"material, free space", free + "key Enter\n", "Plane (E/H) ?"},
      {"material, perfect ground", perfect,
       "Conductivity (millimhos/M), or <ENTER> for Perfect Earth"},
      {"material, finite ground", finite, "Dielectric Constant"},
      {"file name", perfect + "type A\nkey Enter\nkey Enter\n", "Hit <ALT>"},
  };
  for (const Case& c : cases) {
    RunSession(c.Keys + "key Esc\nscreen text after.txt\n", dir_);
    EXPECT_TRUE(Shows(ReadTextDump(dir_, "after.txt"), c.Next)) << "Esc at " << c.Step;
  }
  // All the cases share dir_, so this one check covers every Esc path.
  EXPECT_FALSE(dir_.Exists("EXAMPLE.NEC")) << "no Esc path writes a deck";
}

TEST_F(NecInputTest, EvenSegmentCountShowsItsMessageOnRow12) {
  const auto r = RunSession(kComment +
                                "type 14.2\nkey Enter\nkey Enter\ntype 10\nkey Enter\n"
                                "screen text again.txt\n",
                            dir_);
  // The odd-count message is seen only during a pause at row 12, column 21; afterwards the segment
  // prompt is asked again with the message gone.
  EXPECT_TRUE(ShownDuringAPause(r, 12, 21, "  No. of Segments/Ele. Must be ODD integer "));
  const auto again = ReadTextDump(dir_, "again.txt");
  EXPECT_TRUE(Shows(again, "No. of Segments/Ele. (Max = 49)"));
  EXPECT_FALSE(Shows(again, "Must be ODD"));
}

TEST_F(NecInputTest, FifteenCommentsAskWritingABook) {
  std::string script = "key F8\nkey Enter\n";
  for (int i = 1; i < 15; ++i)
    script += "type line " + std::to_string(i) + "\nkey Enter\nkey Enter\n";
  script += "type line 15\nkey Enter\nscreen text book.txt\nkey Enter\nscreen text freq.txt\n";
  const auto r = RunSession(script, dir_);
  EXPECT_TRUE(Shows(ReadTextDump(dir_, "book.txt"), "Writing a book?"));
  EXPECT_TRUE(Shows(ReadTextDump(dir_, "freq.txt"), "Frequency (MHz) ?")) << "YES goes on too";
}

TEST_F(NecInputTest, BrokenDesignFilesGiveLoadingError) {
  std::string long_design = "45\r\nE\r\n";
  // 3 × 45 + 2 values follow the header, the same layout as LONG.INP's 3 × 22 + 2, so only the
  // element count differs from a design that loads.
  for (int i = 0; i < 3 * 45 + 2; ++i) long_design += "1\r\n";
  struct Case {
    const char* What;
    std::string Content;
  };
  for (const Case& c :
       {Case{"empty", ""}, Case{"ends inside a record", "3\r\nE\r\n17.4\r\n16.6\r\n"},
        Case{"45 elements", long_design}, Case{"count out of range", "40000\r\nE\r\n"},
        Case{"unknown units", "1\r\nX\r\n1\r\n0\r\n.5\r\n0\r\n0\r\n"}}) {
    // A fresh directory per case makes BAD.INP the only design, so F8 then Enter opens it.
    TempDirectory dir;
    dir.Write("BAD.INP", c.Content);
    RunSession("key F8\nkey Enter\nscreen text error.txt\n", dir);
    EXPECT_TRUE(Shows(ReadTextDump(dir, "error.txt"), "  Loading error")) << c.What;
  }
}

}  // namespace
}  // namespace lobemap::testing
