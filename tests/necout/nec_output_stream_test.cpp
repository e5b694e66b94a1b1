/*
 * Exercises ReadNecSolutions, the streaming reader that hands each frequency block of a NEC-2
 * printout to a callback. Read collects the header, every block and the end reason. Tests run it
 * on classic fixtures, on real printouts and on nec2c runs of the same decks, and on generated
 * decks of many kinds. They check frequencies, grounds, impedances and the number of directions
 * per block. Edited and hostile inputs must end with a named reason, and the endless-source test
 * bounds memory use while blocks keep arriving.
 */
#include "necout/nec_output_stream.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "necout/nec_fixture.h"
#include "necout/reason_of.h"
#include "support/e2e_session.h"
#include "support/nec2c_run.h"
#include "support/printers.h"

namespace lobemap {
namespace {

using testing::LoadFixture;
using testing::ReadFixtureFile;
using testing::ReasonOf;
using testing::Replaced;
using testing::RunNec2c;
using testing::TempDirectory;

// Everything one complete read yields. Blocks holds copies, because each Solution is only lent to
// the callback.
struct ReadAll {
  NecOutputHeader Header;
  std::string Problem;  // why the read failed; empty when it did not
  std::vector<Solution> Blocks;
};

// The callback copies each block and returns true, so reading runs to the end. ReasonOf turns the
// end state into text, which is empty when the read succeeded.
ReadAll Read(const std::string& text) {
  ReadAll all;
  MemorySource source(text);
  const NecRead read = ReadNecSolutions(source, [&](const NecOutputHeader&, const Solution& b) {
    all.Blocks.push_back(b);
    return true;
  });
  all.Header = read.Header;
  all.Problem = ReasonOf(read.End);
  return all;
}

// Expected values for the first block of a classic fixture, plus the height of the first wire
// taken from the header.
struct ClassicCase {
  const char* File;
  double Mhz;
  GroundKind Ground;
  const char* ModelLine;
  double R, X;
  double Height;
  double Dielectric, Conductivity;
};

// Lets gtest name each parameter by file and frequency in failure output, instead of printing raw
// bytes.
void PrintTo(const ClassicCase& c, std::ostream* os) { *os << c.File << " at " << c.Mhz << " MHz"; }

class ClassicFixtures : public ::testing::TestWithParam<ClassicCase> {};

// These fixtures hold a single table of 181 directions, which starts at the block's first point
// and covers all of the block's points.
TEST_P(ClassicFixtures, ReadOneBlockWithItsSurroundingsImpedanceAndTable) {
  const ClassicCase& c = GetParam();
  const ReadAll all = Read(LoadFixture(c.File));
  ASSERT_EQ(all.Problem, "");
  EXPECT_EQ(all.Header.Layout, NecLayout::kClassic);
  EXPECT_TRUE(all.Header.HasFirstWire);
  EXPECT_DOUBLE_EQ(all.Header.FirstWireHeight, c.Height);
  ASSERT_GE(all.Blocks.size(), 1u);
  const Solution& b = all.Blocks[0];
  EXPECT_DOUBLE_EQ(b.FrequencyMhz, c.Mhz);
  EXPECT_EQ(b.Environment.Ground, c.Ground);
  EXPECT_EQ(b.Environment.ModelLine, c.ModelLine);
  EXPECT_DOUBLE_EQ(b.Environment.Dielectric, c.Dielectric);
  EXPECT_DOUBLE_EQ(b.Environment.Conductivity, c.Conductivity);
  ASSERT_TRUE(b.HasImpedance);
  EXPECT_DOUBLE_EQ(b.ResistanceOhms, c.R);
  EXPECT_DOUBLE_EQ(b.ReactanceOhms, c.X);
  ASSERT_EQ(b.Tables.size(), 1u);
  EXPECT_EQ(b.Tables[0].First, 0u);
  EXPECT_EQ(b.Tables[0].Count, 181u);
  EXPECT_EQ(b.Points.size(), 181u);
}

constexpr const char* kReflection = "FINITE GROUND.  REFLECTION COEFFICIENT APPROXIMATION";

INSTANTIATE_TEST_SUITE_P(Nec2, ClassicFixtures,
                         ::testing::Values(
                             // The reactance touches the resistance: "1.11280E+01-6.56971E+02".
                             ClassicCase{"EXAMPLE.OUT", 14.2, GroundKind::kPerfect,
                                         "PERFECT GROUND", 11.128, -656.971, 10.55609, 0, 0},
                             ClassicCase{"VERT.OUT", 14.2, GroundKind::kPerfect, "PERFECT GROUND",
                                         39.2315, 15.6403, 0, 0, 0},
                             ClassicCase{"Y3FREEE.OUT", 14.2, GroundKind::kFreeSpace, "FREE SPACE",
                                         19.0269, 0.603809, 0, 0, 0},
                             ClassicCase{"Y3REAL.OUT", 14.2, GroundKind::kFinite, kReflection,
                                         18.3961, 1.60271, 10.55609, 13, 0.005},
                             ClassicCase{"Y3REALLF.OUT", 14.2, GroundKind::kFinite, kReflection,
                                         18.3961, 1.60271, 10.55609, 13, 0.005},
                             ClassicCase{"Y5AZ15.OUT", 28.5, GroundKind::kFinite, kReflection,
                                         28.1203, 36.7253, 10.51905, 13, 0.005}));

// The -999.99 no-gain value in the first row is kept as printed. The maximum is found over every
// point, including those rows.
TEST(NecOutputStream, ReadsEveryPointOfATableAsPrinted) {
  const ReadAll all = Read(LoadFixture("Y3REAL.OUT"));
  ASSERT_EQ(all.Blocks.size(), 1u);
  const auto& points = all.Blocks[0].Points;
  // First, middle and last rows of the elevation table, theta -90 to 90.
  EXPECT_DOUBLE_EQ(points[0].Theta, -90);
  EXPECT_DOUBLE_EQ(points[180].Theta, 90);
  EXPECT_DOUBLE_EQ(points[0].Phi, 0);
  EXPECT_DOUBLE_EQ(points[0].TotalGain, -999.99);
  // Starting at -1000 puts the start below every gain the table can hold, including -999.99.
  double best = -1000;
  for (const PatternPoint& p : points) best = std::max(best, p.TotalGain);
  EXPECT_DOUBLE_EQ(best, 11.98);
}

// Blocks reach the callback in file order, and the second block has its own full table and ground.
TEST(NecOutputStream, HandsOverEveryFrequencyOfASweepInOrder) {
  const ReadAll two = Read(LoadFixture("Y3TWOF.OUT"));
  ASSERT_EQ(two.Problem, "");
  ASSERT_EQ(two.Blocks.size(), 2u);
  EXPECT_DOUBLE_EQ(two.Blocks[0].FrequencyMhz, 14.0);
  EXPECT_DOUBLE_EQ(two.Blocks[1].FrequencyMhz, 14.3);
  EXPECT_EQ(two.Blocks[1].Points.size(), 181u);
  EXPECT_EQ(two.Blocks[1].Environment.Ground, GroundKind::kFinite);
}

// The callback returns true after the first block and false after the second. Reading stops there
// with no problem reported, Stopped set and a count of two blocks.
TEST(NecOutputStream, TheCallerCanStopAfterAnyBlock) {
  const std::string text = ReadFixtureFile("real/Y5SWEEP.OUT");
  MemorySource source(text);
  std::vector<double> seen;
  const NecRead r = ReadNecSolutions(source, [&](const NecOutputHeader&, const Solution& b) {
    seen.push_back(b.FrequencyMhz);
    return seen.size() < 2;
  });
  ASSERT_EQ(ReasonOf(r.End), "");
  EXPECT_TRUE(r.End->Stopped);
  EXPECT_EQ(r.End->BlockCount, 2u);
  EXPECT_EQ(seen, (std::vector<double>{28.0, 28.25}));
}

// The values the real printouts hold, per block: frequency, impedance and the
// number of directions of all the block's tables.
struct RealBlock {
  // Directions counts the points of all the block's tables together, and Tables counts the tables.
  double Mhz, R, X;
  std::size_t Directions, Tables;
};

struct RealCase {
  const char* Name;
  GroundKind Ground;
  std::vector<RealBlock> Blocks;
};

// Built once and shared by the classic test and the nec2c test, so both check a deck against the
// same values.
const std::vector<RealCase>& RealCases() {
  static const std::vector<RealCase> cases = {
      {"Y3GRID", GroundKind::kFreeSpace, {{14.2, 18.9711, 0.4730, 703, 1}}},
      {"VERT2RP", GroundKind::kPerfect, {{14.2, 38.6332, 14.1989, 83, 2}}},
      {"DIPSWEEP",
       GroundKind::kFinite,
       {{14.0, 64.3471, -65.7014, 1387, 1},
        {14.2, 66.2075, -45.5619, 1387, 1},
        {14.4, 68.1302, -25.4155, 1387, 1}}},
      {"Y5SWEEP",
       GroundKind::kFinite,
       {{28.0, 18.4312, 13.2821, 91, 1},
        {28.25, 15.3265, 28.0231, 91, 1},
        {28.5, 16.2299, 43.9999, 91, 1},
        {28.75, 27.1222, 56.2569, 91, 1},
        {29.0, 11.4749, 47.0210, 164, 2}}},
  };
  return cases;
}

// impedance_digits is a tolerance, not a digit count. Classic printouts use 0.00005, half a unit
// in the fourth decimal of values such as 18.9711; nec2c printouts, which carry one digit less,
// use 0.001.
void ExpectBlocks(const RealCase& c, const ReadAll& all, double impedance_digits) {
  ASSERT_EQ(all.Problem, "") << c.Name;
  ASSERT_EQ(all.Blocks.size(), c.Blocks.size()) << c.Name;
  for (std::size_t i = 0; i < c.Blocks.size(); ++i) {
    const Solution& b = all.Blocks[i];
    const RealBlock& want = c.Blocks[i];
    EXPECT_DOUBLE_EQ(b.FrequencyMhz, want.Mhz) << c.Name << " block " << i;
    EXPECT_EQ(b.Environment.Ground, c.Ground) << c.Name;
    EXPECT_NEAR(b.ResistanceOhms, want.R, impedance_digits) << c.Name << " block " << i;
    EXPECT_NEAR(b.ReactanceOhms, want.X, impedance_digits) << c.Name << " block " << i;
    EXPECT_EQ(b.Points.size(), want.Directions) << c.Name << " block " << i;
    EXPECT_EQ(b.Tables.size(), want.Tables) << c.Name << " block " << i;
  }
}

TEST(NecOutputStream, ClassicPrintoutsOfRealDecks) {
  for (const RealCase& c : RealCases()) {
    const ReadAll all = Read(ReadFixtureFile(std::string("real/") + c.Name + ".OUT"));
    EXPECT_EQ(all.Header.Layout, NecLayout::kClassic) << c.Name;
    ExpectBlocks(c, all, 0.00005);
  }
}

// nec2c prints one digit less; its gains may differ from the classic
// engine's by a unit in the last place.
TEST(NecOutputStream, Nec2cRunsOfTheSameDecksGiveTheSameBlocks) {
  // One temporary directory holds every nec2c run of this test.
  TempDirectory dir;
  for (const RealCase& c : RealCases()) {
    const std::string deck = ReadFixtureFile(std::string("real/") + c.Name + ".NEC");
    const ReadAll nec2c = Read(RunNec2c(dir, c.Name, deck));
    EXPECT_EQ(nec2c.Header.Layout, NecLayout::kNec2c) << c.Name;
    ExpectBlocks(c, nec2c, 0.001);
    const ReadAll classic = Read(ReadFixtureFile(std::string("real/") + c.Name + ".OUT"));
    // Both sizes bound the loop, so a block-count mismatch already reported by ExpectBlocks cannot
    // index past either vector.
    for (std::size_t i = 0; i < classic.Blocks.size() && i < nec2c.Blocks.size(); ++i) {
      const auto& a = classic.Blocks[i].Points;
      const auto& b = nec2c.Blocks[i].Points;
      ASSERT_EQ(a.size(), b.size());
      for (std::size_t k = 0; k < a.size(); ++k) {
        EXPECT_EQ(a[k].Theta, b[k].Theta);
        EXPECT_EQ(a[k].Phi, b[k].Phi);
        // The gains carry two decimals, so one unit in the last place is 0.01; the extra 0.0001
        // absorbs binary rounding.
        EXPECT_NEAR(a[k].VerticalGain, b[k].VerticalGain, 0.0101) << c.Name << " row " << k;
        EXPECT_NEAR(a[k].HorizontalGain, b[k].HorizontalGain, 0.0101) << c.Name << " row " << k;
        EXPECT_NEAR(a[k].TotalGain, b[k].TotalGain, 0.0101) << c.Name << " row " << k;
      }
    }
  }
}

// A single wire and the end of geometry. Each case appends its own ground, frequency, excitation
// and pattern cards after this.
constexpr const char* kDipole =
    "GW1,21,0.0,-5.0,10.0,0.0,5.0,10.0,.001,\n"
    "GE1\n";

struct DeckCase {
  const char* Name;
  std::string Cards;  // after the geometry
  GroundKind Ground;
  // One entry per expected block; its size is also the expected block count.
  std::vector<std::size_t> Directions;  // per block
  bool SurfaceWave = false;
};

// Decks of the kinds people write, through nec2c: the reader must find every
// block and every direction of its pattern tables, and nothing else.
TEST(NecOutputStream, Nec2cDecksOfManyKinds) {
  // The expected counts follow from the RP cards. For example, 19 thetas by 73 phis give 1387
  // directions. Eleven frequencies give eleven blocks of 73. Two RP cards at one frequency add up
  // within one block, giving 46 + 37. The surface-wave card yields no pattern points at all.
  const std::vector<DeckCase> cases = {
      {"GRID5",
       "GN1,\nFR0,1,0,0,14.2,\nEX0,1,11,0,1.0,0.0,\nRP0,19,73,1000,0.,0.,5.,5.,\n",
       GroundKind::kPerfect,
       {19 * 73}},
      {"GRID10FREE",
       "GN-1,\nFR0,1,0,0,14.2,\nEX0,1,11,0,1.0,0.0,\nRP0,19,37,1000,0.,0.,10.,10.,\n",
       GroundKind::kFreeSpace,
       {19 * 37}},
      {"SWEEP11",
       "GN2,0,0,0,13.,.005,\nFR0,11,0,0,14.0,.05,\nEX0,1,11,0,1.0,0.0,\n"
       "RP0,1,73,1000,75.,0.,0.,5.,\n",
       GroundKind::kFinite, std::vector<std::size_t>(11, 73)},
      {"TWORP",
       "GN1,\nFR0,1,0,0,14.2,\nEX0,1,11,0,1.0,0.0,\nRP0,46,1,1000,0.,0.,2.,0.,\n"
       "RP0,1,37,1000,80.,0.,0.,10.,\n",
       GroundKind::kPerfect,
       {46 + 37}},
      // Normalised gains and the average gain printed after the table.
      {"NORMAVG",
       "GN1,\nFR0,1,0,0,14.2,\nEX0,1,11,0,1.0,0.0,\nRP0,10,2,1101,0.,0.,10.,90.,\n",
       GroundKind::kPerfect,
       {20}},
      {"DIRECTIVE",
       "GN1,\nFR0,1,0,0,14.2,\nEX0,1,11,0,1.0,0.0,\nRP0,7,1,1010,0.,0.,15.,0.,\n",
       GroundKind::kPerfect,
       {7}},
      {"SCREEN",
       "GN0,8,0,0,13.0,.005,5.0,.001,\nFR0,1,0,0,14.2,\nEX0,1,11,0,1.0,0.0,\n"
       "RP0,10,1,1000,0.,0.,10.,0.,\n",
       GroundKind::kFinite,
       {10}},
      {"CLIFF",
       "GN0,0,0,0,13.0,.005,\nGD0,0,0,0,5.0,.001,20.0,-2.0,\nFR0,1,0,0,14.2,\n"
       "EX0,1,11,0,1.0,0.0,\nRP0,10,1,1000,0.,0.,10.,0.,\n",
       GroundKind::kFinite,
       {10}},
      // A surface-wave table is not a pattern.
      {"SURFACE",
       "GN2,0,0,0,13.,.005,\nFR0,1,0,0,14.2,\nEX0,1,11,0,1.0,0.0,\n"
       "RP1,3,1,1000,0.,0.,10.,0.,10000.,\n",
       GroundKind::kFinite,
       {0},
       true},
  };
  TempDirectory dir;
  for (const DeckCase& c : cases) {
    // The comment card names a frequency of 99 MHz, so the check that no block reads 99.0 shows
    // that the reader ignores comment text.
    const std::string deck = std::string("CM ") + c.Name + " FREQUENCY= 9.9000E+01 MHZ\nCE\n" +
                             kDipole + c.Cards + "EN\n";
    const ReadAll all = Read(RunNec2c(dir, c.Name, deck));
    ASSERT_EQ(all.Problem, "") << c.Name;
    ASSERT_EQ(all.Blocks.size(), c.Directions.size()) << c.Name;
    for (std::size_t i = 0; i < all.Blocks.size(); ++i) {
      const Solution& b = all.Blocks[i];
      EXPECT_EQ(b.Points.size(), c.Directions[i]) << c.Name << " block " << i;
      EXPECT_EQ(b.Environment.Ground, c.Ground) << c.Name;
      EXPECT_EQ(b.HasSurfaceWaveTable, c.SurfaceWave) << c.Name;
      EXPECT_TRUE(b.HasImpedance) << c.Name;
      EXPECT_NE(b.FrequencyMhz, 99.0) << c.Name;
    }
  }
}

TEST(NecOutputStream, CommentCardsThatNameAFrequencyAreNotBlocks) {
  std::string text = LoadFixture("EXAMPLE.OUT");
  // This puts a fake frequency banner and frequency line where the comment text was. The reader
  // must still find only the real block at 14.2 MHz.
  text = Replaced(text, "TEST RUN1",
                  "                                    - - - - - - FREQUENCY - - - - - -\r\n"
                  "FREQUENCY= 9.9000E+01 MHZ");
  const ReadAll all = Read(text);
  ASSERT_EQ(all.Problem, "");
  ASSERT_EQ(all.Blocks.size(), 1u);
  EXPECT_DOUBLE_EQ(all.Blocks[0].FrequencyMhz, 14.2);
}

TEST(NecOutputStream, CtrlZEndsTheFile) {
  const std::string text = LoadFixture("Y3REAL.OUT");
  const ReadAll plain = Read(text);
  // Everything after the Ctrl-Z byte, including a frequency line, is ignored, and the block
  // matches the plain read.
  const ReadAll dos = Read(text + "\x1A" + "garbage after the end\r\n FREQUENCY= oops\r\n");
  ASSERT_EQ(dos.Problem, "");
  ASSERT_EQ(dos.Blocks.size(), 1u);
  EXPECT_EQ(dos.Blocks[0].Points.size(), plain.Blocks[0].Points.size());
  // Ctrl-Z inside the table cuts the table short.
  std::string cut = text;
  // Here Ctrl-Z lands at the start of row 100, so the table ends after 100 of its 181 rows.
  cut.insert(testing::RowOffset(cut, 100), "\x1A");
  EXPECT_EQ(Read(cut).Problem, "pattern table cut short");
}

// Rows of these fixtures are 122 bytes: 120 characters followed by CR LF.
TEST(NecOutputStream, ATableCutShortIsAProblemWhereverItIsCut) {
  const std::string text = LoadFixture("Y3REAL.OUT");
  // Truncated at a row start, inside a row, after the last row but one; a
  // row missing in the middle; a row that is not numbers.
  const std::size_t last = testing::RowOffset(text, 180);
  std::string missing = text;
  missing.erase(testing::RowOffset(text, 50), 122);
  std::string garbled = text;
  // This overwrites eight characters starting at column 21 of row 70 with text that is not a
  // number.
  garbled.replace(testing::RowOffset(text, 70) + 20, 8, "   nan  ");
  for (const std::string& cut :
       {text.substr(0, testing::RowOffset(text, 1)),
        text.substr(0, testing::RowOffset(text, 90) + 30), text.substr(0, last),
        text.substr(0, last + 40), missing, garbled}) {
    const ReadAll all = Read(cut);
    EXPECT_EQ(all.Problem, "pattern table cut short") << cut.size();
    // A block whose table is cut short is never handed to the callback.
    EXPECT_TRUE(all.Blocks.empty());
  }
  // The whole last row without its line end is complete.
  EXPECT_EQ(Read(text.substr(0, last + 120)).Problem, "");
}

// Empty text, one short line, 100000 characters without a line end, binary bytes and an input deck
// all have no frequency block.
TEST(NecOutputStream, WhatIsNotNecOutputHasNoBlock) {
  for (const std::string& text :
       {std::string(), std::string("hello\r\n"), std::string(100000, 'x'),
        std::string("\0\1\2\3 binary", 12), ReadFixtureFile("designs/YAGI3.INP")}) {
    const ReadAll all = Read(text);
    EXPECT_EQ(all.Problem, "no frequency block");
    EXPECT_TRUE(all.Blocks.empty());
  }
}

// Endless text of any kind: the reader keeps one line and one block.
class EndlessSource final : public ByteSource {
 public:
  // Serves `unit` over and over until `total` bytes have gone out, and may stop partway through a
  // unit.
  EndlessSource(std::string unit, std::size_t total) : unit_(std::move(unit)), left_(total) {}
  // Fills the buffer across unit boundaries and returns 0 once `left_` is spent, which ends the
  // input. For example, unit "ab" with total 5 and a size of 4 gives "abab", then "a", then 0.
  std::size_t Read(char* buffer, std::size_t size) override {
    std::size_t n = 0;
    while (n < size && left_ > 0) {
      const std::size_t take = std::min({size - n, left_, unit_.size() - pos_});
      std::memcpy(buffer + n, unit_.data() + pos_, take);
      n += take;
      left_ -= take;
      // The position wraps at the unit's end, so the next piece starts the unit again.
      pos_ = (pos_ + take) % unit_.size();
    }
    return n;
  }

