// One picture of each kind of plot, drawn by `lobemap render` and compared
// pixel for pixel with a stored picture, so that any change in drawing shows
// at once. When a drawing is meant to change, look at the new pictures and
// store them with tools/make-golden-pictures.sh.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli_rig.h"

namespace lobemap::testing {
namespace {

struct Golden {
  const char* Picture;  // in tests/fixtures/golden/
  std::vector<std::string> Args;
};

// Keep in step with tools/make-golden-pictures.sh.
const Golden kGoldens[] = {
    {"polar.png", {"Y3REAL.OUT"}},
    {"rectangular.png", {"--rect", "Y5AZ15.OUT"}},
    {"overlay.png", {"Y3FREEH.PLD", "Y3PERF.PLD", "Y3REAL.PLD"}},
    {"sweep-chart.png", {"--sweep", "Y5SWEEP.OUT"}},
    {"smith-chart.png", {"--smith", "Y5SWEEP.OUT"}},
    {"structure.png", {"--structure", "--currents", "Y3GRID.OUT"}},
    {"pattern-3d.png", {"--3d", "Y3GRID.OUT"}},
};

// Where two pictures differ: none, or the count and the first place.
std::string Differences(const Image& got, const Image& want) {
  if (got.Width != want.Width || got.Height != want.Height) {
    std::ostringstream out;
    out << got.Width << " x " << got.Height << " instead of " << want.Width << " x " << want.Height;
    return out.str();
  }
  std::size_t count = 0, first = 0;
  for (std::size_t i = 0; i < got.Rgb.size(); ++i) {
    if (got.Rgb[i] == want.Rgb[i]) continue;
    if (count++ == 0) first = i;
  }
  if (count == 0) return "";
  std::ostringstream out;
  out << count << " pixels differ, the first at (" << first % static_cast<std::size_t>(got.Width)
      << ", " << first / static_cast<std::size_t>(got.Width) << "): " << std::hex << got.Rgb[first]
      << " instead of " << want.Rgb[first];
  return out.str();
}

class GoldenPictures : public CliTest {};

TEST_F(GoldenPictures, EachKindOfPlotIsDrawnAsStored) {
  Copy({"nec2/Y3REAL.OUT", "nec2/Y5AZ15.OUT", "nec2/Y3FREEH.OUT", "nec2/Y3PERF.OUT",
        "real/Y5SWEEP.OUT", "real/Y3GRID.OUT"});
  for (const char* name : {"Y3FREEH", "Y3PERF", "Y3REAL"}) {
    const std::string n(name);
    ASSERT_EQ(Run({"pld", n + ".OUT", "-o", n + ".PLD"}).Status, 0) << name;
  }
  for (const Golden& g : kGoldens) {
    SCOPED_TRACE(g.Picture);
    std::vector<std::string> args = {"render", "-o", "drawn.png"};
    args.insert(args.end(), g.Args.begin(), g.Args.end());
    const CliRun run = Run(args);
    ASSERT_EQ(run.Status, 0) << run.Err;
    const Image want =
        ReadPngFile(std::string(LOBEMAP_SOURCE_DIR) + "/tests/fixtures/golden/" + g.Picture);
    ASSERT_GT(want.Width, 0);
    EXPECT_EQ(Differences(ReadPngFile(dir_.File("drawn.png")), want), "");
  }
}

// The comparison sees a single pixel.
TEST(GoldenPictureComparison, SeesOnePixel) {
  Image a{2, 2, {0, 0, 0, 0}};
  Image b = a;
  EXPECT_EQ(Differences(a, b), "");
  b.Rgb[3] = 0x55FFFF;
  EXPECT_EQ(Differences(a, b), "1 pixels differ, the first at (1, 1): 0 instead of 55ffff");
  EXPECT_EQ(Differences(a, Image{2, 1, {0, 0}}), "2 x 2 instead of 2 x 1");
}

}  // namespace
}  // namespace lobemap::testing
