#include "necout/figures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>

namespace lobemap {
namespace {

Solution Block(double mhz = 14.2) {
  Solution b;
  b.FrequencyMhz = mhz;
  return b;
}

void Add(Solution& b, double theta, double phi, double gain) {
  b.Points.push_back({theta, phi, gain - 1, gain - 2, gain});
}

// An azimuth table at `theta`, phi 0..360 every `step` degrees.
void AddAzimuthTable(Solution& b, double theta, double step,
                     const std::function<double(double)>& gain) {
  for (double phi = 0; phi <= 360; phi += step) Add(b, theta, phi, gain(phi));
}

// An elevation table at phi 0, theta -90..90 every `step` degrees (the cut
// a deck of this program asks for over ground).
void AddElevationTable(Solution& b, double step, const std::function<double(double)>& gain) {
  for (double theta = -90; theta <= 90; theta += step) Add(b, theta, 0, gain(theta));
}

TEST(Figures, TiesGoToTheFirstDirectionInFileOrder) {
  Solution b = Block();
  Add(b, 90, 40, 5);
  Add(b, 80, 10, 7);
  Add(b, 70, 200, 7);
  Add(b, 60, 20, 6);
  const Figures f = ComputeFigures(b, 50);
  EXPECT_EQ(f.GainDbi, 7);
  EXPECT_EQ(f.ElevationDeg, 10);
  EXPECT_EQ(f.AzimuthDeg, 10);
}

TEST(Figures, NegativeThetaFoldsOntoTheOtherSide) {
  // Theta -80 at phi 30 is theta 80 at phi 210: elevation 10, azimuth 210.
  Solution b = Block();
  Add(b, 80, 30, 1);
  Add(b, -80, 30, 4);
  Add(b, -80, 300, 2);
  const Figures f = ComputeFigures(b, 50);
  EXPECT_EQ(f.ElevationDeg, 10);
  EXPECT_EQ(f.AzimuthDeg, 210);
  EXPECT_EQ(f.FrontToBackDb, 3);  // the back of azimuth 210 is 30
  // Azimuth 120 lies 90 degrees from 210: not to the rear.
  EXPECT_EQ(f.FrontToRearDb, 3);
}

TEST(Figures, FrontToBackAndFrontToRearOnAFullCircle) {
  // Highest to the rear at 150, not straight back.
  Solution b = Block();
  AddAzimuthTable(b, 90, 30, [](double phi) {
    if (phi == 0 || phi == 360) return 10.0;
    if (phi == 150) return -2.0;
    if (phi == 180) return -8.0;
    if (phi == 90 || phi == 270) return 4.0;  // exactly 90 off: not rear
    return -20.0;
  });
  const Figures f = ComputeFigures(b, 50);
  EXPECT_EQ(f.AzimuthDeg, 0);
  EXPECT_EQ(f.FrontToBackDb, 18);
  EXPECT_EQ(f.FrontToRearDb, 12);
}

TEST(Figures, WithoutTheBackDirectionFrontToBackAndRearAreEmpty) {
  // Only the front half of the circle, phi -90..90 at theta 90.
  Solution b = Block();
  for (double phi = -90; phi <= 90; phi += 10) Add(b, 90, phi, -std::abs(phi) / 10);
  const Figures f = ComputeFigures(b, 50);
  ASSERT_EQ(f.GainDbi, 0);
  EXPECT_FALSE(f.FrontToBackDb);
  EXPECT_FALSE(f.FrontToRearDb);
  // Crossings at 30 degrees on each side.
  ASSERT_TRUE(f.BeamwidthAzDeg);
  EXPECT_NEAR(*f.BeamwidthAzDeg, 60, 1e-9);
}

TEST(Figures, MinusThreeDbExactlyOnAGridPointIsNotBelowIt) {
  // 5.15 at 0, 3.65 at +-10, exactly 3 dB down at +-20 and +-30 (5.15 - 2.15
  // is a hair above 3 in binary), then 6 dB down: the walk passes both
  // points at -3 dB and the crossing is the last of them.
  Solution b = Block();
  AddAzimuthTable(b, 90, 10, [](double phi) {
    const double off = std::min(phi, 360 - phi);
    if (off == 0) return 5.15;
    if (off == 10) return 3.65;
    if (off == 20 || off == 30) return 2.15;
    return -0.85;
  });
  const Figures f = ComputeFigures(b, 50);
  ASSERT_TRUE(f.BeamwidthAzDeg);
  EXPECT_NEAR(*f.BeamwidthAzDeg, 60, 1e-6);
}

TEST(Figures, CrossingsAreInterpolatedInDb) {
  // Right side: 0 at 0, -2 at 10, -6 at 20: crossing at 10 + 10 * 1/4.
  // Left side: -1 at -10, -4 at -20: crossing at 10 + 10 * 2/3.
  Solution b = Block();
  Add(b, 90, 0, 0);
  Add(b, 90, 10, -2);
  Add(b, 90, 20, -6);
  Add(b, 90, 350, -1);
  Add(b, 90, 340, -4);
  const Figures f = ComputeFigures(b, 50);
  ASSERT_TRUE(f.BeamwidthAzDeg);
  EXPECT_NEAR(*f.BeamwidthAzDeg, 12.5 + 10 + 20.0 / 3, 1e-9);
}

TEST(Figures, MaximumOnTheEdgeOfTheGrid) {
  // The azimuth maximum at phi 0 wraps to 350 on its left. In the vertical
  // plane over ground the maximum at the horizon runs out of directions
  // below it: no elevation beamwidth.
  Solution b = Block();
  AddAzimuthTable(b, 90, 10, [](double phi) { return -std::min(phi, 360 - phi) / 10; });
  const Figures f = ComputeFigures(b, 50);
  EXPECT_EQ(f.ElevationDeg, 0);
  EXPECT_EQ(f.AzimuthDeg, 0);
  ASSERT_TRUE(f.BeamwidthAzDeg);
  EXPECT_NEAR(*f.BeamwidthAzDeg, 60, 1e-9);
  EXPECT_FALSE(f.BeamwidthElDeg);

  // An elevation table whose maximum is its last row.
  Solution top = Block();
  for (double theta = 0; theta <= 90; theta += 10) Add(top, theta, 0, theta / 10);
  const Figures g = ComputeFigures(top, 50);
  EXPECT_EQ(g.ElevationDeg, 0);
  EXPECT_FALSE(g.BeamwidthElDeg);
}

TEST(Figures, VerticalPlaneRunsOverTheZenithToTheBack) {
  // Elevation table at phi 0 from theta -90 to 90: negative theta is the
  // back half. A maximum at the zenith has its crossings on both halves.
  Solution b = Block();
  AddElevationTable(b, 10, [](double theta) { return -std::abs(theta) / 10; });
  const Figures f = ComputeFigures(b, 50);
  EXPECT_EQ(f.ElevationDeg, 90);
  ASSERT_TRUE(f.BeamwidthElDeg);
  EXPECT_NEAR(*f.BeamwidthElDeg, 60, 1e-9);
  // Theta 0 at phi 0 only: the azimuth sweep there is the one direction.
  EXPECT_FALSE(f.BeamwidthAzDeg);
}

TEST(Figures, ADirectionStraightOppositeBelongsToNeitherSide) {
  // Two directions of an azimuth sweep, 180 apart: the back one does not
  // close either side.
  Solution b = Block();
  Add(b, 78, 0, 15);
  Add(b, -78, 0, -5);
  const Figures f = ComputeFigures(b, 50);
  EXPECT_EQ(f.FrontToBackDb, 20);
  EXPECT_FALSE(f.BeamwidthAzDeg);
}

TEST(Figures, AnOmnidirectionalCircleHasNoAzimuthBeamwidth) {
  Solution b = Block();
  AddAzimuthTable(b, 80, 10, [](double phi) { return phi == 40 ? 2.0 : 1.0; });
  const Figures f = ComputeFigures(b, 50);
  EXPECT_EQ(f.AzimuthDeg, 40);
  EXPECT_FALSE(f.BeamwidthAzDeg);
  EXPECT_EQ(f.FrontToBackDb, 1);
}

TEST(Figures, ABlockWithoutPatternHasOnlyItsImpedance) {
  Solution b = Block(28.5);
  b.HasImpedance = true;
  b.ResistanceOhms = 25;
  b.ReactanceOhms = 0;
  const Figures f = ComputeFigures(b, 50);
  EXPECT_EQ(f.FrequencyMhz, 28.5);
  EXPECT_EQ(f.ResistanceOhms, 25);
  EXPECT_EQ(f.ReactanceOhms, 0);
  ASSERT_TRUE(f.Swr);
  EXPECT_NEAR(*f.Swr, 2, 1e-12);
  EXPECT_FALSE(f.GainDbi);
  EXPECT_FALSE(f.ElevationDeg);
  EXPECT_FALSE(f.AzimuthDeg);
  EXPECT_FALSE(f.FrontToBackDb);
  EXPECT_FALSE(f.FrontToRearDb);
  EXPECT_FALSE(f.BeamwidthAzDeg);
  EXPECT_FALSE(f.BeamwidthElDeg);

  const Figures none = ComputeFigures(Block(), 50);
  EXPECT_FALSE(none.ResistanceOhms);
  EXPECT_FALSE(none.Swr);
}

TEST(Figures, StandingWaveRatio) {
  struct Case {
    double R, X, Z0;
    std::optional<double> Swr;
  };
  const Case cases[] = {
      {50, 0, 50, 1},
      {100, 0, 50, 2},
      {25, 0, 50, 2},
      {50, 50, 50, 2.618033988749895},
      {75, 0, 75, 1},
      {18.9711, 0.4730, 50, 2.635863},
      {0, 30, 50, std::nullopt},   // all reflected
      {-10, 0, 50, std::nullopt},  // |G| above 1
      {-50, 0, 50, std::nullopt},  // Z = -Z0
  };
  for (const Case& c : cases) {
    const std::optional<double> swr = StandingWaveRatio(c.R, c.X, c.Z0);
    ASSERT_EQ(swr.has_value(), c.Swr.has_value()) << c.R << " " << c.X;
    if (swr) {
      EXPECT_NEAR(*swr, *c.Swr, 1e-6) << c.R << " " << c.X;
    }
  }
}

}  // namespace
}  // namespace lobemap
