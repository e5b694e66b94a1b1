/*
 * Checks that PolarIcon turns a polar plot drawn from a NEC output fixture into a square icon with
 * transparent corners, an opaque round face reaching the edge, no red text pixels and the forward
 * lobe showing on the right. It also checks that a canvas with nothing drawn and too small a size
 * are both refused with std::invalid_argument.
 */
#include "polar_icon.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "cli/pattern_input.h"
#include "platform/os/files.h"
#include "plot/polar_plot.h"

namespace lobemap {
namespace {

// Loads the fixture's total-polarization pattern into a fresh set and context, then draws the
// polar plot onto a mode 12 canvas, the 16-colour mode, so the icon is made from a colour plot.
Canvas PolarPlotOf(const std::string& fixture) {
  const Files files(LOBEMAP_SOURCE_DIR "/tests/fixtures/nec2");
  PatternSet set;
  PlotContext context;
  LoadNecOutput(files, fixture, Polarization::kTotal, {}, set, context);
  Canvas canvas(12);
  DrawPolarPlotOnto(canvas, set, context);
  return canvas;
}

struct Rgb {
  int R, G, B;
};

// Unpacks the 0xRRGGBB word stored row by row at index y * Width + x; for example 0xFFFF55 gives
// red 255, green 255 and blue 85.
Rgb At(const IconImage& icon, int x, int y) {
  const std::uint32_t c = icon.image.Rgb[static_cast<std::size_t>(y * icon.image.Width + x)];
  return {static_cast<int>(c >> 16), static_cast<int>(c >> 8 & 0xFF), static_cast<int>(c & 0xFF)};
}

std::uint8_t AlphaAt(const IconImage& icon, int x, int y) {
  return icon.alpha[static_cast<std::size_t>(y * icon.image.Width + x)];
}

// Yellow means strong red and green with blue at least 40 below red: 0xFFFF55 passes because 85 <
// 215, while cyan fails on its red.
bool Yellowish(Rgb c) { return c.R > 128 && c.G > 128 && c.B < c.R - 40; }

TEST(PolarIcon, ARoundFaceWithTheGridAndTheLobeButNoTexts) {
  const Canvas plot = PolarPlotOf("Y3FREEE.OUT");
  for (int size : {48, 128, 256}) {
    SCOPED_TRACE(size);
    const IconImage icon = PolarIcon(plot, size);
    ASSERT_EQ(icon.image.Width, size);
    ASSERT_EQ(icon.image.Height, size);
    ASSERT_EQ(icon.alpha.size(), icon.image.Rgb.size());
    for (auto [x, y] : {std::pair{0, 0}, {size - 1, 0}, {0, size - 1}, {size - 1, size - 1}}) {
      EXPECT_EQ(AlphaAt(icon, x, y), 0) << x << "," << y;
    }
    EXPECT_EQ(AlphaAt(icon, size / 2, size / 2), 255);
    EXPECT_EQ(AlphaAt(icon, 2, size / 2), 255) << "the face reaches the edge";

    // The plot's texts are red; grid (cyan) and curve (yellow) never have more red than green.
    for (int y = 0; y < size; ++y) {
      // Red above green at any pixel would mean some of the plot's text reached the icon.
      for (int x = 0; x < size; ++x) ASSERT_LE(At(icon, x, y).R, At(icon, x, y).G) << x << "," << y;
    }
    // The forward lobe touches the 0 dB circle at 0 degrees (right, mid-height);
    // backwards, 180 degrees, the gain is far below it.
    bool front = false, back = false;
    // The row just above the middle, searched over the outermost eighth of the width on each side;
    // at size 48 that is x 42 to 47 here and x 0 to 5 below.
    for (int x = size * 7 / 8; x < size; ++x) front = front || Yellowish(At(icon, x, size / 2 - 1));
    for (int x = 0; x < size / 8; ++x) back = back || Yellowish(At(icon, x, size / 2 - 1));
    EXPECT_TRUE(front);
    EXPECT_FALSE(back);
  }
}

TEST(PolarIcon, RefusesAPlotWithoutGridAndTinySizes) {
  // A blank canvas has no grid to find, and 8 pixels is below the smallest size accepted.
  EXPECT_THROW(PolarIcon(Canvas(12), 48), std::invalid_argument);
  EXPECT_THROW(PolarIcon(PolarPlotOf("Y3FREEE.OUT"), 8), std::invalid_argument);
}

}  // namespace
}  // namespace lobemap
