// The 3-D views: the projection of known points to known pixels, the keys
// that turn them, and the structure and pattern views drawn in every
// graphics mode without leaving the screen.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "necout/nec_output_stream.h"
#include "platform/pc/canvas.h"
#include "platform/pc/keys.h"
#include "plot/pattern_3d_view.h"
#include "plot/structure_view.h"
#include "plot/view_3d.h"

namespace lobemap {
namespace {

TEST(Projection, KnownPointsGoToKnownPixels) {
  // Mode 12: the scene between rows 24 and 456, a sphere of radius 1 fits
  // 0.92 x 216 pixels about (320, 240).
  constexpr double kFit = 0.92 * 216;
  struct Case {
    ViewAngles View;
    Point3 Point;
    double X, Y;
  } cases[] = {
      {kTopView, {0, 0, 0}, 320, 240},           {kTopView, {1, 0, 0}, 320 + kFit, 240},
      {kTopView, {0, 1, 0}, 320, 240 - kFit},    {kTopView, {0, 0, 1}, 320, 240},
      {kSideView, {1, 0, 0}, 320 + kFit, 240},   {kSideView, {0, 0, 1}, 320, 240 - kFit},
      {kFrontView, {0, 1, 0}, 320 + kFit, 240},  {kFrontView, {0, 0, -1}, 320, 240 + kFit},
      {{0, 0, 2}, {0, 0.5, 0}, 320 + kFit, 240},  // zoom 2
  };
  for (const Case& c : cases) {
    const Projection p(c.View, {}, 1, 480);
    const ScreenPoint at = p.At(c.Point);
    EXPECT_NEAR(at.X, c.X, 1e-9) << c.View.AzimuthDeg << " " << c.View.ElevationDeg;
    EXPECT_NEAR(at.Y, c.Y, 1e-9) << c.View.AzimuthDeg << " " << c.View.ElevationDeg;
  }
  // On 350 lines the rows shrink by 350/480 and the sphere still fits.
  const Projection short_screen(kSideView, {}, 1, 350);
  const double top = short_screen.At({0, 0, 1}).Y, bottom = short_screen.At({0, 0, -1}).Y;
  EXPECT_GT(top, 24);
  EXPECT_LT(bottom, 350 - 24);
  EXPECT_NEAR(short_screen.At({1, 0, 0}).X - 320, (bottom - top) / 2 * 480 / 350, 1e-9);
}

TEST(ViewKeys, TurnZoomResetAndPick) {
  ViewAngles view = kObliqueView;
  EXPECT_TRUE(TurnView(view, scan::kRight, true));
  EXPECT_DOUBLE_EQ(view.AzimuthDeg, 315);
  EXPECT_TRUE(TurnView(view, scan::kUp, true));
  EXPECT_DOUBLE_EQ(view.ElevationDeg, 40);
  for (int i = 0; i < 6; ++i) TurnView(view, scan::kUp, true);
  EXPECT_DOUBLE_EQ(view.ElevationDeg, 90);  // no further than straight down
  EXPECT_FALSE(TurnView(view, scan::kUp, true));
  EXPECT_TRUE(TurnView(view, '+', false));
  EXPECT_DOUBLE_EQ(view.Zoom, 1.25);
  EXPECT_TRUE(TurnView(view, 'F', false));
  EXPECT_EQ(view, (ViewAngles{0, 0, 1.25}));
  EXPECT_TRUE(TurnView(view, scan::kHome, true));
  EXPECT_EQ(view, kObliqueView);
  EXPECT_FALSE(TurnView(view, 'Q', false));
  EXPECT_EQ(ViewOfText("top"), kTopView);
  EXPECT_EQ(ViewOfText("30,-15"), (ViewAngles{30, -15, 1}));
  EXPECT_EQ(ViewOfText("-30,10"), (ViewAngles{330, 10, 1}));
  for (const char* bad : {"", "up", "30", "30,95", "30,10,5", "nan,0"}) {
    EXPECT_FALSE(ViewOfText(bad).has_value()) << bad;
  }
}

// A dipole over ground with its currents, and a full sphere of directions
// every 10 degrees with a lobe along +X.
struct Scene {
  Structure Model;
  Solution Run;
  Scene() {
    for (int i = 0; i < 10; ++i) {
      Segment s = SegmentFromCentre(i + 1, 1, {0, -2.25 + 0.5 * i, 10}, 0.5, 0, 90, 0.001);
      s.StartsWire = i == 0;
      Model.Segments.push_back(s);
      Run.Currents.push_back({i + 1, 0.001 * (5 - std::abs(i - 4.5)), 0});
    }
    Run.FeedSegments = {5};
    Run.Loads = {{1, 2, 2}};
    Run.FrequencyMhz = 14.2;
    Run.Environment.Ground = GroundKind::kFinite;
    for (double phi = 0; phi < 360; phi += 10) {
      for (double theta = 0; theta <= 180; theta += 10) {
        const double gain = 10 * std::log10(1e-3 + std::pow(std::sin(theta * 3.14159 / 180) *
                                                                std::cos(phi * 3.14159 / 180 / 2),
                                                            2));
        Run.Points.push_back({theta, phi, gain, gain, gain});
      }
    }
    Run.Tables = {{0, Run.Points.size()}};
  }
};

// Pixels of a colour in the scene, away from the texts at its edges.
int LitPixels(const Canvas& canvas, int color) {
  int n = 0;
  for (int y = canvas.Height() / 8; y < canvas.Height() * 7 / 8; ++y) {
    for (int x = 100; x < 540; ++x) n += canvas.GetPixel(x, y) == canvas.MapColor(color);
  }
  return n;
}

TEST(Views3d, EveryGraphicsModeDrawsBothViews) {
  const Scene scene;
  for (const int mode : {12, 11, 9, 10, 2}) {
    Canvas structure(mode), pattern(mode);
    StructureScene s{&scene.Model, &scene.Run, "D.OUT", true};
    DrawStructureOnto(structure, s, kObliqueView);
    DrawPattern3dOnto(pattern, {&scene.Run, &scene.Model, "D.OUT"}, {30, 20, 1});
    const int wire_color = structure.IsMonochrome() ? structure.MaxColor() : 12;
    EXPECT_GT(LitPixels(structure, wire_color), 20) << mode;  // the strongest current
    EXPECT_GT(LitPixels(pattern, pattern.IsMonochrome() ? pattern.MaxColor() : 12), 200) << mode;
    // Zoomed far in, lines are cut at the screen's edge.
    Canvas zoomed(mode);
    DrawStructureOnto(zoomed, s, {300, 25, 64});
    DrawPattern3dOnto(zoomed, {&scene.Run, &scene.Model, ""}, {300, 25, 64});
  }
}

TEST(Views3d, CurrentsColourTheSegmentsByMagnitude) {
  const Scene scene;
  Canvas plain(12), coloured(12);
  DrawStructureOnto(plain, {&scene.Model, &scene.Run, "", false}, kSideView);
  DrawStructureOnto(coloured, {&scene.Model, &scene.Run, "", true}, kSideView);
  // Seen from the front the dipole is a line of the five colours, red in the
  // middle, blue at the ends; uncoloured it has none of them.
  Canvas front(12);
  DrawStructureOnto(front, {&scene.Model, &scene.Run, "", true}, kFrontView);
  EXPECT_GT(LitPixels(front, 12), 0);
  EXPECT_GT(LitPixels(front, 9), 0);
  EXPECT_EQ(LitPixels(plain, 9), 0);
  EXPECT_EQ(CurrentColor(0.99, false), 12);
  EXPECT_EQ(CurrentColor(0.0, false), 9);
  EXPECT_EQ(CurrentColor(0.5, true), 15);
}

TEST(Views3d, Only3dGridsOfferThe3dView) {
  const Scene scene;
  EXPECT_EQ(Why3dNotOffered(scene.Run), "");
  Solution cut;
  for (double phi = 0; phi <= 360; phi += 5) cut.Points.push_back({90, phi, 0, 0, 1});
  cut.Tables = {{0, cut.Points.size()}};
  EXPECT_EQ(Why3dNotOffered(cut),
            "the pattern is one cut: a 3-D view needs theta and phi both to vary");
  EXPECT_EQ(Why3dNotOffered(Solution{}), "no radiation pattern");
}

TEST(Views3d, FactsOfAStructure) {
  const Scene scene;
  const StructureFacts f = FactsOf(scene.Model);
  EXPECT_EQ(f.Wires, 1);
  EXPECT_EQ(f.Segments, 10);
  EXPECT_NEAR(f.ExtentM, 5, 1e-9);
  EXPECT_NEAR(f.Centre.Z, 10, 1e-9);
  // Over ground the box reaches down to z = 0.
  EXPECT_NEAR(FactsOf(scene.Model, true).Centre.Z, 5, 1e-9);
}

}  // namespace
}  // namespace lobemap
