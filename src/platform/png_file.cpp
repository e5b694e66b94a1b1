/*
 * Writes an Image as an 8-bit RGB or RGBA PNG file at a path. WritePng and WritePngWithAlpha check
 * the sizes, and PixelBytes splits each 0xRRGGBB value into bytes. WriteBytes then points one row
 * pointer at each line of those bytes and writes a temporary file that is renamed to the target,
 * while WriteRows drives libpng. Any failure gives false.
 */
#include "platform/png_file.h"

#include <png.h>

#include <cstdio>
#include <vector>

namespace lobemap {

namespace {

// libpng reports errors by longjmp; keep the C++ objects of WritePng out of
// the function that sets the jump point.
bool WriteRows(std::FILE* file, int width, int height, int color_type,
               std::vector<png_bytep>& rows) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (png == nullptr) return false;
  png_infop info = png_create_info_struct(png);
  if (info == nullptr) {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  // A libpng error jumps back here through setjmp; the structs are freed and false is returned,
  // and the open file is left for the caller to close.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
               color_type, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  png_write_image(png, rows.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

// Channels 3 (RGB) or 4 (RGBA), row by row.
bool WriteBytes(const std::string& path, int width, int height, int channels,
                std::vector<png_byte>& bytes) {
  std::vector<png_bytep> rows(static_cast<std::size_t>(height));
  const std::size_t stride = static_cast<std::size_t>(width) * static_cast<std::size_t>(channels);
  for (std::size_t y = 0; y < rows.size(); ++y) rows[y] = &bytes[y * stride];

  // Written beside the target and renamed over it, so no half-written file stays behind.
  const std::string temp = path + ".tmp";
  std::FILE* file = std::fopen(temp.c_str(), "wb");
  if (file == nullptr) return false;
  const bool written = WriteRows(
      file, width, height, channels == 4 ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, rows);
  const bool closed = std::fclose(file) == 0;
  // The close result is checked as well, since buffered bytes can fail to reach the disk only at
  // that point.
  if (!written || !closed || std::rename(temp.c_str(), path.c_str()) != 0) {
    std::remove(temp.c_str());
    return false;
  }
  return true;
}

bool Valid(const Image& image) {
  // An image passes only when both sides are positive and its pixel count equals width × height;
  // this is checked before any row pointers are taken into the bytes.
  return image.width > 0 && image.height > 0 &&
         image.rgb.size() ==
             static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height);
}

// The pixels as bytes; alpha, when given, follows each pixel's colour.
std::vector<png_byte> PixelBytes(const Image& image, const std::vector<std::uint8_t>* alpha) {
  const std::size_t channels = alpha ? 4 : 3;
  std::vector<png_byte> bytes(image.rgb.size() * channels);
  for (std::size_t i = 0; i < image.rgb.size(); ++i) {
    png_byte* p = &bytes[channels * i];
    // Red is the top byte of 0xRRGGBB, and the byte casts keep only the low eight bits, so
    // 0x336699 gives 0x33, 0x66 and 0x99.
    p[0] = static_cast<png_byte>(image.rgb[i] >> 16);
    p[1] = static_cast<png_byte>(image.rgb[i] >> 8);
    p[2] = static_cast<png_byte>(image.rgb[i]);
    if (alpha) p[3] = (*alpha)[i];
  }
  return bytes;
}

}  // namespace

bool WritePng(const std::string& path, const Image& image) {
  if (!Valid(image)) return false;
  std::vector<png_byte> bytes = PixelBytes(image, nullptr);
  return WriteBytes(path, image.width, image.height, 3, bytes);
}

bool WritePngWithAlpha(const std::string& path, const Image& image,
                       const std::vector<std::uint8_t>& alpha) {
  // One opacity per pixel is required.
  if (!Valid(image) || alpha.size() != image.rgb.size()) return false;
  std::vector<png_byte> bytes = PixelBytes(image, &alpha);
  return WriteBytes(path, image.width, image.height, 4, bytes);
}

}  // namespace lobemap
