/*
 * Checks how the text screen and the graphics screen become an RGB image. Each text cell becomes
 * an 8x16 pixel block of a 640x400 image. A visible cursor fills some scan lines of its cell in
 * the foreground colour, and a mouse pointer swaps its cell's colours. RenderScreen picks the text
 * or the graphics screen by the PC's current mode. The helpers take 1-based text rows and columns.
 */
#include "platform/pc/screen_image.h"

#include <gtest/gtest.h>

#include <bitset>

#include "platform/pc/fonts.h"
#include "platform/pc/pc.h"
#include "support/test_pc.h"

namespace lobemap {
namespace {

// Rgb holds one packed value per pixel, row after row, so (x, y) sits at index y * Width + x.
std::uint32_t PixelAt(const Image& image, int x, int y) {
  return image.Rgb[static_cast<std::size_t>(y * image.Width + x)];
}

// Colour of pixel line `line` of a text cell, or 1 when its eight pixels differ.
std::uint32_t RowColour(const Image& image, int row, int col, int line) {
  // Cells are 8 wide and 16 tall with 1-based row and column, so row 25, column 80 starts at x
  // 632, y 384.
  const int x0 = (col - 1) * 8, y = (row - 1) * 16 + line;
  const std::uint32_t first = PixelAt(image, x0, y);
  for (int k = 1; k < 8; ++k)
    if (PixelAt(image, x0 + k, y) != first) return 1;
  return first;
}

TEST(RenderText, CellsShowTheirGlyphInTheirColours) {
  TextScreen screen;
  screen.Put(2, 3, 0xDB, 14, 1);  // full block: all foreground
  screen.Put(2, 4, ' ', 14, 1);   // blank: all background
  // The last cell of the 25x80 screen checks the bottom-right corner, x 632..639 and y 384..399.
  screen.Put(25, 80, 'A', 15, 4);
  const Image image = RenderText(screen);
  ASSERT_EQ(image.Width, 640);
  ASSERT_EQ(image.Height, 400);
  ASSERT_EQ(image.Rgb.size(), 640u * 400u);
  for (int line = 0; line < 16; ++line) {
    EXPECT_EQ(RowColour(image, 2, 3, line), PcColorRgb(14)) << line;
    EXPECT_EQ(RowColour(image, 2, 4, line), PcColorRgb(1)) << line;
  }
  // The 'A' in the last cell: exactly its glyph's pixels in white, the rest red.
  int white = 0, red = 0, bits = 0;
  for (int j = 0; j < 16; ++j) {
    // Counting the set bits of each font row lets the white pixels be checked against the font,
    // whatever 'A' looks like there.
    bits += static_cast<int>(std::bitset<8>(Glyph8x16('A')[j]).count());
    for (int k = 0; k < 8; ++k) {
      const std::uint32_t p = PixelAt(image, 632 + k, 384 + j);
      white += p == PcColorRgb(15);
      red += p == PcColorRgb(4);
    }
  }
  EXPECT_GT(bits, 0);
  EXPECT_EQ(white, bits);
  // A cell has 8 * 16 = 128 pixels, and every unlit one must show the background.
  EXPECT_EQ(red, 128 - bits);
  // Untouched cells are light grey on black.
  EXPECT_EQ(RowColour(image, 10, 40, 0), PcColorRgb(0));
}

TEST(RenderText, CursorCoversItsScanLinesScaledToTheCell) {
  struct Case {
    int Start, End, FirstLine, LastLine;
  };
  const Case cases[] = {{6, 6, 12, 13}, {4, 7, 8, 15}, {6, 7, 12, 15}, {0, 7, 0, 15}};
  for (const Case& c : cases) {
    // Start * 10 + End names each case in failure output, for example 47 for start 4, end 7.
    SCOPED_TRACE(c.Start * 10 + c.End);
    TextScreen screen;
    // A blank cell in colour 11 on 0 shows nothing but the cursor's lines in colour 11.
    screen.Put(5, 10, ' ', 11, 0);
    screen.Locate(5, 10);
    screen.SetCursorShape(c.Start, c.End);
    screen.SetCursorVisible(true);
    const Image image = RenderText(screen);
    for (int line = 0; line < 16; ++line) {
      const bool on = line >= c.FirstLine && line <= c.LastLine;
      EXPECT_EQ(RowColour(image, 5, 10, line), on ? PcColorRgb(11) : PcColorRgb(0)) << line;
    }
    screen.SetCursorVisible(false);
    EXPECT_EQ(RowColour(RenderText(screen), 5, 10, 13), PcColorRgb(0));
  }
}

TEST(RenderText, MousePointerInvertsItsCell) {
  TextScreen screen;
  screen.Put(4, 7, 0xDB, 2, 7);
  screen.Put(4, 8, ' ', 2, 7);
  const Image plain = RenderText(screen);
  EXPECT_EQ(RowColour(plain, 4, 7, 3), PcColorRgb(2));
  // The extra arguments place the pointer at row 4, column 7, which turns the full block into its
  // background colour 7.
  const Image pointed = RenderText(screen, 4, 7);
  EXPECT_EQ(RowColour(pointed, 4, 7, 3), PcColorRgb(7));
  EXPECT_EQ(RowColour(pointed, 4, 8, 3), PcColorRgb(7));  // neighbour unchanged
}

TEST(RenderScreen, ShowsTheScreenOfTheCurrentMode) {
  testing::TestPc test_pc;
  Pc& pc = test_pc.Machine;
  pc.Text().Put(1, 1, 0xDB, 12, 0);
  pc.ShowMouse();
  Image image = RenderScreen(pc);
  EXPECT_EQ(image.Height, 400);
  // The pointer starts on cell 1,1: the red block is shown inverted.
  EXPECT_EQ(RowColour(image, 1, 1, 0), PcColorRgb(0));
  pc.HideMouse();
  EXPECT_EQ(RowColour(RenderScreen(pc), 1, 1, 0), PcColorRgb(12));

  // Mode 10 gives a 640x350 image in which pixel colours 1 and 9 come out grey and white and unset
  // pixels stay black.
  pc.SetScreenMode(10);
  pc.Graphics().SetPixel(3, 4, 1);
  pc.Graphics().SetPixel(5, 4, 9);
  image = RenderScreen(pc);
  ASSERT_EQ(image.Width, 640);
  ASSERT_EQ(image.Height, 350);
  EXPECT_EQ(PixelAt(image, 3, 4), 0xAAAAAAu);
  EXPECT_EQ(PixelAt(image, 5, 4), 0xFFFFFFu);
  EXPECT_EQ(PixelAt(image, 4, 4), 0x000000u);
}

}  // namespace
}  // namespace lobemap
