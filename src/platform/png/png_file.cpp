#include "platform/png/png_file.h"

#include <png.h>
#include <zlib.h>

namespace lobemap {

namespace {

void AppendBytes(png_structp png, png_bytep data, png_size_t length) {
  static_cast<std::string*>(png_get_io_ptr(png))
      ->append(reinterpret_cast<const char*>(data), length);
}

void NoFlush(png_structp) {}

// libpng reports errors by longjmp; keep the C++ objects of the encoders out
// of the function that sets the jump point.
// `palette` empty: 8-bit RGB or RGBA rows; otherwise rows of palette
// indices packed at `bit_depth` bits. No row filters: the screens are flat
// colour, which the filters do not help and cost most of the time.
bool EncodeRows(std::string* out, int width, int height, int color_type, int bit_depth,
                const std::vector<png_color>& palette, std::vector<png_bytep>& rows) {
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
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height),
               bit_depth, color_type, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  if (!palette.empty()) {
    png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
  }
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  // Runs of one colour make the screens; run-length matching alone finds
  // them at a fifth of the default's time, in files a few kilobytes larger.
  png_set_compression_strategy(png, Z_RLE);
  png_write_info(png, info);
  png_write_image(png, rows.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

bool Valid(const Image& image) {
  return image.Width > 0 && image.Height > 0 &&
         image.Rgb.size() ==
             static_cast<std::size_t>(image.Width) * static_cast<std::size_t>(image.Height);
}

// Up to 16 colours (every screen of the program): a palette in the order the
// colours first appear and 4-bit indices, packed two to a byte as they are
// found; empty when the image has more colours. `row(y)` gives the pixels of
// line y, `rgb(pixel)` their colour.
template <typename RowOf, typename RgbOf>
std::string EncodeIndexed(int width_in, int height, RowOf row_of, RgbOf rgb) {
  constexpr std::size_t kMostColours = 16;
  std::vector<std::uint32_t> colours;
  auto last = row_of(0)[0];
  unsigned last_index = 0;
  bool too_many = false;
  const auto look_up = [&](auto pixel) {
    const std::uint32_t c = rgb(pixel);
    std::size_t k = 0;
    while (k < colours.size() && colours[k] != c) ++k;
    if (k == colours.size()) {
      too_many = too_many || colours.size() == kMostColours;
      colours.push_back(c);
    }
    last = pixel;
    last_index = static_cast<unsigned>(k) & 15;
    return last_index;
  };
  look_up(last);
  // Runs of one colour are the rule: only a change looks the colour up.
  const auto index_of = [&](auto pixel) { return pixel == last ? last_index : look_up(pixel); };
  const std::size_t width = static_cast<std::size_t>(width_in);
  const std::size_t stride = (width + 1) / 2;
  std::vector<png_byte> packed(stride * static_cast<std::size_t>(height));
  std::vector<png_bytep> rows(static_cast<std::size_t>(height));
  for (std::size_t y = 0; y < rows.size() && !too_many; ++y) {
    png_byte* row = &packed[y * stride];
    const auto* pixel = row_of(static_cast<int>(y));
    std::size_t x = 0;
    for (; x + 1 < width; x += 2) {
      const unsigned high = index_of(pixel[x]);
      row[x / 2] = static_cast<png_byte>(high << 4 | index_of(pixel[x + 1]));
    }
    if (x < width) row[x / 2] = static_cast<png_byte>(index_of(pixel[x]) << 4);
    rows[y] = row;
  }
  if (too_many) return {};
  std::vector<png_color> palette;
  for (const std::uint32_t c : colours) {
    palette.push_back(
        {static_cast<png_byte>(c >> 16), static_cast<png_byte>(c >> 8), static_cast<png_byte>(c)});
  }
  std::string out;
  if (!EncodeRows(&out, width_in, height, PNG_COLOR_TYPE_PALETTE, 4, palette, rows)) return {};
  return out;
}

std::string EncodeIndexed(const Image& image) {
  const auto width = static_cast<std::size_t>(image.Width);
  return EncodeIndexed(
      image.Width, image.Height,
      [&](int y) { return &image.Rgb[static_cast<std::size_t>(y) * width]; },
      [](std::uint32_t c) { return c; });
}

// The pixels as bytes, row by row; alpha, when given, follows each pixel's colour.
std::string Encode(const Image& image, const std::vector<std::uint8_t>* alpha) {
  if (!alpha) {
    std::string indexed = EncodeIndexed(image);
    if (!indexed.empty()) return indexed;
  }
  const std::size_t channels = alpha ? 4 : 3;
  std::vector<png_byte> bytes(image.Rgb.size() * channels);
  for (std::size_t i = 0; i < image.Rgb.size(); ++i) {
    png_byte* p = &bytes[channels * i];
    p[0] = static_cast<png_byte>(image.Rgb[i] >> 16);
    p[1] = static_cast<png_byte>(image.Rgb[i] >> 8);
    p[2] = static_cast<png_byte>(image.Rgb[i]);
    if (alpha) p[3] = (*alpha)[i];
  }
  const std::size_t stride = static_cast<std::size_t>(image.Width) * channels;
  std::vector<png_bytep> rows(static_cast<std::size_t>(image.Height));
  for (std::size_t y = 0; y < rows.size(); ++y) rows[y] = &bytes[y * stride];
  std::string out;
  if (!EncodeRows(&out, image.Width, image.Height,
                  alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, 8, {}, rows))
    return {};
  return out;
}

WriteResult WriteEncoded(Files& files, std::string_view path, const std::string& bytes) {
  if (bytes.empty()) return Fail(FileStatus::kBadName);
  return files.WriteFile(path, bytes);
}

}  // namespace

std::string EncodePng(const Image& image) { return Valid(image) ? Encode(image, nullptr) : ""; }

std::string EncodePng(const Canvas& canvas) {
  // The lines of the screen as a 4:3 monitor shows them (see AsViewed),
  // encoded from the pixel values without a picture of the colours between.
  const int height = ViewedHeight(canvas.Height());
  const auto width = static_cast<std::size_t>(canvas.Width());
  const std::uint8_t* pixels = canvas.Pixels().data();
  return EncodeIndexed(
      canvas.Width(), height,
      [&](int y) {
        return pixels + static_cast<std::size_t>(ViewedLine(y, canvas.Height(), height)) * width;
      },
      [&](std::uint8_t value) { return canvas.Rgb(value); });
}

std::string EncodePngWithAlpha(const Image& image, const std::vector<std::uint8_t>& alpha) {
  if (!Valid(image) || alpha.size() != image.Rgb.size()) return {};
  return Encode(image, &alpha);
}

WriteResult WritePng(Files& files, std::string_view path, const Image& image) {
  return WriteEncoded(files, path, EncodePng(image));
}

WriteResult WritePngWithAlpha(Files& files, std::string_view path, const Image& image,
                              const std::vector<std::uint8_t>& alpha) {
  return WriteEncoded(files, path, EncodePngWithAlpha(image, alpha));
}

}  // namespace lobemap
