#pragma once
// Text at any pixel position of the graphics screen: 8 x 8 ROM glyphs on an
// opaque black cell. Every label of the plots is drawn with it.
#include <string_view>

#include "platform/pc/canvas.h"

namespace lobemap {

// A first character of code 128 or more selects colour (code - 128) for the
// whole text and takes no cell; otherwise the text is drawn in colour 12.
inline constexpr int kGraphTextColor = 12;

// Draws `text` with the top-left corner of its first 8 x 8 cell at (col, row).
// Each glyph sits one column right of its cell's left edge, so the cell's
// first column is always background and the glyph's last font column is lost.
void DrawGraphText(Canvas& canvas, std::string_view text, int col, int row);

}  // namespace lobemap
