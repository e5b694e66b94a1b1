/*
 * Checks PNG encoding and writing through libpng's simplified read API. Up to 16 colours are
 * encoded as a 4-bit palette and more as RGB; a screen canvas is encoded as its viewed 480-line
 * picture; each result is decoded and compared pixel by pixel. The fixture gives each test an
 * empty directory per process and removes it afterwards. WritePng and WritePngWithAlpha write
 * through Files, report a FileStatus, leave nothing behind on failure, and write identical bytes
 * for the same picture.
 */
#include "platform/png/png_file.h"

#include <gtest/gtest.h>
#include <png.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/printers.h"

namespace lobemap {
namespace {

namespace fs = std::filesystem;

class PngFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // The directory is named by process id and removed first, in case an earlier run left it
    // behind.
    dir_ = fs::path(::testing::TempDir()) / ("png_" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
};

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The decoded pixels of PNG bytes as 0xRRGGBB.
std::vector<std::uint32_t> Decoded(const std::string& bytes) {
  png_image read{};
  read.version = PNG_IMAGE_VERSION;
  // A failed decode returns an empty vector, so the comparison that follows fails.
  if (!png_image_begin_read_from_memory(&read, bytes.data(), bytes.size())) return {};
  read.format = PNG_FORMAT_RGB;
  // With the RGB format and packed rows, the size is width × height × 3 bytes.
  std::vector<unsigned char> pixels(PNG_IMAGE_SIZE(read));
  if (!png_image_finish_read(&read, nullptr, pixels.data(), 0, nullptr)) return {};
  std::vector<std::uint32_t> rgb;
  for (std::size_t i = 0; i + 2 < pixels.size(); i += 3) {
    rgb.push_back(static_cast<std::uint32_t>(pixels[i] << 16 | pixels[i + 1] << 8 | pixels[i + 2]));
  }
  return rgb;
}

TEST(PngEncoding, SixteenColoursOrFewerArePackedAsAPaletteWithTheSamePixels) {
  // Odd widths leave half a byte at the end of each row.
  for (const int colours : {1, 2, 15, 16, 17}) {
    // 7 × 5 gives 35 pixels, and i % colours gives exactly that many grey tones in steps of
    // 0x0F0F0F. Rows of 7 four-bit pixels take 3.5 bytes.
    Image image{7, 5, {}};
    for (int i = 0; i < 35; ++i) {
      image.Rgb.push_back(static_cast<std::uint32_t>((i % colours) * 0x0F0F0F));
    }
    const std::string bytes = EncodePng(image);
    ASSERT_GE(bytes.size(), 26u) << colours;
    // IHDR: bit depth and colour type follow the 8-byte signature and the
    // chunk's length, name, width and height.
    const int depth = static_cast<unsigned char>(bytes[24]);
    // The 8-byte signature plus the chunk's length, name, width and height, 4 bytes each, put the
    // depth at byte 24 and the colour type at byte 25.
    const int type = static_cast<unsigned char>(bytes[25]);
    if (colours <= 16) {
      EXPECT_EQ(depth, 4) << colours;
      EXPECT_EQ(type, PNG_COLOR_TYPE_PALETTE) << colours;
    } else {
      EXPECT_EQ(type, PNG_COLOR_TYPE_RGB) << colours;
    }
    EXPECT_EQ(Decoded(bytes), image.Rgb) << colours;
  }
}

TEST(PngEncoding, AScreenIsEncodedAsItsViewedPicture) {
  // Every mode, drawn in every colour number the mode may be given: the
  // monochrome modes fold several numbers onto one tone, and the 350- and
  // 200-line screens are stretched to 480 lines.
  for (const int mode : {12, 11, 10, 9, 2}) {
    Canvas canvas(mode);
    for (int color = 0; color < 16; ++color) {
      // Lines and circles in every colour 0 to 15, so all the mode's colour numbers appear.
      canvas.Line(0, color * 11, 639, canvas.Height() - 1 - color, color);
      canvas.Circle(320, canvas.Height() / 2, 10 + 9 * color, 15 - color);
    }
    // The expected picture is the rendered canvas stretched to its viewed height.
    const Image viewed = AsViewed(RenderGraphics(canvas));
    const std::string bytes = EncodePng(canvas);
    ASSERT_EQ(static_cast<unsigned char>(bytes[25]), PNG_COLOR_TYPE_PALETTE) << mode;
    EXPECT_EQ(viewed.Height, 480) << mode;
    EXPECT_EQ(Decoded(bytes), viewed.Rgb) << mode;
  }
}

TEST_F(PngFile, RoundTripKeepsSizeAndPixels) {
  // Six distinct colours in a 3 × 2 image.
  Image image{3, 2, {0xFF0000, 0x00FF00, 0x0000FF, 0x123456, 0xFFFFFF, 0x000000}};
  const fs::path path = dir_ / "PIC.PNG";
  Files files(dir_.string());
  ASSERT_EQ(StatusOf(WritePng(files, "PIC.PNG", image)), FileStatus::kOk);

  const std::string bytes = ReadAll(path);
  ASSERT_GE(bytes.size(), 33u);
  EXPECT_EQ(bytes.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
  // The file has no tIME chunk, which is what makes a rewrite byte-identical.
  EXPECT_EQ(bytes.find("tIME"), std::string::npos);  // no time stamp: same picture, same file

  png_image read{};
  read.version = PNG_IMAGE_VERSION;
  ASSERT_TRUE(png_image_begin_read_from_file(&read, path.string().c_str()));
  EXPECT_EQ(read.width, 3u);
  EXPECT_EQ(read.height, 2u);
  read.format = PNG_FORMAT_RGB;
  std::string pixels(PNG_IMAGE_SIZE(read), '\0');
  ASSERT_TRUE(png_image_finish_read(&read, nullptr, pixels.data(), 0, nullptr));
  for (std::size_t i = 0; i < image.Rgb.size(); ++i) {
    const auto r = static_cast<unsigned char>(pixels[3 * i]);
    const auto g = static_cast<unsigned char>(pixels[3 * i + 1]);
    const auto b = static_cast<unsigned char>(pixels[3 * i + 2]);
    EXPECT_EQ(static_cast<std::uint32_t>(r << 16 | g << 8 | b), image.Rgb[i]) << i;
  }

  // Writing the same picture again gives the same bytes.
  ASSERT_EQ(StatusOf(WritePng(files, "AGAIN.PNG", image)), FileStatus::kOk);
  EXPECT_EQ(ReadAll(dir_ / "AGAIN.PNG"), bytes);
}

TEST_F(PngFile, FailuresAreReportedAndLeaveNothingBehind) {
  const Image good{2, 2, {1, 2, 3, 4}};
  Files files(dir_.string());
  // A missing folder gives kNotFound. An empty image, too few pixels, and three alpha values for
  // four pixels all give kBadName.
  EXPECT_EQ(StatusOf(WritePng(files, "missing/X.PNG", good)), FileStatus::kNotFound);
  EXPECT_EQ(StatusOf(WritePng(files, "EMPTY.PNG", Image{})), FileStatus::kBadName);
  EXPECT_EQ(StatusOf(WritePng(files, "SHORT.PNG", Image{2, 2, {1, 2, 3}})), FileStatus::kBadName);
  EXPECT_EQ(StatusOf(WritePngWithAlpha(files, "ALPHA.PNG", good, {255, 255, 255})),
            FileStatus::kBadName);
  // The PNG writer goes through the same writer as every file, failures included.
  files.SimulateWriteFailure(FileStatus::kNoSpace);
  EXPECT_EQ(StatusOf(WritePng(files, "FULL.PNG", good)), FileStatus::kNoSpace);
  // No failure, the simulated full disk included, leaves a file behind.
  EXPECT_TRUE(fs::is_empty(dir_));
}

TEST_F(PngFile, AlphaRoundTripKeepsEachPixelsOpacity) {
  const Image image{2, 2, {0xFF0000, 0x00FF00, 0x0000FF, 0x808080}};
  // One opacity per pixel, from fully clear (0) to fully opaque (255); each must survive the round
  // trip exactly.
  const std::vector<std::uint8_t> alpha{0, 255, 128, 7};
  const fs::path path = dir_ / "ICON.PNG";
  Files files(dir_.string());
  ASSERT_EQ(StatusOf(WritePngWithAlpha(files, "ICON.PNG", image, alpha)), FileStatus::kOk);

  png_image read{};
  read.version = PNG_IMAGE_VERSION;
  ASSERT_TRUE(png_image_begin_read_from_file(&read, path.string().c_str()));
  // The file must carry an alpha channel.
  EXPECT_NE(read.format & PNG_FORMAT_FLAG_ALPHA, 0u);
  read.format = PNG_FORMAT_RGBA;
  std::string pixels(PNG_IMAGE_SIZE(read), '\0');
  ASSERT_TRUE(png_image_finish_read(&read, nullptr, pixels.data(), 0, nullptr));
  for (std::size_t i = 0; i < image.Rgb.size(); ++i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(pixels[4 * i + k]); };
    EXPECT_EQ(static_cast<std::uint32_t>(byte(0) << 16 | byte(1) << 8 | byte(2)), image.Rgb[i])
        << i;
    EXPECT_EQ(byte(3), alpha[i]) << i;
  }
}

}  // namespace
}  // namespace lobemap
