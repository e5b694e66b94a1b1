#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/screen_image.h"

namespace lobemap {

// Writes the image as an 8-bit RGB PNG file; false when it cannot be written.
bool WritePng(const std::string& path, const Image& image);
// The same as 8-bit RGBA, with one opacity (0 transparent to 255) a pixel.
bool WritePngWithAlpha(const std::string& path, const Image& image,
                       const std::vector<std::uint8_t>& alpha);

}  // namespace lobemap
