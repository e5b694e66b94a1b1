/*
 * Draws text cell by cell: each 8 x 8 cell is first cleared to colour 0, then the glyph's set bits
 * are painted. A leading byte of 128 or more picks the colour.
 */
#include "plot/graph_text.h"

#include <cstdint>

#include "platform/pc/fonts.h"

namespace lobemap {

void DrawGraphText(Canvas& canvas, std::string_view text, int col, int row) {
  int color = kGraphTextColor;
  // A text made of only the colour byte draws nothing.
  if (!text.empty() && static_cast<unsigned char>(text.front()) >= 128) {
    color = static_cast<unsigned char>(text.front()) - 128;
    text.remove_prefix(1);
  }
  int x = col;
  for (const char c : text) {
    const std::uint8_t* glyph = Glyph8x8(static_cast<unsigned char>(c));
    for (int j = 0; j < 8; ++j) {
      const int y = row + j;
      for (int k = 0; k < 8; ++k) canvas.SetPixel(x + k, y, 0);
      for (int k = 1; k <= 7; ++k) {
        if (glyph[j] & (1u << (8 - k))) canvas.SetPixel(x + k, y, color);
      }
    }
    x += 8;
  }
}

}  // namespace lobemap
