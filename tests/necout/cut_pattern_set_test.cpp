/*
 * Checks that reading a NEC output through the general file reader and its pattern cuts fills a
 * PatternSet exactly as the direct reader ReadNecOutput does. Each fixture's text is read twice,
 * once into each of two sets that FreshSet prepares alike. One set is filled by ReadNecOutput, the
 * other by ReadNecFile, CutsOf and FillFromCut. The test then compares every header field, the
 * summary values and every row, field by field.
 */
#include "necout/cut_pattern_set.h"

#include <gtest/gtest.h>

#include <string>

#include "necout/nec_file.h"
#include "necout/nec_fixture.h"
#include "necout/nec_output_reader.h"
#include "necout/pattern_cut.h"

namespace lobemap {
namespace {

using testing::LoadFixture;

// The state the "Plot NEC .OUT File" command leaves before reading.
PatternSet FreshSet() {
  // Both sets start from these same values, so a field that one path leaves untouched must also be
  // left untouched by the other for the comparison to pass.
  PatternSet set;
  set.ResetOverlay();
  set.AntennaHeight = 0;
  set.MaxAngle = 0;
  set.MaxGain = -99;
  return set;
}

// Returns false when the file reports a problem or the block has no cut. In either case
// FillFromCut is never reached and `set` keeps its starting values.
bool ReadThroughCut(const std::string& text, char polarization, PatternSet& set) {
  MemorySource source(text);
  const NecFile file = ReadNecFile(source, {});
  if (!file.Problem.empty()) return false;
  const PatternCuts cuts = CutsOf(file.Block, polarization);
  // When a block has both cuts, the elevation cut is the one compared. The azimuth cut is used
  // only when there is no elevation cut.
  const auto& cut = cuts.Elevation ? cuts.Elevation : cuts.Azimuth;
  if (!cut) return false;
  FillFromCut(file.Header, file.Block, *cut, polarization, set);
  return true;
}

// Every 181-row fixture, every polarization: the cut of its one table fills
// the pattern set exactly as the program's reader always did.
TEST(CutPatternSet, OneTableFillsThePatternSetAsBefore) {
  // Each name is a fixture with a single 181-row table, and each is read once for every
  // polarization letter.
  for (const char* name :
       {"EXAMPLE.OUT", "VERT.OUT", "Y3FREEE.OUT", "Y3FREEH.OUT", "Y3PERF.OUT", "Y3REAL.OUT",
        "Y3REALLF.OUT", "Y3TWOF.OUT", "Y5AZ15.OUT", "Y5REAL.OUT"}) {
    for (const char pol : {'C', 'H', 'V'}) {
      SCOPED_TRACE(std::string(name) + " " + pol);
      const std::string text = LoadFixture(name);
      PatternSet before = FreshSet(), after = FreshSet();
      MemorySource source(text);
      ASSERT_TRUE(ReadNecOutput(source, pol, before));
      ASSERT_TRUE(ReadThroughCut(text, pol, after));
      EXPECT_EQ(after.RowCount(), before.RowCount());
      EXPECT_EQ(after.FrequencyText, before.FrequencyText);
      EXPECT_EQ(after.Wavelength, before.Wavelength);
      EXPECT_EQ(after.AntennaHeight, before.AntennaHeight);
      EXPECT_EQ(after.GroundDielectric, before.GroundDielectric);
      EXPECT_EQ(after.GroundConductivity, before.GroundConductivity);
      EXPECT_EQ(after.ImpedanceText, before.ImpedanceText);
      EXPECT_EQ(after.Plane, before.Plane);
      EXPECT_EQ(after.MaxGain, before.MaxGain);
      EXPECT_EQ(after.MaxAngle, before.MaxAngle);
      EXPECT_EQ(after.CurveCount, before.CurveCount);
      // The bound is inclusive, so rows 0 through kRowBound are all compared, including rows that
      // neither reader may have filled.
      for (int row = 0; row <= PatternSet::kRowBound; ++row) {
        const RowFields &a = after.Row(row), &b = before.Row(row);
        EXPECT_EQ(a.ThetaText, b.ThetaText) << row;
        EXPECT_EQ(a.PhiText, b.PhiText) << row;
        EXPECT_EQ(a.VertGainText, b.VertGainText) << row;
        EXPECT_EQ(a.HorGainText, b.HorGainText) << row;
        EXPECT_EQ(a.TotalGainText, b.TotalGainText) << row;
        EXPECT_EQ(after.RowAngle(row), before.RowAngle(row)) << row;
        // Only curve 1 is compared, the curve that a single read fills.
        EXPECT_EQ(after.Gain(1, row), before.Gain(1, row)) << row;
      }
    }
  }
}

}  // namespace
}  // namespace lobemap
