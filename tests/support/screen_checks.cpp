/*
 * Compares pictures of the graphics screen with what the drawing code produces. LabelAt draws the
 * text alone on a blank Canvas of the same mode and compares it pixel by pixel with the picture.
 * CanvasOf undoes the row repetition that stretches a shorter screen to 640 x 480 and fails the
 * test when the rows do not repeat consistently. The rest are small searches for colours near a
 * point or anywhere in an image.
 */
#include "support/screen_checks.h"

#include <algorithm>
#include <cmath>

#include "platform/pc/canvas.h"
#include "plot/graph_text.h"

namespace lobemap::testing {

::testing::AssertionResult LabelAt(const Image& picture, int mode, const std::string& text, int x,
                                   int y) {
  Canvas blank(mode);
  DrawGraphText(blank, text, x, y);
  // A leading byte of 128 or more is not counted as a drawn cell, so "\x80AB" is compared over two
  // 8-pixel cells, 16 pixels wide.
  const int visible = static_cast<int>(text.size()) -
                      (!text.empty() && static_cast<unsigned char>(text[0]) >= 128 ? 1 : 0);
  for (int row = y; row < y + 8; ++row)
    for (int col = x; col < x + 8 * visible; ++col) {
      // The check stops at the first cell that falls outside the picture.
      if (col >= picture.Width || row >= picture.Height)
        return ::testing::AssertionFailure() << "\"" << text << "\" lies outside the picture";
      const std::uint32_t want = blank.Rgb(blank.GetPixel(col, row));
      const std::uint32_t got = picture.Rgb[row * picture.Width + col];
      if (want != got)
        return ::testing::AssertionFailure() << "\"" << text << "\" at (" << x << "," << y
                                             << ") differs at (" << col << "," << row << ")";
    }
  return ::testing::AssertionSuccess();
}

Image CanvasOf(const Image& viewed, int canvas_height) {
  EXPECT_EQ(viewed.Width, 640);
  EXPECT_EQ(viewed.Height, 480);
  Image canvas{640, canvas_height, {}};
  if (viewed.Width != 640 || viewed.Height != 480) return canvas;
  auto row = [&](int y) { return viewed.Rgb.begin() + y * 640; };
  for (int y = 0; y < 480; ++y) {
    const int source = y * canvas_height / 480;
    // The canvas size divided by 640 is the number of lines collected so far. The first row of
    // each line is appended, and later rows must equal it.
    if (source == static_cast<int>(canvas.Rgb.size() / 640)) {
      canvas.Rgb.insert(canvas.Rgb.end(), row(y), row(y) + 640);
    } else if (!std::equal(row(y), row(y) + 640, canvas.Rgb.begin() + source * 640)) {
      ADD_FAILURE() << "row " << y << " does not repeat line " << source << " of a "
                    << canvas_height << "-line screen";
      return canvas;
    }
  }
  return canvas;
}

// Each character is 8 pixels wide, so "ABC" starts at 590 and covers columns 590 to 613.
int RightAligned(const std::string& text) { return 614 - 8 * static_cast<int>(text.size()); }

bool ColourNear(const Image& image, double x, double y, std::uint32_t colour, int reach) {
  // The point is rounded to the nearest pixel, and a square of side 2*reach+1 around it is
  // searched. Pixels off the image are skipped.
  const int cx = static_cast<int>(std::lround(x)), cy = static_cast<int>(std::lround(y));
  for (int dy = -reach; dy <= reach; ++dy)
    for (int dx = -reach; dx <= reach; ++dx) {
      const int px = cx + dx, py = cy + dy;
      if (px >= 0 && py >= 0 && px < image.Width && py < image.Height &&
          image.Rgb[py * image.Width + px] == colour)
        return true;
    }
  return false;
}

bool HasColour(const Image& image, std::uint32_t colour) {
  return std::find(image.Rgb.begin(), image.Rgb.end(), colour) != image.Rgb.end();
}

}  // namespace lobemap::testing
