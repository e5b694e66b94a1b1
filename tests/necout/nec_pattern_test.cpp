/*
 * Tests for reading the first frequency of NEC output text into a PatternSet, through ReadNecFile
 * and then PlotNecBlock. Every case goes through ReadText and starts from FreshSet, so one shared
 * path decides success. The cases cover values read from each fixture, row order in E and H
 * planes, which gain column polarization picks, line endings, ties in the maximum, and input that
 * is truncated, malformed, binary or one endless line, which must fail rather than crash.
 */
#include "necout/nec_pattern.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

#include "core/run_time_error.h"
#include "necout/nec_file.h"
#include "necout/nec_fixture.h"
#include "support/printers.h"

namespace lobemap {
namespace {

using testing::LoadFixture;
using testing::Replaced;
using testing::SetRowText;

// The state the "Plot NEC .OUT File" command leaves before reading.
PatternSet FreshSet() {
  // Each test builds its own set this way, so what gets checked comes from the read and not from
  // an earlier test.
  PatternSet set;
  set.ResetOverlay();
  set.AntennaHeight = 0;
  set.MaxAngle = 0;
  set.MaxGain = -99;
  return set;
}

// Reads the first frequency as "Plot NEC .OUT File" does; false on any
// failure.
bool ReadText(const std::string& text, PatternSet& set,
              Polarization polarization = Polarization::kTotal,
              std::string* environment = nullptr) {
  // The source reads straight from the in-memory text, so edited fixtures can be fed in without
  // touching disk.
  MemorySource source(text);
  NecPattern pattern;
  try {
    const auto file = ReadNecFile(source, {});
    // Either failure counts: no file at all, or a non-empty reason string from PlotNecBlock.
    if (!file || !PlotNecBlock(*file, polarization, std::nullopt, pattern, set).empty()) {
      return false;
    }
  } catch (const RunTimeError&) {
    return false;
  }
  // The environment line is only copied out on success; on failure the caller's string is left as
  // it was.
  if (environment) *environment = pattern.Facts.Environment.ModelLine;
  return true;
}

// One row of the fixture table; Conductivity and Dielectric are 0 for free-space and
// perfect-ground files.
struct FixtureCase {
  const char* File;
  const char* Environment;
  const char* Frequency;
  Plane Expected;
  const char* Impedance;
  double MaxGain;
  int MaxAngle;
  double Height;
  double Conductivity, Dielectric;
};

// Makes gtest name a failing case by its file instead of dumping the struct's bytes.
void PrintTo(const FixtureCase& c, std::ostream* os) { *os << c.File; }

class NecFixtureTable : public ::testing::TestWithParam<FixtureCase> {};

TEST_P(NecFixtureTable, ReadsTheFirstFrequency) {
  const FixtureCase& c = GetParam();
  PatternSet set = FreshSet();
  std::string environment;
  ASSERT_TRUE(ReadText(LoadFixture(c.File), set, Polarization::kTotal, &environment));
  EXPECT_EQ(environment, c.Environment);
  EXPECT_EQ(set.FrequencyText, c.Frequency);
  EXPECT_EQ(set.Plane, c.Expected);
  EXPECT_EQ(set.ImpedanceText, c.Impedance);
  EXPECT_DOUBLE_EQ(set.MaxGain, c.MaxGain);
  EXPECT_EQ(set.MaxAngle, c.MaxAngle);
  EXPECT_DOUBLE_EQ(set.AntennaHeight, c.Height);
  EXPECT_DOUBLE_EQ(set.GroundConductivity, c.Conductivity);
  EXPECT_DOUBLE_EQ(set.GroundDielectric, c.Dielectric);
  // The expected wavelength is 299.7929, widened from float, divided by the frequency text; for
  // "14.200" that is about 21.11.
  EXPECT_DOUBLE_EQ(set.Wavelength, static_cast<double>(299.7929f) / std::stod(set.FrequencyText));
  EXPECT_EQ(set.CurveCount, 1);
  // Slot 1 only, rows 0 to 180.
  for (int slot = 2; slot <= 5; ++slot) EXPECT_EQ(set.Gain(slot, 90), 0);
  // Row 181 lies past the 0..180 range that one table fills, so it stays 0.
  EXPECT_EQ(set.Gain(1, 181), 0);
}

constexpr const char* kFinite = "FINITE GROUND.  REFLECTION COEFFICIENT APPROXIMATION";
// Widened from float so EXPECT_DOUBLE_EQ matches this exact value; the double literal 0.0001 would
// differ in its last bits.
const double kGroundMounted = static_cast<double>(0.0001f);

INSTANTIATE_TEST_SUITE_P(
    Nec2, NecFixtureTable,
    ::testing::Values(FixtureCase{"EXAMPLE.OUT", "PERFECT GROUND", "14.200", Plane::kH,
                                  " 11.12-j656.97", 8.08, 150, 10.55609, 0, 0},
                      // First wire at Z = 0 over ground: the height rule.
                      FixtureCase{"VERT.OUT", "PERFECT GROUND", "14.200", Plane::kH,
                                  " 39.23+j15.64", 5.17, 0, kGroundMounted, 0, 0},
                      FixtureCase{"Y3FREEE.OUT", "FREE SPACE", "14.200", Plane::kE, " 19.02+j.60",
                                  7.73, 0, 0, 0, 0},
                      FixtureCase{"Y3FREEH.OUT", "FREE SPACE", "14.200", Plane::kH, " 19.02+j.60",
                                  7.73, 1, 0, 0, 0},
                      FixtureCase{"Y3PERF.OUT", "PERFECT GROUND", "14.200", Plane::kH,
                                  " 17.83+j1.97", 12.83, 27, 10.55609, 0, 0},
                      FixtureCase{"Y3REAL.OUT", kFinite, "14.200", Plane::kH, " 18.39+j1.60", 11.98,
                                  26, 10.55609, 0.005, 13},
                      FixtureCase{"Y3REALLF.OUT", kFinite, "14.200", Plane::kH, " 18.39+j1.60",
                                  11.98, 26, 10.55609, 0.005, 13},
                      // Two frequencies: only the first (14.0 MHz) is read.
                      FixtureCase{"Y3TWOF.OUT", kFinite, "14.000", Plane::kH, " 24.50-j13.56",
                                  11.78, 26, 10.55609, 0.005, 13},
                      // Azimuth cut over ground: MaxAngle is the elevation of the cut.
                      FixtureCase{"Y5AZ15.OUT", kFinite, "28.500", Plane::kE, " 28.12+j36.72",
                                  15.58, 15, 10.51905, 0.005, 13},
                      FixtureCase{"Y5REAL.OUT", kFinite, "28.500", Plane::kH, " 28.12+j36.72",
                                  15.76, 13, 10.51905, 0.005, 13}),
    [](const auto& param_info) {
      // The case name is the file name up to its first dot, e.g. "Y3REALLF.OUT" gives "Y3REALLF".
      std::string name = param_info.param.File;
      return name.substr(0, name.find('.'));
    });

TEST(PlotNecBlock, RowsOfBothPlanes) {
  PatternSet e = FreshSet();
  ASSERT_TRUE(ReadText(LoadFixture("Y3FREEE.OUT"), e));
  PatternSet h = FreshSet();
  ASSERT_TRUE(ReadText(LoadFixture("Y3REAL.OUT"), h));
  for (int j = 0; j <= 180; ++j) {
    // In the E plane, row j holds angle j.
    EXPECT_EQ(e.RowAngleDeg(j), j);        // phi 0..180
    // In the H plane the order is reversed: row 0 is 180 degrees and row 180 is 0.
    EXPECT_EQ(h.RowAngleDeg(j), 180 - j);  // theta -90..90
  }
  const RowFields& row1 = h.Row(1);
  EXPECT_EQ(row1.ThetaDeg, -89);
  EXPECT_EQ(row1.PhiDeg, 0);
  EXPECT_EQ(row1.VerticalGainDb, -999.99);
  EXPECT_EQ(row1.HorizontalGainDb, -30.05);
  EXPECT_EQ(row1.TotalGainDb, -30.05);
  EXPECT_EQ(h.Row(180).ThetaDeg, 90);
  // Row 181 is never filled, so its theta stays 0.
  EXPECT_EQ(h.Row(181).ThetaDeg, 0);
}

TEST(PlotNecBlock, PolarizationPicksTheGainColumn) {
  PatternSet h = FreshSet();
  ASSERT_TRUE(ReadText(LoadFixture("Y3REAL.OUT"), h, Polarization::kHorizontal));
  EXPECT_DOUBLE_EQ(h.Gain(1, 1), -30.05);
  EXPECT_DOUBLE_EQ(h.MaxGain, 11.98);
  EXPECT_EQ(h.MaxAngle, 26);

  // Vertical column of a horizontal beam: all -999.99, nothing to plot.
  PatternSet v = FreshSet();
  // Choosing a column whose every gain is -999.99 is a read failure, not an empty plot.
  EXPECT_FALSE(ReadText(LoadFixture("Y3REAL.OUT"), v, Polarization::kVertical));

  PatternSet az = FreshSet();
  ASSERT_TRUE(ReadText(LoadFixture("Y5AZ15.OUT"), az, Polarization::kVertical));
  EXPECT_DOUBLE_EQ(az.Gain(1, 1), -36.84);
  // With kVertical, MaxGain comes from the vertical column, not from the 15.58 total.
  EXPECT_DOUBLE_EQ(az.MaxGain, -11.25);  // row 30
  EXPECT_EQ(az.MaxAngle, 15);            // still the elevation of the cut
  // The total gains are kept whatever the polarization.
  EXPECT_EQ(az.Row(0).TotalGainDb, 15.58);
}

TEST(PlotNecBlock, BareLineFeedsReadExactlyLikeCrLf) {
  PatternSet crlf = FreshSet();
  PatternSet lf = FreshSet();
  ASSERT_TRUE(ReadText(LoadFixture("Y3REAL.OUT"), crlf));
  ASSERT_TRUE(ReadText(LoadFixture("Y3REALLF.OUT"), lf));
  EXPECT_EQ(lf.ImpedanceText, crlf.ImpedanceText);
  // Exact equality on doubles: the same digits must parse to identical values whatever the line
  // ending.
  EXPECT_EQ(lf.Wavelength, crlf.Wavelength);
  for (int j = 0; j <= 181; ++j) {
    EXPECT_EQ(lf.Gain(1, j), crlf.Gain(1, j)) << j;
    EXPECT_EQ(lf.RowAngleDeg(j), crlf.RowAngleDeg(j)) << j;
    EXPECT_EQ(lf.Row(j).ThetaDeg, crlf.Row(j).ThetaDeg) << j;
    EXPECT_EQ(lf.Row(j).PhiDeg, crlf.Row(j).PhiDeg) << j;
    EXPECT_EQ(lf.Row(j).VerticalGainDb, crlf.Row(j).VerticalGainDb) << j;
    EXPECT_EQ(lf.Row(j).HorizontalGainDb, crlf.Row(j).HorizontalGainDb) << j;
    EXPECT_EQ(lf.Row(j).TotalGainDb, crlf.Row(j).TotalGainDb) << j;
  }
}

TEST(PlotNecBlock, EqualMaximumBehindTheZenithFoldsToTheFront) {
  // H-plane rows run from 180 to 0 degrees: row 60 is 120 degrees, row 120 is 60.
  std::string text = LoadFixture("Y3PERF.OUT");
  // Every row gets the same low gain first, so only the two rows set next can hold the maximum.
  for (int row = 0; row <= 180; ++row) SetRowText(text, row, 37, "  -10.00");
  SetRowText(text, 60, 37, "   20.00");
  SetRowText(text, 120, 37, "   20.00");
  PatternSet set = FreshSet();
  ASSERT_TRUE(ReadText(text, set));
  // Rows 60 and 120 tie at 20.00, and MaxAngle 60 shows the tie resolves to the 60-degree
  // direction in front.
  EXPECT_EQ(set.MaxAngle, 60);

  SetRowText(text, 120, 37, "   19.99");
  PatternSet lower = FreshSet();
  ASSERT_TRUE(ReadText(text, lower));
  // Once row 120 drops to 19.99, row 60 alone holds the maximum and MaxAngle is its 120 degrees.
  EXPECT_EQ(lower.MaxAngle, 120);
}

// A table cut short is never plotted: no phantom rows.
TEST(PlotNecBlock, ATableCutShortIsNotPlotted) {
  std::string text = LoadFixture("Y3REAL.OUT");
  // Replacing row 10 with a line that is not a data row ends the table after ten rows.
  SetRowText(text, 10, 1, "  short table ends here \r\n");
  PatternSet set = FreshSet();
  EXPECT_FALSE(ReadText(text, set));
  const std::string full = LoadFixture("Y3REAL.OUT");
  const std::size_t last_row = testing::RowOffset(full, 180);
  // Cutting the text where row 180 begins leaves exactly one row missing, which is still refused.
  EXPECT_FALSE(ReadText(full.substr(0, last_row), set));
}

TEST(PlotNecBlock, ImpedanceTexts) {
  const std::string text = LoadFixture("Y3REAL.OUT");
  // This is the feed line as it stands in the fixture; its last two fields are resistance and
  // reactance.
  const std::string line =
      "     2    17 1.00000E+00 0.00000E+00 5.39498E-02-4.70024E-03 1.83961E+01 1.60271E+00";
  struct Case {
    std::string Line;
    const char* Impedance;
  } cases[] = {
      {"     2    17 1.00000E+00 0.00000E+00 5.39498E-02-4.70024E-03 5.00000E+01 2.34560E-01",
       " 50+j.23"},
      {"     2    17 1.00000E+00 0.00000E+00 5.39498E-02-4.70024E-03 7.12340E+01-2.34560E-01",
       " 71.23-j.23"},
      {"     2    17 short line", " 0+j0"},
  };
  for (const auto& c : cases) {
    PatternSet set = FreshSet();
    ASSERT_TRUE(ReadText(Replaced(text, line, c.Line), set)) << c.Line;
    EXPECT_EQ(set.ImpedanceText, c.Impedance);
  }
}

TEST(PlotNecBlock, FailuresAreReturned) {
  const std::string real = LoadFixture("Y3REAL.OUT");
  // Several cases below cut the text at fixed offsets counted from this column header of the
  // pattern table.
  const std::size_t header = real.find("VOLTS/M    DEGREES      VOLTS/M    DEGREES");
  struct Case {
    const char* What;
    std::string Text;
  } cases[] = {
      {"empty", ""},
      {"cut inside the table", real.substr(0, header + 20000)},
      {"not NEC output", LoadFixture("../designs/YAGI3.INP")},
      {"frequency zero", Replaced(real, "FREQUENCY= 1.4200E+01 MHZ", "FREQUENCY= 0.0000E+00 MHZ")},
      {"frequency item too short", Replaced(real, "FREQUENCY= 1.4200E+01 MHZ", "FREQUENCY=")},
      {"a table of two rows",
       Replaced(real, "RP   0   181", "RP   0     2").substr(0, header + 400)},
      {"no pattern table", real.substr(0, header - 10)},
  };
  for (const auto& c : cases) {
    PatternSet set = FreshSet();
    EXPECT_FALSE(ReadText(c.Text, set)) << c.What;
  }
}

TEST(PlotNecBlock, SurvivesBinaryData) {
  std::string data(200000, '\0');
  std::uint32_t x = 12345;
  for (char& c : data) {
    // A fixed-seed linear congruential generator gives the same pseudo-random bytes on every run;
    // each byte is the state's top eight bits.
    x = x * 1664525u + 1013904223u;
    c = static_cast<char>(x >> 24);
  }
  PatternSet set = FreshSet();
  EXPECT_FALSE(ReadText(data, set));
  // Binary data after every header still fails or succeeds, never crashes.
  const std::string real = LoadFixture("Y3REAL.OUT");
  const std::size_t header = real.find("VOLTS/M    DEGREES      VOLTS/M    DEGREES");
  PatternSet garbage_table = FreshSet();
  // The result is ignored on purpose: only returning, either way, is checked.
  ReadText(real.substr(0, header + 50) + data, garbage_table);
}

// Fifty megabytes in one line, made up as it is read.
class EndlessLineSource final : public ByteSource {
 public:
  // left_ is the number of bytes still to produce; once it reaches 0, Read returns 0.
  explicit EndlessLineSource(std::size_t size) : left_(size) {}
  std::size_t Read(char* buffer, std::size_t size) override {
    const std::size_t n = size < left_ ? size : left_;
    // sizeof kText - 1 leaves out the terminating NUL; offset_ keeps the repeating text continuous
    // across calls, and it never holds a line end.
    for (std::size_t i = 0; i < n; ++i) buffer[i] = kText[(offset_ + i) % (sizeof kText - 1)];
    offset_ += n;
    left_ -= n;
    return n;
  }

 private:
  static constexpr char kText[] = "SEG.  NO.  FREQUENCY 1.5 ";
  std::size_t left_;
  std::size_t offset_ = 0;
};

TEST(PlotNecBlock, OneEndlessLineFails) {
  // 50u << 20 is 52,428,800 bytes.
  EndlessLineSource source(50u << 20);
  PatternSet set = FreshSet();
  NecPattern pattern;
  const auto file = ReadNecFile(source, {});
  // Passing needs either ReadNecFile to fail or PlotNecBlock to return a reason.
  EXPECT_FALSE(file &&
               PlotNecBlock(*file, Polarization::kTotal, std::nullopt, pattern, set).empty());
}

}  // namespace
}  // namespace lobemap
