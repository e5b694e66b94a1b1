#include "necout/plot_data_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/run_time_error.h"
#include "necout/cut_pattern_set.h"
#include "necout/nec_file.h"
#include "necout/nec_fixture.h"
#include "necout/nec_pattern.h"
#include "necout/reason_of.h"
#include "support/printers.h"

namespace lobemap {
namespace {

using testing::ExpectedPlotDataFile;
using testing::LoadFixture;
using testing::ReasonOf;
using testing::RowOffset;

PatternSet ReadFixture(const char* name, Polarization polarization = Polarization::kTotal) {
  PatternSet set;
  set.MaxGain = -99;
  const std::string text = LoadFixture(name);
  MemorySource source(text);
  NecPattern pattern;
  const auto file = ReadNecFile(source, {});
  EXPECT_EQ(ReasonOf(file), "") << name;
  if (file) {
    EXPECT_EQ(PlotNecBlock(*file, polarization, std::nullopt, pattern, set), "") << name;
  }
  return set;
}

std::vector<std::string> CrLfLines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2) {
    lines.push_back(bytes.substr(start, end - start));
  }
  EXPECT_EQ(start, bytes.size()) << "bytes after the last line end";
  return lines;
}

TEST(WritePlotDataFile, HPlaneRowsAreReversed) {
  const std::string bytes = WritePlotDataFile(ReadFixture("Y3REAL.OUT"));
  const auto lines = CrLfLines(bytes);
  ASSERT_EQ(lines.size(), 183u);
  EXPECT_EQ(lines[0], "  14.200");
  EXPECT_EQ(lines[1], " 2");
  EXPECT_EQ(lines[2], " 180  -999.99");  // theta 90, the horizon behind
  EXPECT_EQ(lines[3], " 179   -11.34");
  EXPECT_EQ(lines[2 + 26], " 154    11.98");  // the maximum, 26 degrees up
  EXPECT_EQ(lines[182], " 0  -999.99");
  EXPECT_EQ(bytes, ExpectedPlotDataFile(LoadFixture("Y3REAL.OUT"), "  14.200", 2));
}

TEST(WritePlotDataFile, EPlaneRowsInOrder) {
  const std::string bytes = WritePlotDataFile(ReadFixture("Y3FREEE.OUT"));
  const auto lines = CrLfLines(bytes);
  ASSERT_EQ(lines.size(), 183u);
  EXPECT_EQ(lines[1], " 1");
  EXPECT_EQ(lines[2], " 0     7.73");
  EXPECT_EQ(lines[3], " 1     7.72");
  EXPECT_EQ(lines[92], " 90  -999.99");
  EXPECT_EQ(lines[182], " 180   -11.37");
  EXPECT_EQ(bytes, ExpectedPlotDataFile(LoadFixture("Y3FREEE.OUT"), "  14.200", 1));
}

TEST(WritePlotDataFile, AlwaysTheTotalGainColumn) {
  const PatternSet set = ReadFixture("Y5AZ15.OUT", Polarization::kVertical);
  ASSERT_DOUBLE_EQ(set.Gain(1, 0), -999.99);
  const auto lines = CrLfLines(WritePlotDataFile(set));
  EXPECT_EQ(lines[0], "  28.500");
  EXPECT_EQ(lines[2], " 0    15.58");
}

TEST(WritePlotDataFile, RowsNotFilledAreZero) {
  PatternSet set;
  set.FrequencyText = "7.05";
  set.Plane = Plane::kE;
  set.Row(3).TotalGainDb = -999.99;
  const auto lines = CrLfLines(WritePlotDataFile(set));
  ASSERT_EQ(lines.size(), 183u);
  EXPECT_EQ(lines[0], "   7.050");
  EXPECT_EQ(lines[2], " 0     0.00");
  EXPECT_EQ(lines[5], " 3  -999.99");
}

