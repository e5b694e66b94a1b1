#include "platform/pc/canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

namespace lobemap {
namespace {

constexpr double kPi = 3.141592653589793;

struct Box {
  int min_x = 1 << 30, min_y = 1 << 30, max_x = -1, max_y = -1;
  int count = 0;
};

Box LitBox(const Canvas& c) {
  Box b;
  for (int y = 0; y < c.Height(); ++y)
    for (int x = 0; x < c.Width(); ++x)
      if (c.GetPixel(x, y) != 0) {
        b.min_x = std::min(b.min_x, x);
        b.max_x = std::max(b.max_x, x);
        b.min_y = std::min(b.min_y, y);
        b.max_y = std::max(b.max_y, y);
        ++b.count;
      }
  return b;
}

TEST(Canvas, ModesHaveTheirSizesAndColourCounts) {
  struct Case {
    int mode, height, max_color;
    bool mono;
  };
  const Case cases[] = {
      {2, 200, 1, true},  {9, 350, 15, false},  {10, 350, 3, true},
      {11, 480, 1, true}, {12, 480, 15, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    Canvas canvas(c.mode);
    EXPECT_EQ(canvas.Width(), 640);
    EXPECT_EQ(canvas.Height(), c.height);
    EXPECT_EQ(canvas.MaxColor(), c.max_color);
    EXPECT_EQ(canvas.IsMonochrome(), c.mono);
    EXPECT_EQ(canvas.Pixels().size(), static_cast<std::size_t>(640 * c.height));
  }
  for (int bad : {0, 1, 3, 13}) EXPECT_THROW(Canvas{bad}, std::invalid_argument) << bad;
}

TEST(Canvas, MonochromeModesClampColoursToTheHighestTone) {
  struct Case {
    int mode, color, stored;
  };
  const Case cases[] = {
      {2, 0, 0},    {2, 1, 1},  {2, 7, 1},   {2, 14, 1},  {11, 0, 0}, {11, 12, 1},
      {10, 0, 0},   {10, 1, 1}, {10, 2, 1},  {10, 3, 3},  {10, 7, 3}, {10, 15, 3},
      {12, 14, 14}, {12, 7, 7}, {9, 10, 10}, {9, 15, 15},
  };
  for (const Case& c : cases) {
    Canvas canvas(c.mode);
    canvas.SetPixel(5, 5, c.color);
    EXPECT_EQ(canvas.GetPixel(5, 5), c.stored) << "mode " << c.mode << " colour " << c.color;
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
  EXPECT_EQ(LitBox(c).count, 0);
  c.SetPixel(639, 199, 1);
  EXPECT_EQ(c.GetPixel(639, 199), 1);
  EXPECT_GT(c.Generation(), before);
}

TEST(Canvas, LinesIncludeBothEndsAndFollowTheirStyle) {
  Canvas c(12);
  c.Line(10, 10, 20, 14, 5);  // shallow: one pixel per column
  Box b = LitBox(c);
  EXPECT_EQ(b.count, 11);
  EXPECT_EQ(c.GetPixel(10, 10), 5);
  EXPECT_EQ(c.GetPixel(20, 14), 5);

  c.Clear();
  c.Line(30, 40, 27, 30, 2);  // steep, drawn backwards
  b = LitBox(c);
  EXPECT_EQ(b.count, 11);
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
    int mode, height;
  };
  const Case cases[] = {{12, 400}, {11, 400}, {9, 292}, {10, 292}, {2, 167}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    Canvas canvas(c.mode);
    const int cy = canvas.Height() / 2;
    canvas.Circle(320, cy, 200, 15);
    const Box b = LitBox(canvas);
    EXPECT_EQ(b.max_x - b.min_x, 400);
    EXPECT_NEAR(b.max_y - b.min_y, c.height, 1);
    EXPECT_EQ(b.min_x, 120);
    EXPECT_EQ(b.max_x, 520);
    EXPECT_EQ(b.max_y - cy, cy - b.min_y);  // symmetric about the centre
    // Closed outline: every column between the extremes has a pixel above and below the centre.
    for (int x = b.min_x; x <= b.max_x; ++x) {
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
  EXPECT_LE(b.max_y, 240);
  EXPECT_EQ(b.min_y, 140);
  EXPECT_EQ(c.GetPixel(420, 240), 9);
  EXPECT_EQ(c.GetPixel(220, 240), 9);
  EXPECT_EQ(c.GetPixel(320, 140), 9);

  c.Clear();
  c.Arc(320, 240, 100, 9, 1.5 * kPi, 0.5 * kPi, 1.0);  // right half, across angle 0
  b = LitBox(c);
  EXPECT_GE(b.min_x, 320);
  EXPECT_EQ(b.max_x, 420);
  EXPECT_EQ(b.min_y, 140);
  EXPECT_EQ(b.max_y, 340);

  c.Clear();
  c.Arc(320, 240, 100, 9, 0.0, 0.5 * kPi, 0.5);  // first quadrant of a flat ellipse
  b = LitBox(c);
  EXPECT_EQ(b.min_x, 320);
  EXPECT_EQ(b.max_x, 420);
  EXPECT_EQ(b.min_y, 190);
  EXPECT_EQ(b.max_y, 240);
}

TEST(Canvas, ClearBlanksEveryPixel) {
  Canvas c(9);
  c.Line(0, 0, 639, 349, 4);
  ASSERT_GT(LitBox(c).count, 0);
  c.Clear();
  EXPECT_EQ(LitBox(c).count, 0);
}

}  // namespace
}  // namespace lobemap
