#include "platform/pc/fonts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lobemap {
namespace {

// Draws a glyph as text, '#' for a set pixel, bit 7 leftmost.
std::vector<std::string> Picture(const std::uint8_t* glyph, int rows) {
  std::vector<std::string> out;
  for (int j = 0; j < rows; ++j) {
    std::string line;
    for (int k = 0; k < 8; ++k) line += (glyph[j] & (0x80 >> k)) ? '#' : '.';
    out.push_back(line);
  }
  return out;
}

TEST(Fonts, RomShapesOfThe8x8Font) {
  struct Case {
    int Code;
    std::vector<std::string> Picture;
  };
  const Case cases[] = {
      {'A',
       {"..##....", ".####...", "##..##..", "##..##..", "######..", "##..##..", "##..##..",
        "........"}},
      {'0',
       {".#####..", "##...##.", "##..###.", "##.####.", "####.##.", "###..##.", ".#####..",
        "........"}},
      {'_',
       {"........", "........", "........", "........", "........", "........", "........",
        "########"}},
      {7,
       {"........", "........", "...##...", "..####..", "..####..", "...##...", "........",
        "........"}},
      {' ',
       {"........", "........", "........", "........", "........", "........", "........",
        "........"}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Picture(Glyph8x8(c.Code), 8), c.Picture) << "code " << c.Code;
}

TEST(Fonts, CodesBeyondTheTablesAreBlank) {
  for (int code : {128, 200, 255, -1})
    EXPECT_EQ(Picture(Glyph8x8(code), 8), Picture(Glyph8x8(' '), 8)) << code;
  for (int code : {256, -1})
    EXPECT_EQ(Picture(Glyph8x16(code), 16), Picture(Glyph8x16(' '), 16)) << code;
  for (int j = 0; j < 16; ++j) EXPECT_EQ(Glyph8x16(' ')[j], 0);
}

TEST(Fonts, TextFontIsInCodePage437Order) {
  // The box-drawing and block characters the text screen is built from.
  const std::uint8_t* full = Glyph8x16(0xDB);
  for (int j = 0; j < 16; ++j) EXPECT_EQ(full[j], 0xFF) << "full block row " << j;

  // Lower and upper half blocks split the cell between them.
  const std::uint8_t* lower = Glyph8x16(0xDC);
  const std::uint8_t* upper = Glyph8x16(0xDF);
  EXPECT_EQ(lower[0], 0x00);
  EXPECT_EQ(lower[15], 0xFF);
  for (int j = 0; j < 16; ++j) {
    EXPECT_TRUE(lower[j] == 0x00 || lower[j] == 0xFF) << j;
    EXPECT_EQ(lower[j] ^ upper[j], 0xFF) << "half blocks row " << j;
  }

  const std::uint8_t* single = Glyph8x16(0xC4);  // single horizontal line
  int full_rows = 0;
  for (int j = 0; j < 16; ++j) {
    EXPECT_TRUE(single[j] == 0x00 || single[j] == 0xFF) << j;
    full_rows += single[j] == 0xFF;
  }
  EXPECT_EQ(full_rows, 1);

  // Double corner top-left: two rails turning right, reaching the bottom row.
  EXPECT_EQ(Picture(Glyph8x16(0xC9), 16)[15], "..##.##.");
  EXPECT_EQ(Picture(Glyph8x16(0xBB), 16)[15], "..##.##.");  // top-right corner as well
  EXPECT_EQ(Picture(Glyph8x16(0xC9), 16)[0], "........");
  // Right arrow and the » sign, which other code pages put elsewhere.
  EXPECT_EQ(Picture(Glyph8x16(0x1A), 16)[7], "#######.");
  EXPECT_EQ(Picture(Glyph8x16(0xAF), 16)[7], "..##.##.");
}

}  // namespace
}  // namespace lobemap
