/*
 * Tests DrawGraphText, which writes text in 8x8 cells on a canvas. Each cell is cleared to 0, and
 * its glyph is drawn one column right of the cell's edge. A leading prefix byte picks the colour
 * without taking a cell, and monochrome modes map colours to their tones. Fill paints a coloured
 * background so that cleared pixels show, and ExpectPicture compares a block with a '#'/'.'
 * picture.
 */
#include "plot/graph_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plot_fixtures.h"

namespace lobemap {
namespace {

// Paints a rectangle so that cleared pixels show.
void Fill(Canvas& canvas, int x0, int y0, int x1, int y1, int color) {
  // Both corners are inclusive.
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) canvas.SetPixel(x, y, color);
  }
}

// Compares a block of the canvas with a picture: '#' lit in `color`, '.' 0.
void ExpectPicture(const Canvas& canvas, int x0, int y0, const std::vector<std::string>& picture,
                   int color) {
  for (int j = 0; j < static_cast<int>(picture.size()); ++j) {
    for (int i = 0; i < static_cast<int>(picture[j].size()); ++i) {
      EXPECT_EQ(canvas.GetPixel(x0 + i, y0 + j), picture[j][i] == '#' ? color : 0)
          << "pixel (" << x0 + i << ", " << y0 + j << ")";
    }
  }
}

TEST(GraphText, ClearsEachCellAndDrawsTheGlyphOneColumnRight) {
  Canvas canvas(12);
  // The fill reaches 10 pixels past the two cells on every side, so a stray write would change
  // some of its colour-5 pixels.
  Fill(canvas, 470, 90, 505, 117, 5);
  // No prefix is given, so the text is drawn in the default colour 12.
  DrawGraphText(canvas, "-3", 480, 100);
  // The first column of each cell stays 0, and the glyphs start one column in.
  ExpectPicture(canvas, 480, 100,
                {
                    "..........####..",
                    ".........##..##.",
                    ".............##.",
                    ".######....###..",
                    ".............##.",
                    ".........##..##.",
                    "..........####..",
                    "................",
                },
                12);
  // Nothing outside the two cells is touched.
  EXPECT_EQ(testing::CountPixels(canvas, 5, 470, 90, 505, 117), 36 * 28 - 16 * 8);
}

TEST(GraphText, ColourPrefixSelectsTheColourAndTakesNoCell) {
  Canvas canvas(12);
  Fill(canvas, 308, 192, 339, 215, 2);
  // With the prefix 0x8E the '+' comes out in colour 14 and fills the first cell at x 316, because
  // the prefix takes no cell.
  DrawGraphText(canvas, "\x8e+", 316, 200);
  ExpectPicture(canvas, 316, 200,
                {
                    "........",
                    "...##...",
                    "...##...",
                    ".######.",
                    "...##...",
                    "...##...",
                    "........",
                    "........",
                },
                14);
  // 32 * 24 is the filled area, and 64 is the single 8x8 cell that was cleared.
  EXPECT_EQ(testing::CountPixels(canvas, 2, 308, 192, 339, 215), 32 * 24 - 64);
}

TEST(GraphText, CellsFollowEveryEightColumnsAndTheLastFontColumnIsLost) {
  Canvas canvas(12);
  DrawGraphText(canvas, "___", 0, 0);  // the underscore fills all eight font columns
  // Column 0 of each cell is cleared and the glyph is moved one right, so the font's eighth column
  // falls outside the cell and x 24 stays 0.
  for (int x = 0; x < 24; ++x) EXPECT_EQ(canvas.GetPixel(x, 7), x % 8 == 0 ? 0 : 12) << x;
  EXPECT_EQ(canvas.GetPixel(24, 7), 0);
}

TEST(GraphText, MonochromeScreensShowPrefixColoursInTheirHighestTone) {
  struct Case {
    int Mode;
    const char* Text;
    int Lit;
  };
  const Case cases[] = {
      {10, "\x8e+", 3},  // yellow -> bright
      {10, "+", 3},      // default 12 -> bright
      {10, "\x81+", 1},  // colour 1 -> normal tone
      {11, "\x8e+", 1}, {2, "\x8a+", 1},
  };
  for (const Case& c : cases) {
    Canvas canvas(c.Mode);
    DrawGraphText(canvas, c.Text, 40, 40);
    // (43, 41) lies on the '+' stroke, column 3 and row 1 of the cell, while (40, 41) is the
    // cleared first column.
    EXPECT_EQ(canvas.GetPixel(43, 41), c.Lit) << c.Mode << " " << int(c.Text[0]);
    EXPECT_EQ(canvas.GetPixel(40, 41), 0);
  }
}

}  // namespace
}  // namespace lobemap
