#pragma once
// Checks on pictures of the graphics screen.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/pc/screen_image.h"

namespace lobemap::testing {

constexpr std::uint32_t kYellow = 0xFFFF55, kCyan = 0x55FFFF, kLightMagenta = 0xFF55FF,
                        kLightRed = 0xFF5555, kLightGreen = 0x55FF55;

// Whether the block of `text` drawn at (x, y) on the picture equals the same
// text drawn alone on a blank screen of that mode.
::testing::AssertionResult LabelAt(const Image& picture, int mode, const std::string& text, int x,
                                   int y);
// The screen of `canvas_height` lines that a picture written in its viewed
// 640 x 480 shape was made from. Fails the test unless the picture is that
// screen's rows, each repeated as the viewed shape needs.
Image CanvasOf(const Image& viewed, int canvas_height);
// Column where a right-aligned plot label starts (it ends in column 613).
int RightAligned(const std::string& text);
// Whether a pixel of `colour` lies within `reach` pixels of (x, y).
bool ColourNear(const Image& image, double x, double y, std::uint32_t colour, int reach = 1);
// Whether any pixel has that colour.
bool HasColour(const Image& image, std::uint32_t colour);

}  // namespace lobemap::testing
