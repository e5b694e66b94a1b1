// Plotting a NEC output file end to end: F7, the file list, the plot on the
// graphics screen (labels, circle, curve), the plot keys, the way back, and
// the file-selection and directory-change paths around it.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <string>

#include "necout/nec_fixture.h"
#include "platform/canvas.h"
#include "plot/graph_text.h"
#include "support/e2e_session.h"
#include "support/screen_checks.h"

namespace lobemap::testing {
namespace {

// Keys that pick a file in the list of VERT.OUT, Y3FREEH.OUT, Y3REAL.OUT and
// Y5AZ15.OUT (a letter goes to the next name starting with it).
const std::string kY3freeh = "key Y\n", kY3real = "key Y\nkey Y\n",
                  kY5az15 = "key Y\nkey Y\nkey Y\n";

class PlotFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* f : {"Y3REAL.OUT", "Y3FREEH.OUT", "Y5AZ15.OUT", "VERT.OUT"})
      dir_.CopyFixture(std::string("nec2/") + f);
  }

  // Plots `file` (chosen by typing its first letters in the list) and dumps
  // the graphics screen as plot.png.
  Image PlotOf(const std::string& list_keys, int adapter = kVga, const std::string& before = "") {
    SessionOptions options;
    options.adapter = adapter;
    RunSession(before + "key F7\n" + list_keys + "key Enter\nscreen png plot.png\n", dir_, options);
    return ReadPngFile(dir_.File("plot.png"));
  }

  TempDirectory dir_;
};

TEST_F(PlotFileTest, PolarPlotOfAnHPlaneFileOverGround) {
  const Image plot = PlotOf(kY3real);
  ASSERT_EQ(plot.width, 640);
  ASSERT_EQ(plot.height, 480);
  // Mode 12: VScale 2.4, TextShift 1, 60 text rows; half circle, ground shift 120.
  struct Label {
    std::string text;
    int x, y;
  };
  const std::string norm = "NORMALIZED AT  11.98 DBI";
  const std::string elev = "AT ELEVATION  26.0 DEG";
  const std::string freq = "14.200 MHZ";
  const Label labels[] = {
      {"FILE: Y3REAL.OUT", 0, 0},
      {"IMPEDANCE =  18.39+j1.60 OHMS", 0, 8},
      {"CONDUCTIVITY  .005 mhos/m", 0, 16},
      {"DIELECTRIC CONSTANT  13", 0, 24},
      {norm, RightAligned(norm), 0},
      {elev, RightAligned(elev), 8},
      {"OVER GROUND", 526, 16},
      {"90", 312, 79},     // 2.4 x 28 + 12
      {"180", 12, 357},    // 2.4 x 96 + 7 + 120
      {"0 DB", 584, 365},  // 2.4 x 102 + 120
      {"-3", 532, 365},
      {"-10", 452, 365},
      {"-20", 388, 365},
      {"-30", 352, 365},
      {"-40", 328, 365},
      {"FREQUENCY", 544, 448},
      {freq, RightAligned(freq), 456},
      {"22:13", 576, 464},
      {"11-14-2023", 536, 472},
      {"LOBEMAP 4.7", 0, 472},
  };
  for (const Label& l : labels) EXPECT_TRUE(LabelAt(plot, 12, l.text, l.x, l.y));

  // The curve passes through the points of the table's rows: row j is theta
  // j - 90, drawn at 180 - j degrees, 1.8 times nearer the centre per 10 dB
  // below the maximum, on the half circle of radius 200 x 1.3333 about (320, 360).
  const std::string table = LoadFixture("Y3REAL.OUT");
  const double outer = 200 * static_cast<double>(1.3333f);
  for (int row : {20, 45, 90, 130, 154, 170}) {
    const double gain = std::stod(table.substr(RowOffset(table, row) + 36, 8));
    const double depth = std::min(11.98 - gain, 50.0);
    const double r = outer / std::pow(static_cast<double>(1.8f), depth / 10);
    const double a = (180 - row) / 57.29577951;
    EXPECT_TRUE(
        ColourNear(plot, 320 + r * std::cos(a), (100 - r * std::sin(a) / 2.4) * 2.4 + 120, kYellow))
        << "row " << row << ", " << gain << " dB";
  }
  // Ground line across the half circle, in the grid colour.
  EXPECT_EQ(plot.rgb[360 * 640 + 60], kCyan);
  EXPECT_EQ(plot.rgb[360 * 640 + 580], kCyan);
}