TEST(WritePlotDataFile, RefusesNumbersWiderThanTheirField) {
  const struct {
    const char* Frequency;
    double Gain;
    bool Fits;
  } cases[] = {
      {"9999.999", 9999.99, true}, {"14.2", -999.994, true}, {"10000", 0, false},
      {"-1000", 0, false},         {"14.2", 10000, false},   {"14.2", -999.995, false},
      {"14.2", 1E308, false},      {"1E308", 0, false},
  };
  for (const auto& c : cases) {
    PatternSet set;
    set.FrequencyText = c.Frequency;
    set.Plane = Plane::kE;
    set.Row(90).TotalGainDb = c.Gain;
    if (c.Fits) {
      const auto lines = CrLfLines(WritePlotDataFile(set));
      EXPECT_EQ(lines[0].size(), 8u) << c.Frequency;
      EXPECT_EQ(lines[92].size(), 12u) << c.Gain;  // " 90  " and the field
      continue;
    }
    try {
      WritePlotDataFile(set);
      ADD_FAILURE() << c.Frequency << " MHz, " << c.Gain << " dB written";
    } catch (const RunTimeError& e) {
      EXPECT_EQ(e.Code(), error::kOverflow);
    }
  }
}

Result<void> ReadPld(const std::string& text, int slot, PatternSet& set) {
  MemorySource source(text);
  return ReadPlotDataFile(source, slot, set);
}

TEST(ReadPlotDataFile, RoundTrip) {
  const PatternSet nec = ReadFixture("Y3REAL.OUT");
  PatternSet set;
  set.Gain(2, 181) = 123;  // rows beyond the file keep their values
  set.RowAngleDeg(181) = 5;
  ASSERT_TRUE(ReadPld(WritePlotDataFile(nec), 2, set));
  EXPECT_EQ(set.FrequencyText, "14.200");
  EXPECT_EQ(set.Plane, Plane::kH);
  for (int j = 0; j <= 180; ++j) {
    EXPECT_DOUBLE_EQ(set.Gain(2, j), nec.Gain(1, 180 - j)) << j;
    EXPECT_EQ(set.RowAngleDeg(j), j) << j;
    EXPECT_EQ(set.Gain(1, j), 0);
  }
  EXPECT_EQ(set.Gain(2, 181), 123);
  EXPECT_EQ(set.RowAngleDeg(181), 5);
  EXPECT_DOUBLE_EQ(set.SlotMax(2), 11.98);
  // 11.98 dB at 25 and 26 degrees: the file runs upwards, so 25 comes first.
  EXPECT_EQ(set.MaxAngle, 25);
}

TEST(ReadPlotDataFile, RowCountLimits) {
  const std::string file = WritePlotDataFile(ReadFixture("Y3FREEE.OUT"));
  PatternSet one_extra;
  one_extra.Gain(1, 181) = 123;
  ASSERT_TRUE(ReadPld(file + "\r\n", 1, one_extra));
  EXPECT_EQ(one_extra.Gain(1, 181), 0);
  EXPECT_EQ(one_extra.RowAngleDeg(181), 181);

  PatternSet two_extra;
  EXPECT_FALSE(ReadPld(file + " 181  1.00\r\n 182  2.00\r\n", 1, two_extra));
}

// The rows of a file after its first `given`, with gain 0 and no row label.
std::string ZeroRowsFrom(int given) {
  std::string rows;
  for (int j = given; j <= 180; ++j) rows += "0\r\n";
  return rows;
}

