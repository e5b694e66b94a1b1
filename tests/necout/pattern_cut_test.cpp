#include "necout/pattern_cut.h"

#include <gtest/gtest.h>

#include <string>

#include "necout/cut_pattern_set.h"
#include "necout/nec_file.h"
#include "necout/nec_pattern.h"
#include "necout/reason_of.h"
#include "plot/polar_plot.h"
#include "support/e2e_session.h"
#include "support/printers.h"

namespace lobemap {
namespace {

using testing::ReadFixtureFile;
using testing::ReasonOf;

Result<NecFile, NecFileFault> ReadFile(const std::string& relative,
                                       const BlockChoice& choice = {}) {
  const std::string text = ReadFixtureFile(relative);
  MemorySource source(text);
  return ReadNecFile(source, choice);
}

struct CutExpectation {
  std::size_t Points;
  double FirstAngle, LastAngle;
  double ElevationOrAzimuth;  // where the cut lies
  bool ThroughMaximum;
};

void ExpectCut(const std::optional<PatternCut>& cut, const CutExpectation& want,
               const std::string& what) {
  ASSERT_TRUE(cut.has_value()) << what;
  EXPECT_EQ(cut->Points.size(), want.Points) << what;
  ASSERT_EQ(cut->AnglesDeg.size(), cut->Points.size()) << what;
  EXPECT_DOUBLE_EQ(cut->AnglesDeg.front(), want.FirstAngle) << what;
  EXPECT_DOUBLE_EQ(cut->AnglesDeg.back(), want.LastAngle) << what;
  EXPECT_DOUBLE_EQ(cut->Plane == Plane::kE ? cut->ElevationDeg : cut->AzimuthDeg,
                   want.ElevationOrAzimuth)
      << what;
  EXPECT_EQ(cut->ThroughMaximum, want.ThroughMaximum) << what;
  EXPECT_FALSE(cut->AsPrinted) << what;
}

TEST(PatternCut, AGridOffersBothCutsThroughItsMaximum) {
  // Y3GRID: free space, theta 0-180 and phi 0-360 every 10 degrees, maximum
  // at theta 90, phi 0. The elevation cut is the whole plane of phi 0 and
  // 180 (free space: from below behind, over the zenith, to below in front),
  // the azimuth cut the horizon, closed at 360.
  const auto file = ReadFile("real/Y3GRID.OUT");
  ASSERT_EQ(ReasonOf(file), "");
  const PatternCuts cuts = *CutsOf(file->Chosen->Block, Polarization::kTotal);
  ExpectCut(cuts.Elevation, {37, 270, -90, 0, true}, "Y3GRID elevation");
  ExpectCut(cuts.Azimuth, {37, 0, 360, 0, true}, "Y3GRID azimuth");
  // Every point of the elevation cut lies in the plane of phi 0 and 180.
  for (const PatternPoint& p : cuts.Elevation->Points) {
    EXPECT_TRUE(p.Theta == 0 || p.Phi == 0 || p.Phi == 180) << p.Theta << " " << p.Phi;
  }
  EXPECT_DOUBLE_EQ(cuts.Azimuth->Points.front().TotalGain, 7.75);
}

TEST(PatternCut, TwoTablesGiveTheNearestSweepWhereNoneCrossesTheMaximum) {
  // VERT2RP: elevation table at phi 0 (theta 0-90) and azimuth table at
  // theta 80; the maximum (elevation 2) is on the first only.
  const auto file = ReadFile("real/VERT2RP.OUT");
  const PatternCuts cuts = *CutsOf(file->Chosen->Block, Polarization::kTotal);
  // The azimuth table adds its point behind (theta 80, phi 180) to the plane.
  ExpectCut(cuts.Elevation, {47, 170, 0, 0, true}, "VERT2RP elevation");
  ExpectCut(cuts.Azimuth, {37, 0, 360, 10, false}, "VERT2RP azimuth");

  // The plot's label says where the azimuth cut lies: 10 degrees up.
  NecPattern pattern;
  PatternSet set;
  ASSERT_EQ(PlotNecBlock(*file, Polarization::kTotal, Plane::kE, pattern, set), "");
  EXPECT_EQ(set.Plane, Plane::kE);
  EXPECT_EQ(set.MaxAngle, 10);
  EXPECT_EQ(set.RowCount(), 37);
  ASSERT_TRUE(ShowCut(pattern, Plane::kH, set));
  EXPECT_EQ(set.Plane, Plane::kH);
  EXPECT_EQ(set.MaxAngle, 2);
  EXPECT_DOUBLE_EQ(set.MaxGain, 5.16);
}

TEST(PatternCut, NegativeThetaIsTheOppositeAzimuth) {
  // One table of theta -90 to 90 at phi 0 and a second at phi 90: the first
  // folds into the plane of phi 0 and 180.
  Solution block;
  for (double phi : {0.0, 90.0}) {
    block.Tables.push_back({block.Points.size(), 0});
    for (double theta = -90; theta <= 90; theta += 30) {
      const double gain = phi == 0 && theta == 30 ? 10 : 0;
      block.Points.push_back({theta, phi, gain, gain, gain});
      ++block.Tables.back().Count;
    }
  }
  const PatternCuts cuts = *CutsOf(block, Polarization::kTotal);
  ASSERT_TRUE(cuts.Elevation);
  ASSERT_EQ(cuts.Elevation->Points.size(), 7u);
  EXPECT_DOUBLE_EQ(cuts.Elevation->AnglesDeg[4], 60);  // theta 30, the maximum in front
  EXPECT_DOUBLE_EQ(cuts.Elevation->Points[4].TotalGain, 10);
  EXPECT_DOUBLE_EQ(cuts.Elevation->AzimuthDeg, 0);
  // The azimuth cut through theta 30 has phi 0, 90, 180 (from theta -30 at
  // phi 0) and 270 (from theta -30 at phi 90).
  ASSERT_TRUE(cuts.Azimuth);
  EXPECT_EQ(cuts.Azimuth->Points.size(), 5u);  // closed at 360
  EXPECT_DOUBLE_EQ(cuts.Azimuth->AnglesDeg[2], 180);
  EXPECT_DOUBLE_EQ(cuts.Azimuth->Points[2].Theta, -30);
}

TEST(PatternCut, WhatCannotBeCut) {
  Solution empty;
  EXPECT_EQ(ReasonOf(CutsOf(empty, Polarization::kTotal)), "no radiation pattern");
  empty.HasSurfaceWaveTable = true;
  EXPECT_EQ(ReasonOf(CutsOf(empty, Polarization::kTotal)),
            "a surface-wave table is not a radiation pattern");
  Solution two;
  two.Points = {{0, 0, 1, 1, 1}, {10, 0, 2, 2, 2}};
  two.Tables = {{0, 2}};
  EXPECT_EQ(ReasonOf(CutsOf(two, Polarization::kTotal)), "a cut of fewer than 3 points");
}

TEST(PatternCut, TheFrequencyAskedForOrAListOfTheFile) {
  const auto chosen = ReadFile("real/Y5SWEEP.OUT", {0, 28.7504});
  ASSERT_EQ(ReasonOf(chosen), "");
  ASSERT_EQ(ReasonOf(chosen->Chosen), "");
  EXPECT_EQ(chosen->Chosen->Index, 3u);
  EXPECT_DOUBLE_EQ(chosen->Chosen->Block.FrequencyMhz, 28.75);
  EXPECT_EQ(chosen->Frequencies.size(), 5u);
  const auto missing = ReadFile("real/Y5SWEEP.OUT", {0, 28.7});
  ASSERT_EQ(ReasonOf(missing), "");
  EXPECT_EQ(ReasonOf(missing->Chosen),
            "no frequency 28.700 MHz; the file has 28.000, 28.250, 28.500, 28.750 and 29.000 MHz");
  // The last block holds both tables: elevation and azimuth cuts.
  const auto last = ReadFile("real/Y5SWEEP.OUT", {4, std::nullopt});
  const PatternCuts cuts = *CutsOf(last->Chosen->Block, Polarization::kTotal);
  EXPECT_TRUE(cuts.Elevation && cuts.Azimuth);
  // Earlier blocks have the elevation table only, as printed.
  const PatternCuts first =
      *CutsOf(ReadFile("real/Y5SWEEP.OUT")->Chosen->Block, Polarization::kTotal);
  ASSERT_TRUE(first.Elevation);
  EXPECT_TRUE(first.Elevation->AsPrinted);
  EXPECT_FALSE(first.Azimuth);
}

}  // namespace
}  // namespace lobemap