TEST_F(PlotFileTest, FreeSpaceAndGroundLabelsFollowTheFile) {
  // Y3FREEH: elevation cut in free space, maximum off the axis.
  const Image free_space = PlotOf("key Y\n");
  EXPECT_TRUE(LabelAt(free_space, 12, " FREE SPACE", 526, 16));
  EXPECT_TRUE(LabelAt(free_space, 12, "90", 312, 31)) << "full-circle label row without ground";
  // VERT: over perfect ground, maximum on the horizon.
  const Image vertical = PlotOf("key V\n");
  EXPECT_TRUE(LabelAt(vertical, 12, "OVER GROUND", 526, 16));
}

TEST_F(PlotFileTest, EPlaneFileDrawsTheFullCircleOnEveryScreen) {
  struct Case {
    int adapter, mode, height, circle_height;
  };
  for (const Case& c : {Case{kVga, 12, 480, 400}, Case{kEga, 9, 350, 292}}) {
    const Image plot = PlotOf(kY5az15, c.adapter);
    ASSERT_EQ(plot.height, c.height);
    int left = 640, right = -1, top = 1000, bottom = -1;
    for (int y = 0; y < plot.height; ++y)
      for (int x = 0; x < 640; ++x)
        if (plot.rgb[y * 640 + x] == kCyan) {
          left = std::min(left, x), right = std::max(right, x);
          top = std::min(top, y), bottom = std::max(bottom, y);
        }
    EXPECT_EQ(right - left, 400) << "mode " << c.mode;
    EXPECT_NEAR(bottom - top, c.circle_height, 1) << "mode " << c.mode;
    EXPECT_TRUE(LabelAt(plot, c.mode, "AT ELEVATION  15.0 DEG", 614 - 22 * 8, 8));
    EXPECT_TRUE(LabelAt(
        plot, c.mode, "270", 308,
        static_cast<int>(std::nearbyint(c.height / 200.0 * 186 - (c.mode == 12 ? 3 : 1.5)))));
  }
  // Mode 2: one lit tone; the circle is measured along column 320 between the
  // "90" label above it and the "270" label below it.
  const Image cga = PlotOf(kY5az15, kCga);
  ASSERT_EQ(cga.height, 200);
  int top = -1, bottom = -1;
  for (int y = 16; y < 186; ++y)
    if (cga.rgb[y * 640 + 320] != 0) {
      if (top < 0) top = y;
      bottom = y;
    }
  EXPECT_NEAR(bottom - top, 167, 1);
}

TEST_F(PlotFileTest, PlotKeysAndTheWayBack) {
  const auto r = RunSession(
      "key F7\n" + kY3real +
          "key Enter\nkey p\nscreen png polar.png\n"
          "key Esc\nscreen text menu.txt\nkey Alt+L\nkey R\nscreen png rect.png\nkey S\n"
          "screen png rect90.png\nkey Z\nscreen png z1.png\nkey S\nscreen png zs.png\nkey Z\n"
          "screen png z2.png\nkey S\nscreen png back.png\nclick 5 5\nscreen text menu2.txt\n"
          "key Alt+F\nscreen colors files.col\nscreen text files.txt\n",
      dir_);
  EXPECT_EQ(r.status, 0);
  EXPECT_TRUE(dir_.Exists("LOBE0001.PNG")) << "P writes a hard copy";
  const Image hard_copy = ReadPngFile(dir_.File("LOBE0001.PNG"));
  const Image polar = ReadPngFile(dir_.File("polar.png"));
  EXPECT_EQ(hard_copy.rgb, polar.rgb) << "the plot stays on screen after P";
  const auto menu = ReadTextDump(dir_, "menu.txt");
  EXPECT_NE(menu[0].find("File: Y3REAL.OUT"), std::string::npos);

  // Plot / Rectangular re-plots at once.
  const Image rect = ReadPngFile(dir_.File("rect.png"));
  EXPECT_TRUE(LabelAt(rect, 12, "H-PLANE PLOT", 48, 0));
  EXPECT_TRUE(LabelAt(rect, 12, "180", 580, 456));
  const Image rect90 = ReadPngFile(dir_.File("rect90.png"));
  EXPECT_TRUE(LabelAt(rect90, 12, "90", 580, 456));
  EXPECT_TRUE(LabelAt(rect90, 12, "10", 102, 456));
  // Z shows the -13 dB line and labels; they survive S; the second Z removes them.
  const Image z1 = ReadPngFile(dir_.File("z1.png"));
  EXPECT_TRUE(LabelAt(z1, 12, "-13", 24, 110));  // 2.4 x 44 + 4, rounded
  EXPECT_TRUE(LabelAt(z1, 12, "-13", 592, 110));
  EXPECT_EQ(z1.rgb[113 * 640 + 51], kCyan) << "reference dot on design row 47";
  const Image zs = ReadPngFile(dir_.File("zs.png"));
  EXPECT_TRUE(LabelAt(zs, 12, "-13", 24, 110));
  EXPECT_EQ(zs.rgb[113 * 640 + 51], kCyan);
  const Image z2 = ReadPngFile(dir_.File("z2.png"));
  EXPECT_FALSE(LabelAt(z2, 12, "-13", 24, 110));
  EXPECT_EQ(z2.rgb[113 * 640 + 51], 0u);
  EXPECT_EQ(ReadPngFile(dir_.File("back.png")).rgb, rect90.rgb)
      << "after Z, S, Z, S the 0-90 picture is as it was before Z";

  // A click leaves the plot; Save Plot Data is now enabled.
  const auto menu2 = ReadTextDump(dir_, "menu2.txt");
  EXPECT_NE(menu2[0].find("File: Y3REAL.OUT"), std::string::npos);
  const int save_row = RowShowing(ReadTextDump(dir_, "files.txt"), "Save Plot Data");
  ASSERT_GE(save_row, 0);
  EXPECT_NE(ReadTextDump(dir_, "files.col")[save_row].substr(2 * 5, 2), "78") << "no longer grey";
}