 private:
  std::string unit_;
  std::size_t left_;
  std::size_t pos_ = 0;
};

// ru_maxrss is the peak resident size of the whole process. It never falls, so a difference
// between two calls measures only growth; on Linux the value is in kilobytes.
long PeakKilobytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

TEST(NecOutputStream, TwoGigabytesOfTextCostNoMoreThanALineAndABlock) {
  const std::string sweep = ReadFixtureFile("real/Y5SWEEP.OUT");
  const std::string block = sweep.substr(sweep.find("- - - - - - FREQUENCY"));
  const std::string head = sweep.substr(0, sweep.find("- - - - - - FREQUENCY"));
  // 2 shifted left by 30 is 2 GiB.
  constexpr std::size_t kTwoGigabytes = std::size_t{2} << 30;
  const long before = PeakKilobytes();
  {
    // One endless line.
    EndlessSource source(std::string(4093, 'x') + " FREQUENCY= 1", kTwoGigabytes);
    EXPECT_EQ(ReasonOf(ReadNecSolutions(source, [](const auto&, const auto&) { return true; }).End),
              "no frequency block");
  }
  {
    // Frequency blocks without end, each handed over and forgotten.
    EndlessSource source(head + block, kTwoGigabytes / 8);
    std::size_t blocks = 0;
    ReadNecSolutions(source, [&](const auto&, const Solution& b) {
      // No block may hold more than the 164 points of the largest block in this printout, so
      // blocks do not pile up.
      EXPECT_LE(b.Points.size(), 164u);
      // The pre-increment makes this always true, so the read runs until the source is spent.
      return ++blocks > 0;
    });
    EXPECT_GT(blocks, 1000u);
  }
  // Growth of the peak must stay under 50 MiB, far below the 2 GiB and 256 MiB read.
  EXPECT_LT(PeakKilobytes() - before, 50 * 1024);
}

TEST(NecOutputStream, AHugeTableIsRefusedNotKept) {
  // A table with no card to size it that never ends.
  const std::string head = LoadFixture("Y3FREEE.OUT");
  std::string start = head.substr(0, testing::RowOffset(head, 0));
  // Renaming the RP card removes the card that tells the reader how large the table is.
  const std::size_t card = start.find(" RP ");
  start.replace(card, 4, " XX ");
  const std::string row = head.substr(testing::RowOffset(head, 0), 122);
  std::string text = start;
  // The inclusive bound appends kMaxPatternPoints + 1 rows, one more than the limit.
  for (std::size_t i = 0; i <= kMaxPatternPoints; ++i) text += row;
  EXPECT_EQ(Read(text).Problem, "pattern too large");
}

}  // namespace
}  // namespace lobemap
