/*
 * Turns the PC's screens into RGB pictures. RenderScreen picks by mode: graphics modes go through
 * RenderGraphics, which maps each stored pixel value through the canvas colours. Text mode goes
 * through RenderText, which draws 8 x 16 glyph cells, then the cursor over them, and the mouse
 * pointer only when it is both shown and present. AsViewed afterwards stretches 200- and 350-line
 * pictures to 480 lines for files.
 */
#include "platform/pc/screen_image.h"

#include <algorithm>

#include "platform/pc/fonts.h"
#include "platform/pc/pc.h"

namespace lobemap {

namespace {
constexpr int kCellWidth = 8;
constexpr int kCellHeight = 16;
}  // namespace

Image RenderGraphics(const Canvas& canvas) {
  Image image;
  image.Width = canvas.Width();
  image.Height = canvas.Height();
  image.Rgb.resize(static_cast<std::size_t>(image.Width) * static_cast<std::size_t>(image.Height));
  // Few distinct pixel values: look each up once.
  std::uint32_t colours[256];
  // Pixel values are single bytes, so these 256 entries cover every value a pixel can hold.
  for (int v = 0; v < 256; ++v) colours[v] = canvas.Rgb(v);
  const auto& pixels = canvas.Pixels();
  for (std::size_t i = 0; i < image.Rgb.size(); ++i) image.Rgb[i] = colours[pixels[i]];
  return image;
}

int ViewedHeight(int height) { return height == 350 || height == 200 ? 480 : height; }

Image AsViewed(Image image) {
  const int viewed_height = ViewedHeight(image.Height);
  // Only 640-wide pictures of 200 or 350 lines change; a 640 x 480 screen or the 640 x 400 text
  // picture comes back as it is.
  if (image.Width != 640 || viewed_height == image.Height) return image;
  Image out;
  out.Width = image.Width;
  out.Height = viewed_height;
  out.Rgb.reserve(static_cast<std::size_t>(out.Width) * static_cast<std::size_t>(viewed_height));
  const auto width = static_cast<std::ptrdiff_t>(image.Width);
  for (int y = 0; y < viewed_height; ++y) {
    const auto row = image.Rgb.begin() + ViewedLine(y, image.Height, viewed_height) * width;
    out.Rgb.insert(out.Rgb.end(), row, row + width);
  }
  return out;
}

Image RenderText(const TextScreen& screen, int mouse_row, int mouse_col) {
  Image image;
  image.Width = TextScreen::kCols * kCellWidth;
  image.Height = TextScreen::kRows * kCellHeight;
  image.Rgb.resize(static_cast<std::size_t>(image.Width) * static_cast<std::size_t>(image.Height));

  for (int row = 1; row <= TextScreen::kRows; ++row) {
    for (int col = 1; col <= TextScreen::kCols; ++col) {
      const Cell cell = screen.At(row, col);
      std::uint32_t fore = PcColorRgb(cell.Fore);
      std::uint32_t back = PcColorRgb(cell.Back);
      if (mouse_row != 0 && row == mouse_row && col == mouse_col) std::swap(fore, back);
      const std::uint8_t* glyph = Glyph8x16(cell.Ch);
      const int x0 = (col - 1) * kCellWidth;
      const int y0 = (row - 1) * kCellHeight;
      for (int j = 0; j < kCellHeight; ++j) {
        std::uint32_t* out = &image.Rgb[static_cast<std::size_t>((y0 + j) * image.Width + x0)];
        // Bit 7 of each glyph byte is the leftmost pixel of the cell.
        for (int k = 0; k < kCellWidth; ++k) out[k] = (glyph[j] & (0x80 >> k)) ? fore : back;
      }
    }
  }

  // The cursor shape is given in scan lines of an 8-line cell; each covers
  // two pixel rows of the 16-line cell drawn here.
  if (screen.CursorVisible()) {
    const int row = screen.Row(), col = screen.Col();
    const int start = std::max(screen.CursorStart(), 0);
    const int end = std::min(screen.CursorEnd(), 7);
    if (row >= 1 && row <= TextScreen::kRows && col >= 1 && col <= TextScreen::kCols &&
        start <= end) {
      const std::uint32_t colour = PcColorRgb(screen.At(row, col).Fore);
      const int x0 = (col - 1) * kCellWidth;
      const int y0 = (row - 1) * kCellHeight;
      for (int y = y0 + 2 * start; y <= y0 + 2 * end + 1; ++y)
        std::fill_n(&image.Rgb[static_cast<std::size_t>(y * image.Width + x0)], kCellWidth, colour);
    }
  }
  return image;
}

Image RenderScreen(const Pc& pc) {
  if (pc.ScreenMode() != 0) return RenderGraphics(pc.Graphics());
  if (pc.MouseVisible() && pc.HasMouse()) {
    const MouseState m = pc.Mouse();
    return RenderText(pc.Text(), m.Row, m.Col);
  }
  return RenderText(pc.Text());
}

}  // namespace lobemap
