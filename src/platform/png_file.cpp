#include "platform/png_file.h"

#include <png.h>

#include <vector>

namespace lobemap {

namespace {

void AppendBytes(png_structp png, png_bytep data, png_size_t length) {
  static_cast<std::string*>(png_get_io_ptr(png))
      ->append(reinterpret_cast<const char*>(data), length);
}

void NoFlush(png_structp) {}

// libpng reports errors by longjmp; keep the C++ objects of EncodePng out of
// the function that sets the jump point.
bool EncodeRows(std::string* out, int width, int height, std::vector<png_bytep>& rows) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (png == nullptr) return false;
  png_infop info = png_create_info_struct(png);
  if (info == nullptr) {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, out, AppendBytes, NoFlush);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
               PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  png_write_image(png, rows.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

std::string EncodePng(const Image& image) {
  if (image.width <= 0 || image.height <= 0 ||
      image.rgb.size() !=
          static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height))
    return {};

  std::vector<png_byte> bytes(image.rgb.size() * 3);
  for (std::size_t i = 0; i < image.rgb.size(); ++i) {
    bytes[3 * i] = static_cast<png_byte>(image.rgb[i] >> 16);
    bytes[3 * i + 1] = static_cast<png_byte>(image.rgb[i] >> 8);
    bytes[3 * i + 2] = static_cast<png_byte>(image.rgb[i]);
  }
  const std::size_t stride = static_cast<std::size_t>(image.width) * 3;
  std::vector<png_bytep> rows(static_cast<std::size_t>(image.height));
  for (std::size_t y = 0; y < rows.size(); ++y) rows[y] = &bytes[y * stride];

  std::string out;
  if (!EncodeRows(&out, image.width, image.height, rows)) return {};
  return out;
}

FileStatus WritePng(Files& files, std::string_view path, const Image& image) {
  const std::string bytes = EncodePng(image);
  if (bytes.empty()) return FileStatus::BadName;
  return files.WriteFile(path, bytes);
}

}  // namespace lobemap