TEST(ReadPlotDataFile, Failures) {
  // Random bytes hold a separator every hundred bytes or so: far too many rows.
  std::string binary(100000, '\0');
  std::uint32_t x = 99;
  for (char& c : binary) {
    x = x * 1664525u + 1013904223u;
    c = static_cast<char>(x >> 24);
    if (c == '\x1a') c = '\0';  // a Ctrl-Z would end the file there
  }
  struct Case {
    const char* What;
    std::string Text;
    int Slot;
    const char* Why;
  } cases[] = {
      {"empty", "", 1, "no frequency"},
      {"frequency only", "  14.200\r\n", 1, "no plane"},
      {"no data row", "  14.200\r\n 1\r\n", 1, "a data row cannot be read"},
      {"180 data rows", "  14.200\r\n 1\r\n" + ZeroRowsFrom(1), 1,
       "180 data rows, not 181 (or 361) and an empty last line"},
      {"plane beyond int16", "  14.200\r\n 40000\r\n" + ZeroRowsFrom(0), 1, "run-time error 6"},
      {"gain beyond a double", "  14.200\r\n 1\r\n 0  1E999\r\n" + ZeroRowsFrom(1), 1,
       "run-time error 6"},
      {"slot out of range", "  14.200\r\n 1\r\n" + ZeroRowsFrom(0), 6, "run-time error 9"},
      {"binary data", binary, 1, "more than 362 data rows"},
  };
  for (const auto& c : cases) {
    PatternSet set;
    const Result<void> read = ReadPld(c.Text, c.Slot, set);
    ASSERT_FALSE(read) << c.What;
    EXPECT_EQ(read.Why(), c.Why) << c.What;
  }
}

TEST(ReadPlotDataFile, LooseRows) {
  PatternSet set;
  set.MaxAngle = 77;
  ASSERT_TRUE(ReadPld(
      "14.2\r\n2.5\r\n 0  -120.00\r\nno number\r\n5\r\n 3  -999.99\r\n" + ZeroRowsFrom(4), 3, set));
  EXPECT_EQ(set.FrequencyText, "14.2");
  EXPECT_EQ(set.Plane, Plane::kH);  // 2.5 rounds to even
  EXPECT_DOUBLE_EQ(set.Gain(3, 0), -120);
  EXPECT_EQ(set.Gain(3, 1), 0);
  EXPECT_EQ(set.Gain(3, 2), 5);  // no two blanks: the whole item
  EXPECT_DOUBLE_EQ(set.Gain(3, 3), -999.99);
  EXPECT_EQ(set.SlotMax(3), 5);
  EXPECT_EQ(set.MaxAngle, 2);

  // Every gain below the starting -99: slot maximum and angle untouched.
  PatternSet low;
  low.SlotMax(1) = 50;
  low.MaxAngle = 77;
  std::string rows;
  for (int j = 0; j <= 180; ++j) rows += " " + std::to_string(j) + "  -120.00\r\n";
  ASSERT_TRUE(ReadPld("  14.200\r\n 1\r\n" + rows, 1, low));
  EXPECT_EQ(low.SlotMax(1), -99);
  EXPECT_EQ(low.MaxAngle, 77);
}

TEST(ReadPlotDataFile, AFileCutShortIsNeverRead) {
  const std::string file = WritePlotDataFile(ReadFixture("Y3REAL.OUT"));
  // Every cut before the last row begins leaves rows missing.
  const std::size_t last_row = file.rfind("\r\n", file.size() - 3) + 2;
  for (std::size_t cut = 0; cut < last_row; ++cut) {
    PatternSet set;
    EXPECT_FALSE(ReadPld(file.substr(0, cut), 1, set)) << "cut at byte " << cut;
  }
  PatternSet whole;
  EXPECT_TRUE(ReadPld(file, 1, whole));
}

TEST(ReadPlotDataFile, CtrlZEndsTheFile) {
  const std::string file = WritePlotDataFile(ReadFixture("Y3REAL.OUT"));
  PatternSet set;
  ASSERT_TRUE(ReadPld(file + "\x1A", 1, set));
  EXPECT_DOUBLE_EQ(set.SlotMax(1), 11.98);
  // Rows after a Ctrl-Z do not count, so the file is one row short.
  const std::size_t last_row = file.rfind("\r\n", file.size() - 3) + 2;
  std::string early = file;
  early.insert(last_row, "\x1A");
  EXPECT_FALSE(ReadPld(early, 1, set));
  // Text after it is not read: these would be rows 181 and 182, one too many.
  EXPECT_TRUE(ReadPld(file + "\x1A 181  1.00\r\n 182  2.00\r\n", 1, set));
}