TEST_F(PlotFileTest, NoFilesAlertAndItsButtons) {
  TempDirectory empty;
  RunSession(
      "key F7\nscreen text alert.txt\nkey Enter\nscreen text chdir.txt\nkey Esc\n"
      "key F7\nkey Tab\nkey Enter\nscreen text cancel.txt\nkey F7\nkey Esc\n"
      "screen text esc.txt\n",
      empty);
  EXPECT_TRUE(Shows(ReadTextDump(empty, "alert.txt"), "No .OUT files could be found."));
  EXPECT_TRUE(Shows(ReadTextDump(empty, "chdir.txt"), "Change DIR"))
      << "CHANGE DIRECTORY opens the dialog";
  for (const char* name : {"cancel.txt", "esc.txt"}) {
    const auto s = ReadTextDump(empty, name);
    for (const auto& l : s) EXPECT_EQ(l.find("could be found"), std::string::npos) << name;
    EXPECT_NE(s[24].find("Hit <ALT>"), std::string::npos) << name;
  }
}

TEST_F(PlotFileTest, FileThatIsNotNecOutputGivesLoadingError) {
  dir_.Write("AAA.OUT", "This is a letter, not NEC output.\r\n");
  const auto r = RunSession(
      "key F7\nkey Enter\nscreen text error.txt\nkey Enter\n"
      "screen text list.txt\nkey Enter\nkey Esc\nscreen text menu.txt\n",
      dir_);
  EXPECT_TRUE(Shows(ReadTextDump(dir_, "error.txt"), "  Loading error"));
  EXPECT_FALSE(r.tones.empty()) << "the error sound";
  EXPECT_TRUE(Shows(ReadTextDump(dir_, "list.txt"), "AAA.OUT")) << "OK shows the list again";
  const auto menu = ReadTextDump(dir_, "menu.txt");
  for (const auto& l : menu) EXPECT_EQ(l.find("Loading error"), std::string::npos);
  EXPECT_NE(menu[24].find("Hit <ALT>"), std::string::npos);
}

TEST_F(PlotFileTest, ChangeDirectoryDialog) {
  TempDirectory other;
  other.CopyFixture("nec2/Y3REAL.OUT");
  const auto r = RunSession(
      // The field starts with the current directory; typing goes on at its end.
      "key F6\nscreen text dialog.txt\ntype /missing\nkey Enter\n"
      "screen text error.txt\nkey Enter\nscreen text again.txt\nkey Esc\nscreen text esc.txt\n"
      // The next dialog opens with the refused entry.
      "key F6\ntype /../../" +
          other.Path().substr(other.Path().rfind('/') + 1) +
          "\nkey Enter\nscreen text moved.txt\nkey F7\n"
          "screen text list.txt\n",
      dir_);
  auto shows = [&](const char* name, const std::string& what) {
    return Shows(ReadTextDump(dir_, name), what);
  };
  EXPECT_TRUE(shows("dialog.txt", "Enter new drive/directory specs.:"));
  EXPECT_TRUE(shows("error.txt", "Path/File access error"));
  EXPECT_TRUE(shows("again.txt", "Change DIR")) << "the dialog comes back";
  EXPECT_TRUE(shows("again.txt", "missing")) << "with the entry";
  EXPECT_FALSE(shows("esc.txt", "Change DIR"));
  EXPECT_TRUE(shows("esc.txt", dir_.Path())) << "Esc keeps the directory";
  EXPECT_TRUE(shows("moved.txt", other.Path())) << "status line shows the new directory";
  EXPECT_TRUE(shows("list.txt", "Y3REAL.OUT"));
  EXPECT_EQ(r.status, 0);
}

}  // namespace
}  // namespace lobemap::testing
