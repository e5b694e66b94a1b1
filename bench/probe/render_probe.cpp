// The least any program that plots a pattern file must do, as one process:
// read the file, draw a plot-like picture (grid circles, spokes and a curve
// of 181 points) into a 640 x 480 image of palette indices, encode it as a
// 4-bit palette PNG without row filters, write it to a temporary file in the
// target's directory, flush it to disk and rename it over the target.
// bench_render times `lobemap render` against it. It links libpng and the C
// and C++ libraries, nothing else.
//
//   render_probe INPUT OUTPUT.png
#include <fcntl.h>
#include <png.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;

struct Picture {
  std::vector<std::uint8_t> Index = std::vector<std::uint8_t>(kWidth * kHeight, 1);
  void Set(int x, int y, std::uint8_t colour) {
    if (x >= 0 && x < kWidth && y >= 0 && y < kHeight) Index[y * kWidth + x] = colour;
  }
  void Line(int x0, int y0, int x1, int y1, std::uint8_t colour) {
    const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    for (int err = dx + dy;;) {
      Set(x0, y0, colour);
      if (x0 == x1 && y0 == y1) return;
      const int e2 = 2 * err;
      if (e2 >= dy) {
        err += dy;
        x0 += sx;
      }
      if (e2 <= dx) {
        err += dx;
        y0 += sy;
      }
    }
  }
};

std::string ReadAll(const char* path) {
  std::string text;
  std::FILE* f = std::fopen(path, "rb");
  if (f == nullptr) return text;
  char buffer[1 << 16];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) text.append(buffer, n);
  std::fclose(f);
  return text;
}

void Append(png_structp png, png_bytep data, png_size_t length) {
  static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<char*>(data), length);
}
void NoFlush(png_structp) {}

bool Encode(const Picture& picture, std::string& out) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (info == nullptr || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, &out, Append, NoFlush);
  png_set_IHDR(png, info, kWidth, kHeight, 4, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_color palette[16] = {};
  for (int i = 0; i < 16; ++i) {
    palette[i] = {static_cast<png_byte>(i * 16), static_cast<png_byte>(255 - i * 16),
                  static_cast<png_byte>(i * 8)};
  }
  png_set_PLTE(png, info, palette, 16);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  png_write_info(png, info);
  std::vector<png_byte> row(kWidth / 2);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; x += 2) {
      row[x / 2] = static_cast<png_byte>(picture.Index[y * kWidth + x] << 4 |
                                         picture.Index[y * kWidth + x + 1]);
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  const std::string text = ReadAll(argv[1]);
  if (text.empty()) return 1;
  // A curve from the file's bytes, so the reading cannot be left out.
  Picture picture;
  const int cx = 320, cy = 240;
  for (int r = 40; r <= 200; r += 40) {
    for (int a = 0; a < 720; ++a) {
      const double t = a * M_PI / 360;
      picture.Set(cx + static_cast<int>(r * std::cos(t)), cy + static_cast<int>(r * std::sin(t)),
                  7);
    }
  }
  for (int a = 0; a < 360; a += 15) {
    const double t = a * M_PI / 180;
    picture.Line(cx, cy, cx + static_cast<int>(200 * std::cos(t)),
                 cy - static_cast<int>(200 * std::sin(t)), 8);
  }
  int px = 0, py = 0;
  for (int k = 0; k <= 180; ++k) {
    const double t = k * M_PI / 180;
    const double r = 100 + static_cast<unsigned char>(text[k * text.size() / 181]) % 100;
    const int x = cx + static_cast<int>(r * std::cos(t)),
              y = cy - static_cast<int>(r * std::sin(t));
    if (k > 0) picture.Line(px, py, x, y, 14);
    px = x;
    py = y;
  }
  std::string png;
  if (!Encode(picture, png)) return 1;

  const std::string target = argv[2];
  const std::size_t slash = target.rfind('/');
  std::string temp =
      (slash == std::string::npos ? std::string() : target.substr(0, slash + 1)) + ".probe-XXXXXX";
  const int fd = mkstemp(temp.data());
  if (fd < 0) return 1;
  const bool written =
      write(fd, png.data(), png.size()) == static_cast<ssize_t>(png.size()) && fsync(fd) == 0;
  if (close(fd) != 0 || !written || rename(temp.c_str(), target.c_str()) != 0) {
    unlink(temp.c_str());
    return 1;
  }
  return 0;
}
