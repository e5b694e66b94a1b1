#pragma once
#include <string>
#include <string_view>

#include "platform/files.h"
#include "platform/screen_image.h"

namespace lobemap {

// The image as the bytes of an 8-bit RGB PNG file; "" for an image without
// pixels or whose pixels do not fill it.
std::string EncodePng(const Image& image);

// Writes the image as a PNG file through `files` (replacing the target as
// every write does); BadName for an image that cannot be encoded.
FileStatus WritePng(Files& files, std::string_view path, const Image& image);

}  // namespace lobemap
