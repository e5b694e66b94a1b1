#pragma once
// Pictures of the PC's screens as RGB pixels: what the window shows and what
// screen dumps and hard copies write.
#include <cstdint>
#include <vector>

#include "platform/pc/canvas.h"
#include "platform/pc/text_screen.h"

namespace lobemap {

class Pc;

struct Image {
  int Width = 0;
  int Height = 0;
  std::vector<std::uint32_t> Rgb;  // 0xRRGGBB, row by row
};

// The graphics screen at its native size (640 x 200, 350 or 480).
Image RenderGraphics(const Canvas& canvas);
// The text screen as 640 x 400 pixels of 8 x 16 cells, with the cursor when
// it is visible and, when `mouse_row` is not 0, the mouse pointer as an
// inverted cell.
Image RenderText(const TextScreen& screen, int mouse_row = 0, int mouse_col = 0);
// Whatever the PC shows now.
Image RenderScreen(const Pc& pc);

// The picture in the shape a 4:3 monitor gave it, for files: the rows of a
// 640 x 350 or 640 x 200 graphics screen are repeated to 480 lines, so that
// circles stay round in every image viewer (a pixel-aspect chunk is ignored
// by most). Other pictures come back unchanged.
Image AsViewed(Image image);
// The lines a graphics screen of `height` lines is viewed in (480 for 350 and
// 200, else `height`), and the screen line shown on viewed line `y`.
int ViewedHeight(int height);
inline int ViewedLine(int y, int height, int viewed_height) { return y * height / viewed_height; }

}  // namespace lobemap
