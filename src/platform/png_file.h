#pragma once
#include <string>

#include "platform/screen_image.h"

namespace lobemap {

// Writes the image as an 8-bit RGB PNG file; false when it cannot be written.
bool WritePng(const std::string& path, const Image& image);

}  // namespace lobemap