TEST(FinishOverlays, CommonMaximum) {
  PatternSet set;
  set.MaxGain = -99;
  set.SlotMax(1) = 7.1;
  set.SlotMax(2) = 6.8;
  set.SlotMax(3) = 7.4;
  set.SlotMax(4) = 9.9;  // not part of the sequence
  FinishOverlays(3, set);
  EXPECT_EQ(set.CurveCount, 3);
  EXPECT_DOUBLE_EQ(set.MaxGain, 7.4);

  PatternSet low;
  low.MaxGain = -99;
  low.SlotMax(1) = -99;
  low.SlotMax(2) = -99;
  FinishOverlays(2, low);
  EXPECT_EQ(low.CurveCount, 2);
  EXPECT_EQ(low.MaxGain, -99);
}

}  // namespace
}  // namespace lobemap

namespace lobemap {
namespace {

// A block of one table: an azimuth sweep at theta 60 or an elevation sweep
// at phi 0, every `step` degrees from `from` to `to`, gain = angle / 10.
Solution Sweep(bool azimuth, double from, double to, double step) {
  Solution block;
  block.FrequencyMhz = 14.2;
  for (double a = from; a <= to + 1e-9; a += step) {
    const double gain = azimuth ? a / 10 : (90 - a) / 10;
    block.Points.push_back({azimuth ? 60 : a, azimuth ? a : 0, gain, gain, gain});
  }
  block.Tables = {{0, block.Points.size()}};
  return block;
}

PatternSet Filled(const Solution& block) {
  PatternSet set;
  set.MaxGain = -99;
  const PatternCuts cuts = *CutsOf(block, Polarization::kTotal);
  FillFromCut({}, block, cuts.Azimuth ? *cuts.Azimuth : *cuts.Elevation, Polarization::kTotal, set);
  return set;
}

TEST(WritePlotDataFile, OtherStepsAreInterpolatedInDecibels) {
  // Azimuth every 10 degrees over the whole circle: 361 rows by the degree,
  // so that its maximum, at 350, is kept; 360 is the direction of 0.
  const PatternSet az = Filled(Sweep(true, 0, 360, 10));
  EXPECT_FALSE(az.DegreeRows);
  EXPECT_EQ(PlotDataProblem(az), "");
  const auto lines = CrLfLines(WritePlotDataFile(az));
  ASSERT_EQ(lines.size(), 363u);
  EXPECT_EQ(lines[2], " 0     0.00");
  EXPECT_EQ(lines[2 + 15], " 15     1.50");  // between 10 (1.0) and 20 (2.0)
  EXPECT_EQ(lines[2 + 180], " 180    18.00");
  EXPECT_EQ(lines[2 + 350], " 350    35.00");
  EXPECT_EQ(lines[2 + 355], " 355    35.50");
  EXPECT_EQ(lines[2 + 360], " 360     0.00");
  // Elevation every 2 degrees, theta -90 to 90: data line j is elevation j.
  const PatternSet el = Filled(Sweep(false, -90, 90, 2));
  const auto el_lines = CrLfLines(WritePlotDataFile(el));
  EXPECT_EQ(el_lines[2 + 31], " 149     3.10");  // theta 59: between 58 and 60
}

TEST(WritePlotDataFile, ACutThatDoesNotSpanTheRangeIsRefused) {
  // Elevation 0 to 90 only (theta 0 to 90 at one phi), as over ground.
  const PatternSet half = Filled(Sweep(false, 0, 90, 5));
  EXPECT_EQ(PlotDataProblem(half), "the cut does not span 0 to 180 degrees");
  EXPECT_THROW(WritePlotDataFile(half), RunTimeError);
}

}  // namespace
}  // namespace lobemap
