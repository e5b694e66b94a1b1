#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/os/files.h"
#include "platform/pc/canvas.h"
#include "platform/pc/screen_image.h"

namespace lobemap {

// The image as the bytes of an 8-bit RGB PNG file; "" for an image without
// pixels or whose pixels do not fill it.
std::string EncodePng(const Image& image);
// The graphics screen in the shape it is viewed in (AsViewed), the same
// picture as EncodePng(AsViewed(RenderGraphics(canvas))) in less time.
std::string EncodePng(const Canvas& canvas);
// The same as 8-bit RGBA, with one opacity (0 transparent to 255) a pixel;
// "" also when the opacities do not match the pixels.
std::string EncodePngWithAlpha(const Image& image, const std::vector<std::uint8_t>& alpha);

// Writes the image as a PNG file through `files` (replacing the target as
// every write does); BadName for an image that cannot be encoded.
WriteResult WritePng(Files& files, std::string_view path, const Image& image);
WriteResult WritePngWithAlpha(Files& files, std::string_view path, const Image& image,
                              const std::vector<std::uint8_t>& alpha);

}  // namespace lobemap
