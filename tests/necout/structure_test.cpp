// The antenna as the engine built it: segment ends of decks that use every
// kind of geometry card, checked against the decks' own geometry worked out
// here; patches; feeds, loads and currents per solution.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "necout/nec_output_stream.h"
#include "support/e2e_session.h"
#include "support/nec2c_run.h"

namespace lobemap {
namespace {

using testing::ReadFixtureFile;
using testing::RunNec2c;
using testing::TempDirectory;

constexpr double kPi = 3.141592653589793;
// The segmentation table prints 4 or 5 decimals of centres, lengths and angles.
constexpr double kTolerance = 2e-3;

struct Read {
  NecOutputHeader Header;
  std::vector<Solution> Solutions;
};

Read ReadText(const std::string& text) {
  Read read;
  MemorySource source(text);
  read.Header = ReadNecSolutions(source, [&](const NecOutputHeader&, const Solution& s) {
                  read.Solutions.push_back(s);
                  return true;
                }).Header;
  return read;
}

// The segments of each tag, in order.
std::map<int, std::vector<Segment>> ByTag(const Structure& structure) {
  std::map<int, std::vector<Segment>> tags;
  for (const Segment& s : structure.Segments) tags[s.Tag].push_back(s);
  return tags;
}

double Distance(Point3 a, Point3 b) { return std::hypot(a.X - b.X, a.Y - b.Y, a.Z - b.Z); }

// The segment runs between `a` and `b`, either way round.
::testing::AssertionResult Joins(const Segment& s, Point3 a, Point3 b) {
  const double straight = std::max(Distance(s.End1, a), Distance(s.End2, b));
  const double reversed = std::max(Distance(s.End1, b), Distance(s.End2, a));
  if (std::min(straight, reversed) < kTolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "segment " << s.Number << " of tag " << s.Tag << " runs (" << s.End1.X << ", "
         << s.End1.Y << ", " << s.End1.Z << ") to (" << s.End2.X << ", " << s.End2.Y << ", "
         << s.End2.Z << "), not (" << a.X << ", " << a.Y << ", " << a.Z << ") to (" << b.X << ", "
         << b.Y << ", " << b.Z << ")";
}

Point3 RotatedAboutZ(Point3 p, double degrees) {
  const double r = degrees * kPi / 180;
  return {p.X * std::cos(r) - p.Y * std::sin(r), p.X * std::sin(r) + p.Y * std::cos(r), p.Z};
}

TEST(Structure, SegmentsOfEveryGeometryCardAsTheDeckDefinesThem) {
  TempDirectory dir;
  const Read geo = ReadText(RunNec2c(dir, "GEO",
                                     "CM geometry cards\nCE\n"
                                     "GW 1 4 0.5 0 1 2 0 1 0.001\n"  // straight wire
                                     "GA 2 6 1.5 10 80 0.001\n"      // arc in the XZ plane
                                     "GM 10 1 0 0 90 0 0 0 1\n"      // a copy turned about Z
                                     "GX 20 001\n"                   // mirrored in z = 0
                                     "GH 50 8 0.5 2 0.3 0.3 0.3 0.3 0.001\n"  // helix
                                     "GE 0\nEN\n"));
  auto tags = ByTag(geo.Header.Structure);
  ASSERT_EQ(geo.Header.Structure.Segments.size(), 48u);
  // The wire and the arc, and each copy of them.
  std::map<int, std::vector<std::pair<Point3, Point3>>> want;
  for (int k = 0; k < 4; ++k) {
    want[1].push_back({{0.5 + 0.375 * k, 0, 1}, {0.5 + 0.375 * (k + 1), 0, 1}});
  }
  for (int k = 0; k < 6; ++k) {
    const double a = (10 + 70.0 * k / 6) * kPi / 180, b = (10 + 70.0 * (k + 1) / 6) * kPi / 180;
    want[2].push_back(
        {{1.5 * std::cos(a), 0, 1.5 * std::sin(a)}, {1.5 * std::cos(b), 0, 1.5 * std::sin(b)}});
  }
  for (const int tag : {1, 2}) {
    for (const auto& [a, b] : want[tag]) {
      want[tag + 10].push_back({RotatedAboutZ(a, 90), RotatedAboutZ(b, 90)});
    }
  }
  for (const int tag : {1, 2, 11, 12}) {
    for (const auto& [a, b] : want[tag]) {
      want[tag + 20].push_back({{a.X, a.Y, -a.Z}, {b.X, b.Y, -b.Z}});
    }
  }
  for (const auto& [tag, ends] : want) {
    ASSERT_EQ(tags[tag].size(), ends.size()) << "tag " << tag;
    for (std::size_t i = 0; i < ends.size(); ++i) {
      EXPECT_TRUE(Joins(tags[tag][i], ends[i].first, ends[i].second));
    }
  }
  // The helix: every end on the cylinder of radius 0.3, turning once every
  // 0.5 m up to 2 m.
  ASSERT_EQ(tags[50].size(), 8u);
  for (const Segment& s : tags[50]) {
    for (const Point3 p : {s.End1, s.End2}) {
      EXPECT_NEAR(std::hypot(p.X, p.Y), 0.3, kTolerance);
      EXPECT_GE(p.Z, -kTolerance);
      EXPECT_LE(p.Z, 2 + kTolerance);
      const double turn = std::remainder(std::atan2(p.Y, p.X) - 2 * kPi * p.Z / 0.5, 2 * kPi);
      EXPECT_NEAR(turn, 0, 0.01) << "z " << p.Z;
    }
  }
  // Where wires join and where they start.
  int wires = 0;
  for (const Segment& s : geo.Header.Structure.Segments) wires += s.StartsWire ? 1 : 0;
  EXPECT_EQ(wires, 9);
}

TEST(Structure, RotatedCopiesAndPatches) {
  TempDirectory dir;
  const Read gr = ReadText(RunNec2c(
      dir, "GR", "CM rotated copies\nCE\nGW 1 3 1 0 0.5 1 0 1.5 0.001\nGR 10 4\nGE 0\nEN\n"));
  auto tags = ByTag(gr.Header.Structure);
  ASSERT_EQ(gr.Header.Structure.Segments.size(), 12u);
  for (int copy = 0; copy < 4; ++copy) {
    const auto& segments = tags[1 + 10 * copy];
    ASSERT_EQ(segments.size(), 3u) << copy;
    for (int k = 0; k < 3; ++k) {
      EXPECT_TRUE(Joins(segments[static_cast<std::size_t>(k)],
                        RotatedAboutZ({1, 0, 0.5 + k / 3.0}, 90.0 * copy),
                        RotatedAboutZ({1, 0, 0.5 + (k + 1) / 3.0}, 90.0 * copy)));
    }
  }
  const Read patches = ReadText(RunNec2c(dir, "SP",
                                         "CM patches\nCE\nSP 0 0 0.1 0 0.05 90 0 0.01\n"
                                         "SP 0 0 -0.1 0.2 0.05 0 0 0.02\n"
                                         "GW 1 5 0 0 0.1 0 0 0.6 0.001\nGE 0\nEN\n"));
  const auto& p = patches.Header.Structure.Patches;
  ASSERT_EQ(p.size(), 2u);
  EXPECT_NEAR(p[0].Centre.X, 0.1, kTolerance);
  EXPECT_NEAR(p[0].Centre.Z, 0.05, kTolerance);
  EXPECT_NEAR(p[0].Normal.Z, 1, kTolerance);  // elevation 90: facing up
  EXPECT_NEAR(p[0].AreaM2, 0.01, 1e-5);
  EXPECT_NEAR(p[1].Centre.Y, 0.2, kTolerance);
  EXPECT_NEAR(p[1].Normal.X, 1, kTolerance);  // elevation 0, azimuth 0: facing +X
  EXPECT_NEAR(p[1].AreaM2, 0.02, 1e-5);
  EXPECT_EQ(patches.Header.Structure.Segments.size(), 5u);
}

TEST(Structure, FeedsLoadsAndCurrentsBelongToTheirSolution) {
  // Classic and nec2c printouts of two runs at one frequency.
  TempDirectory dir;
  for (const std::string& text :
       {ReadFixtureFile("classic2/TWOGROUN.OUT"),
        RunNec2c(dir, "TWOGROUN", ReadFixtureFile("classic2/TWOGROUN.NEC"))}) {
    const Read read = ReadText(text);
    ASSERT_EQ(read.Solutions.size(), 2u);
    ASSERT_EQ(read.Header.Structure.Segments.size(), 9u);
    for (const Solution& s : read.Solutions) {
      EXPECT_EQ(s.FeedSegments, std::vector<int>{5});
      ASSERT_EQ(s.Currents.size(), 9u);
    }
    EXPECT_NEAR(read.Solutions[0].Currents[4].MagnitudeA, 1.1092e-2, 1e-6);
    EXPECT_NEAR(read.Solutions[1].Currents[4].MagnitudeA, 1.0698e-2, 1e-6);
    EXPECT_NEAR(read.Solutions[1].Currents[0].PhaseDeg, -36.193, 1e-3);
    // Segment 9 runs from 6.4444 m to the top of the wire at 7 m.
    EXPECT_TRUE(Joins(read.Header.Structure.Segments[8], {0, 0, 6.44444}, {0, 0, 7}));
  }
  // A load added between two pattern cards belongs to the second run only.
  const Read loaded = ReadText(RunNec2c(
      dir, "LD",
      "CM load between runs\nCE\nGW1,21,0,-5.1,10,0,5.1,10,0.001\nGW2,21,1.5,-5.4,10,1.5,5.4,10,"
      "0.001\nGE0\nFR0,1,0,0,14.2\nEX0,1,11,0,1,0\nRP0,1,1,1000,90,0,0,0\nLD0,2,11,11,10,0,0\n"
      "RP0,1,1,1000,90,0,0,0\nEN\n"));
  ASSERT_EQ(loaded.Solutions.size(), 2u);
  EXPECT_TRUE(loaded.Solutions[0].Loads.empty());
  ASSERT_EQ(loaded.Solutions[1].Loads.size(), 1u);
  EXPECT_EQ(loaded.Solutions[1].Loads[0].Tag, 2);
  EXPECT_EQ(loaded.Solutions[1].Loads[0].From, 11);
  EXPECT_EQ(loaded.Solutions[1].FeedSegments, std::vector<int>{11});
}

}  // namespace
}  // namespace lobemap
