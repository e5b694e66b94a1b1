#include "platform/pc/canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

namespace lobemap {
namespace {

constexpr double kPi = 3.141592653589793;

struct Box {
  int MinX = 1 << 30, MinY = 1 << 30, MaxX = -1, MaxY = -1;
  int Count = 0;
};

Box LitBox(const Canvas& c) {
  Box b;
  for (int y = 0; y < c.Height(); ++y)
    for (int x = 0; x < c.Width(); ++x)
      if (c.GetPixel(x, y) != 0) {
        b.MinX = std::min(b.MinX, x);
        b.MaxX = std::max(b.MaxX, x);
        b.MinY = std::min(b.MinY, y);
        b.MaxY = std::max(b.MaxY, y);
        ++b.Count;
      }
  return b;
}

TEST(Canvas, ModesHaveTheirSizesAndColourCounts) {
  struct Case {
    int Mode, Height, MaxColor;
    bool Mono;
  };
  const Case cases[] = {
      {2, 200, 1, true},  {9, 350, 15, false},  {10, 350, 3, true},
      {11, 480, 1, true}, {12, 480, 15, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Mode);
    Canvas canvas(c.Mode);
    EXPECT_EQ(canvas.Width(), 640);
    EXPECT_EQ(canvas.Height(), c.Height);
    EXPECT_EQ(canvas.MaxColor(), c.MaxColor);
    EXPECT_EQ(canvas.IsMonochrome(), c.Mono);
    EXPECT_EQ(canvas.Pixels().size(), static_cast<std::size_t>(640 * c.Height));
  }
  for (int bad : {0, 1, 3, 13}) EXPECT_THROW(Canvas{bad}, std::invalid_argument) << bad;
}

TEST(Canvas, MonochromeModesClampColoursToTheHighestTone) {
  struct Case {
    int Mode, Color, Stored;
  };
  const Case cases[] = {
      {2, 0, 0},    {2, 1, 1},  {2, 7, 1},   {2, 14, 1},  {11, 0, 0}, {11, 12, 1},
      {10, 0, 0},   {10, 1, 1}, {10, 2, 1},  {10, 3, 3},  {10, 7, 3}, {10, 15, 3},
      {12, 14, 14}, {12, 7, 7}, {9, 10, 10}, {9, 15, 15},
  };
  for (const Case& c : cases) {
    Canvas canvas(c.Mode);
    canvas.SetPixel(5, 5, c.Color);
    EXPECT_EQ(canvas.GetPixel(5, 5), c.Stored) << "mode " << c.Mode << " colour " << c.Color;
  }
}

TEST(Canvas, MonochromeTonesAndPaletteColours) {
  Canvas mode10(10);
  EXPECT_EQ(mode10.Rgb(0), 0x000000u);
  EXPECT_EQ(mode10.Rgb(1), 0xAAAAAAu);
  EXPECT_EQ(mode10.Rgb(3), 0xFFFFFFu);
  EXPECT_NE(Canvas(11).Rgb(1), 0u);
  EXPECT_NE(Canvas(2).Rgb(1), 0u);
  EXPECT_EQ(Canvas(12).Rgb(14), 0xFFFF55u);
  EXPECT_EQ(PcColorRgb(1), 0x0000AAu);
  EXPECT_EQ(PcColorRgb(6), 0xAA5500u);  // brown, not dark yellow
  EXPECT_EQ(PcColorRgb(12), 0xFF5555u);
}

TEST(Canvas, PixelsOffTheScreenAreIgnored) {
  Canvas c(2);
  const auto before = c.Generation();
  c.SetPixel(-1, 0, 1);
  c.SetPixel(640, 0, 1);
  c.SetPixel(0, 200, 1);
  EXPECT_EQ(c.Generation(), before);
  EXPECT_EQ(c.GetPixel(0, 200), 0);
  EXPECT_EQ(LitBox(c).Count, 0);
  c.SetPixel(639, 199, 1);
  EXPECT_EQ(c.GetPixel(639, 199), 1);
  EXPECT_GT(c.Generation(), before);
}

TEST(Canvas, LinesIncludeBothEndsAndFollowTheirStyle) {
  Canvas c(12);
  c.Line(10, 10, 20, 14, 5);  // shallow: one pixel per column
  Box b = LitBox(c);
  EXPECT_EQ(b.Count, 11);
  EXPECT_EQ(c.GetPixel(10, 10), 5);
  EXPECT_EQ(c.GetPixel(20, 14), 5);

  c.Clear();
  c.Line(30, 40, 27, 30, 2);  // steep, drawn backwards
  b = LitBox(c);
  EXPECT_EQ(b.Count, 11);
  EXPECT_EQ(c.GetPixel(30, 40), 2);
  EXPECT_EQ(c.GetPixel(27, 30), 2);

  c.Clear();
  c.StyledLine(0, 0, 31, 0, 3, 0xAAAA);  // every other pixel, starting with the first
  for (int x = 0; x < 32; ++x) EXPECT_EQ(c.GetPixel(x, 0), x % 2 == 0 ? 3 : 0) << x;

  c.Clear();
  c.StyledLine(0, 0, 19, 0, 3, 0xF000);  // the pattern repeats every 16 pixels
  for (int x = 0; x < 20; ++x) EXPECT_EQ(c.GetPixel(x, 0), x % 16 < 4 ? 3 : 0) << x;
}

// The outer ring of a polar plot: a circle of radius 200 at the mode's default
// aspect. Measured as the distance between the extreme lit pixels (max - min),
// which the rounding of the vertical radius may move by one.
TEST(Canvas, DefaultCircleLooksRoundOnEveryScreen) {
  struct Case {
    int Mode, Height;
  };
  const Case cases[] = {{12, 400}, {11, 400}, {9, 292}, {10, 292}, {2, 167}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Mode);
    Canvas canvas(c.Mode);
    const int cy = canvas.Height() / 2;
    canvas.Circle(320, cy, 200, 15);
    const Box b = LitBox(canvas);
    EXPECT_EQ(b.MaxX - b.MinX, 400);
    EXPECT_NEAR(b.MaxY - b.MinY, c.Height, 1);
    EXPECT_EQ(b.MinX, 120);
    EXPECT_EQ(b.MaxX, 520);
    EXPECT_EQ(b.MaxY - cy, cy - b.MinY);  // symmetric about the centre
    // Closed outline: every column between the extremes has a pixel above and below the centre.
    for (int x = b.MinX; x <= b.MaxX; ++x) {
      bool above = false, below = false;
      for (int y = 0; y < canvas.Height(); ++y) {
        if (canvas.GetPixel(x, y) == 0) continue;
        if (y <= cy) above = true;
        if (y >= cy) below = true;
      }
      ASSERT_TRUE(above && below) << "gap at column " << x;
    }
  }
}

TEST(Canvas, ArcRunsCounterClockwiseFromStartToEnd) {
  Canvas c(12);
  c.Arc(320, 240, 100, 9, 0.0, kPi, 1.0);  // upper half, ends on the centre row
  Box b = LitBox(c);
  EXPECT_LE(b.MaxY, 240);
  EXPECT_EQ(b.MinY, 140);
  EXPECT_EQ(c.GetPixel(420, 240), 9);
  EXPECT_EQ(c.GetPixel(220, 240), 9);
  EXPECT_EQ(c.GetPixel(320, 140), 9);

  c.Clear();
  c.Arc(320, 240, 100, 9, 1.5 * kPi, 0.5 * kPi, 1.0);  // right half, across angle 0
  b = LitBox(c);
  EXPECT_GE(b.MinX, 320);
  EXPECT_EQ(b.MaxX, 420);
  EXPECT_EQ(b.MinY, 140);
  EXPECT_EQ(b.MaxY, 340);

  c.Clear();
  c.Arc(320, 240, 100, 9, 0.0, 0.5 * kPi, 0.5);  // first quadrant of a flat ellipse
  b = LitBox(c);
  EXPECT_EQ(b.MinX, 320);
  EXPECT_EQ(b.MaxX, 420);
  EXPECT_EQ(b.MinY, 190);
  EXPECT_EQ(b.MaxY, 240);
}

TEST(Canvas, ClearBlanksEveryPixel) {
  Canvas c(9);
  c.Line(0, 0, 639, 349, 4);
  ASSERT_GT(LitBox(c).Count, 0);
  c.Clear();
  EXPECT_EQ(LitBox(c).Count, 0);
}

}  // namespace
}  // namespace lobemap
