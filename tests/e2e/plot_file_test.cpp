// Plotting a NEC output file end to end: F7, the file list, the plot on the
// graphics screen (labels, circle, curve), the plot keys, the way back, and
// the file-selection and directory-change paths around it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "necout/figures.h"
#include "necout/nec_fixture.h"
#include "necout/nec_output_stream.h"
#include "platform/pc/canvas.h"
#include "plot/figures_box.h"
#include "plot/graph_text.h"
#include "plot/plot_setup.h"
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
  Image PlotOf(const std::string& list_keys, AdapterType adapter = AdapterType::kVga,
               const std::string& before = "") {
    SessionOptions options;
    options.Adapter = adapter;
    RunSession(before + "key F7\n" + list_keys + "key Enter\nscreen png plot.png\n", dir_, options);
    return ReadPngFile(dir_.File("plot.png"));
  }

  TempDirectory dir_;
};

TEST_F(PlotFileTest, PolarPlotOfAnHPlaneFileOverGround) {
  const Image plot = PlotOf(kY3real);
  ASSERT_EQ(plot.Width, 640);
  ASSERT_EQ(plot.Height, 480);
  // Mode 12: VScale 2.4, TextShift 1, 60 text rows; half circle, ground shift 120.
  struct Label {
    std::string Text;
    int X, Y;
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
  for (const Label& l : labels) EXPECT_TRUE(LabelAt(plot, 12, l.Text, l.X, l.Y));

  // The curve passes through the points of the table's rows: row j is theta
  // j - 90, drawn at 180 - j degrees, 1.8 times nearer the centre per 10 dB
  // below the maximum, on the half circle of radius 200 x 1.3333 about (320, 360).
  const std::string table = LoadFixture("Y3REAL.OUT");
  for (int row : {20, 45, 90, 130, 154, 170}) {
    const double gain = std::stod(table.substr(RowOffset(table, row) + 36, 8));
    const double r = PolarRadius(11.98 - gain, 1.3333f);
    const double a = (180 - row) / kDegreesPerRadian;
    EXPECT_TRUE(
        ColourNear(plot, 320 + r * std::cos(a), (100 - r * std::sin(a) / 2.4) * 2.4 + 120, kYellow))
        << "row " << row << ", " << gain << " dB";
  }
  // Ground line across the half circle, in the grid colour.
  EXPECT_EQ(plot.Rgb[360 * 640 + 60], kCyan);
  EXPECT_EQ(plot.Rgb[360 * 640 + 580], kCyan);
}

TEST_F(PlotFileTest, FreeSpaceAndGroundLabelsFollowTheFile) {
  // The scale follows the half circle of an elevation cut: Y3FREEH is one in
  // free space. Y3FREEE, a single azimuth cut, keeps its plane: the Plane
  // menu offers no other. The list: VERT, Y3FREEE, Y3FREEH, Y3REAL, Y5AZ15.
  dir_.CopyFixture("nec2/Y3FREEE.OUT");
  struct Case {
    const char* What;
    std::string Keys, After;
    const char* Ground;
  };
  for (const Case& c : {Case{"Y3FREEH", "key Y\nkey Y\n", "", " FREE SPACE"},
                        Case{"VERT", "key V\n", "", "OVER GROUND"}}) {
    RunSession("key F7\n" + c.Keys + "key Enter\n" + c.After + "screen png plot.png\n", dir_);
    const Image plot = ReadPngFile(dir_.File("plot.png"));
    EXPECT_TRUE(LabelAt(plot, 12, c.Ground, 526, 16)) << c.What;
    EXPECT_TRUE(LabelAt(plot, 12, "90", 312, 79)) << c.What;
    EXPECT_TRUE(LabelAt(plot, 12, "180", 12, 357)) << c.What;
    EXPECT_TRUE(LabelAt(plot, 12, "-3", 532, 365)) << c.What;
    EXPECT_TRUE(LabelAt(plot, 12, "-20", 388, 365)) << c.What;
  }
}

TEST_F(PlotFileTest, ThePolarizationMenuRedrawsThePlotReadWithIt) {
  // Y3REAL: a horizontal Yagi over ground. Horizontal redraws it and says so;
  // vertical has no gain at all and says that instead of plotting nothing.
  RunSession("key F7\n" + PickKeys(3) +
                 "key Esc\nkey Alt+P\nkey H\nscreen png horizontal.png\nkey Esc\n"
                 "key Alt+P\nkey V\nscreen text vertical.txt\nkey Enter\nkey Alt+P\n"
                 "screen text marks.txt\n",
             dir_);
  const Image h = ReadPngFile(dir_.File("horizontal.png"));
  EXPECT_TRUE(
      LabelAt(h, 12, "HORIZONTAL POLARIZATION", RightAligned("HORIZONTAL POLARIZATION"), 24));
  EXPECT_TRUE(
      LabelAt(h, 12, "NORMALIZED AT  11.98 DBI", RightAligned("NORMALIZED AT  11.98 DBI"), 0));
  EXPECT_GE(
      RowShowing(ReadTextDump(dir_, "vertical.txt"), "Not shown: the pattern has no vertical gain"),
      0);
  // The choice that could not be shown is not taken.
  EXPECT_TRUE(Shows(ReadTextDump(dir_, "marks.txt"), "\xC2\xBBHorizontal"));
}

TEST_F(PlotFileTest, ASingleCutKeepsItsPlane) {
  dir_.CopyFixture("nec2/Y3FREEE.OUT");
  RunSession(
      "key F7\nkey Y\nkey Enter\nkey Esc\nkey Alt+A\nscreen text plane.txt\n"
      "screen colors plane.col\nkey H\nkey Esc\nkey Alt+L\nkey P\nscreen png plot.png\n",
      dir_);
  EXPECT_EQ(ColoursAt(dir_, "plane", "H-Plane"), "78") << "grey";
  const Image plot = ReadPngFile(dir_.File("plot.png"));
  EXPECT_TRUE(LabelAt(plot, 12, "270", 308, 443)) << "still the azimuth circle";
}

TEST_F(PlotFileTest, EPlaneFileDrawsTheFullCircleOnEveryScreen) {
  struct Case {
    AdapterType Adapter;
    int Mode, Height, CircleHeight;
  };
  // Width and height of the cyan 0 dB circle.
  auto circle = [](const Image& image) {
    int left = 640, right = -1, top = 1000, bottom = -1;
    for (int y = 0; y < image.Height; ++y)
      for (int x = 0; x < 640; ++x)
        if (image.Rgb[y * 640 + x] == kCyan) {
          left = std::min(left, x), right = std::max(right, x);
          top = std::min(top, y), bottom = std::max(bottom, y);
        }
    return std::pair(right - left, bottom - top);
  };
  for (const Case& c :
       {Case{AdapterType::kVga, 12, 480, 400}, Case{AdapterType::kEga, 9, 350, 292}}) {
    const Image viewed = PlotOf(kY5az15, c.Adapter);
    const Image plot = CanvasOf(viewed, c.Height);
    EXPECT_EQ(circle(plot).first, 400) << "mode " << c.Mode;
    EXPECT_NEAR(circle(plot).second, c.CircleHeight, 1) << "mode " << c.Mode;
    EXPECT_NEAR(circle(viewed).second, 400, 2) << "mode " << c.Mode << ": round in the file";
    EXPECT_TRUE(LabelAt(plot, c.Mode, "AT ELEVATION  15.0 DEG", 614 - 22 * 8, 8));
    EXPECT_TRUE(LabelAt(
        plot, c.Mode, "270", 308,
        static_cast<int>(std::nearbyint(c.Height / 200.0 * 186 - (c.Mode == 12 ? 3 : 1.5)))));
  }
  // Mode 2: one lit tone; the circle is measured along column 320 between the
  // "90" label above it and the "270" label below it.
  const Image viewed_cga = PlotOf(kY5az15, AdapterType::kCga);
  auto circle_height = [](const Image& image, int from, int to) {
    int top = -1, bottom = -1;
    for (int y = from; y < to; ++y)
      if (image.Rgb[y * 640 + 320] != 0) {
        if (top < 0) top = y;
        bottom = y;
      }
    return bottom - top;
  };
  EXPECT_NEAR(circle_height(CanvasOf(viewed_cga, 200), 16, 186), 167, 1);
  EXPECT_NEAR(circle_height(viewed_cga, 16 * 12 / 5, 186 * 12 / 5), 400, 5) << "round in the file";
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
  EXPECT_EQ(r.Status, 0);
  EXPECT_TRUE(dir_.Exists("LOBE0001.PNG")) << "P writes a hard copy";
  const Image hard_copy = ReadPngFile(dir_.File("LOBE0001.PNG"));
  const Image polar = ReadPngFile(dir_.File("polar.png"));
  EXPECT_EQ(hard_copy.Rgb, polar.Rgb) << "the plot stays on screen after P";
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
  EXPECT_EQ(z1.Rgb[113 * 640 + 51], kCyan) << "reference dot on design row 47";
  const Image zs = ReadPngFile(dir_.File("zs.png"));
  EXPECT_TRUE(LabelAt(zs, 12, "-13", 24, 110));
  EXPECT_EQ(zs.Rgb[113 * 640 + 51], kCyan);
  const Image z2 = ReadPngFile(dir_.File("z2.png"));
  EXPECT_FALSE(LabelAt(z2, 12, "-13", 24, 110));
  EXPECT_EQ(z2.Rgb[113 * 640 + 51], 0u);
  EXPECT_EQ(ReadPngFile(dir_.File("back.png")).Rgb, rect90.Rgb)
      << "after Z, S, Z, S the 0-90 picture is as it was before Z";

  // A click leaves the plot; Save Plot Data is now enabled.
  const auto menu2 = ReadTextDump(dir_, "menu2.txt");
  EXPECT_NE(menu2[0].find("File: Y3REAL.OUT"), std::string::npos);
  const int save_row = RowShowing(ReadTextDump(dir_, "files.txt"), "Save Plot Data");
  ASSERT_GE(save_row, 0);
  EXPECT_NE(ReadTextDump(dir_, "files.col")[save_row].substr(2 * 5, 2), "78") << "no longer grey";
}

TEST_F(PlotFileTest, FailedHardCopyShowsTheWritingErrorAlertOverThePlot) {
  const struct {
    FileStatus Failure;
    const char* Message;
  } cases[] = {{FileStatus::kNoSpace, "Disk full"},
               {FileStatus::kPermission, "Path/file access error"}};
  for (const auto& c : cases) {
    SessionOptions options;
    options.Prepare = [&](Pc& pc) { pc.Disk().SimulateWriteFailure(c.Failure); };
    const auto r =
        RunSession("key F7\n" + kY3real +
                       "key Enter\nscreen png before.png\nkey p\nscreen text alert.txt\n"
                       "key Enter\nscreen png after.png\nkey Esc\nscreen text menu.txt\n",
                   dir_, options);
    EXPECT_EQ(r.Status, 0);
    EXPECT_TRUE(Shows(ReadTextDump(dir_, "alert.txt"), c.Message)) << c.Message;
    EXPECT_FALSE(r.Tones.empty()) << "with the error sound";
    EXPECT_EQ(ReadPngFile(dir_.File("after.png")).Rgb, ReadPngFile(dir_.File("before.png")).Rgb)
        << "the plot comes back as it was";
    EXPECT_TRUE(Shows(ReadTextDump(dir_, "menu.txt"), "File: Y3REAL.OUT")) << "Esc still leaves";
    EXPECT_FALSE(dir_.Exists("LOBE0001.PNG"));
  }
}

TEST_F(PlotFileTest, FShowsTheFiguresOfThePlottedFrequency) {
  // Y3REAL.OUT: 18.39+j1.60 ohms (SWR 2.72 against 50), an elevation cut at
  // phi 0 whose maximum of 11.98 dBi lies at 26 degrees.
  Figures figures;
  const std::string text = dir_.Read("Y3REAL.OUT");
  MemorySource source(text);
  ReadNecSolutions(source, [&](const NecOutputHeader&, const Solution& block) {
    figures = ComputeFigures(block, 50);
    return false;
  });
  const std::vector<std::string> lines = FiguresBoxLines(figures);
  ASSERT_EQ(lines[0], "GAIN 11.98 DBI");
  ASSERT_EQ(lines[1], "AT EL 26.0 AZ 0.0");
  ASSERT_EQ(lines[4], "SWR 2.72 (50 OHMS)");

  // F shows it, a second F hides it; P prints it while shown.
  RunSession("key F7\n" + kY3real + "key Enter\nkey F\nkey P\nkey f\nscreen png hidden.png\n", dir_,
             SessionOptions{});
  const BoxArea polar = FiguresBoxArea(12, PlotType::kPolar, lines);
  const Image printed = ReadPngFile(dir_.File("LOBE0001.PNG"));
  const Image hidden = ReadPngFile(dir_.File("hidden.png"));
  for (int i : {0, 1, 4}) {
    const int y = polar.Row + 3 + 8 * i;
    EXPECT_TRUE(LabelAt(printed, 12, lines[static_cast<std::size_t>(i)], polar.Col + 3, y)) << i;
    EXPECT_FALSE(LabelAt(hidden, 12, lines[static_cast<std::size_t>(i)], polar.Col + 3, y)) << i;
  }
  EXPECT_TRUE(LabelAt(printed, 12, "DIELECTRIC CONSTANT  13", 0, 24));

  // The rectangular plot shows it above its impedance line.
  RunSession("key Alt+L\nkey R\nkey F7\n" + kY3real + "key Enter\nkey F\nscreen png rect.png\n",
             dir_, SessionOptions{});
  const BoxArea rect = FiguresBoxArea(12, PlotType::kRectangular, lines);
  const Image shown = ReadPngFile(dir_.File("rect.png"));
  EXPECT_TRUE(LabelAt(shown, 12, lines[0], rect.Col + 3, rect.Row + 3));
  EXPECT_TRUE(LabelAt(shown, 12, lines[4], rect.Col + 3, rect.Row + 35));
  EXPECT_TRUE(LabelAt(shown, 12, "IMPEDANCE =  18.39+j1.60 OHMS", 208, 423));
}

TEST_F(PlotFileTest, SweepChartComesFirstInTheFrequencyListOfASweep) {
  dir_.CopyFixture("real/Y5SWEEP.OUT");  // listed last, after Y5AZ15.OUT
  const std::string pick_sweep = "key F7\nkey Y\nkey Y\nkey Y\nkey Y\nkey Enter\n";
  RunSession(pick_sweep +
                 "screen text list.txt\nkey Enter\nkey P\nkey Esc\nscreen text back.txt\n"
                 "key Down\nkey Down\nkey Enter\nscreen png plot.png\n",
             dir_);
  const std::vector<std::string> list = ReadTextDump(dir_, "list.txt");
  const int chart_row = RowShowing(list, "Sweep chart");
  ASSERT_GE(chart_row, 0);
  EXPECT_EQ(RowShowing(list, "Smith chart"), chart_row + 1);
  EXPECT_EQ(RowShowing(list, "28.000 MHz"), chart_row + 2);
  EXPECT_EQ(RowShowing(list, "29.000 MHz"), chart_row + 6);
  // P printed the chart; Esc went back to the list; its third entry is the
  // first frequency.
  EXPECT_TRUE(LabelAt(ReadPngFile(dir_.File("LOBE0001.PNG")), 12, "SWEEP CHART", 48, 0));
  EXPECT_TRUE(LabelAt(ReadPngFile(dir_.File("LOBE0001.PNG")), 12, "FILE: Y5SWEEP.OUT", 456, 0));
  EXPECT_EQ(RowShowing(ReadTextDump(dir_, "back.txt"), "Sweep chart"), chart_row);
  EXPECT_TRUE(LabelAt(ReadPngFile(dir_.File("plot.png")), 12, "28.000 MHZ",
                      RightAligned("28.000 MHZ"), 8 * 57));

  // Without a graphics adapter there is no chart to offer.
  SessionOptions text_only;
  text_only.Adapter = AdapterType::kMonoText;
  RunSession(pick_sweep + "screen text mono.txt\n", dir_, text_only);
  const std::vector<std::string> mono = ReadTextDump(dir_, "mono.txt");
  EXPECT_EQ(RowShowing(mono, "Sweep chart"), -1);
  EXPECT_GE(RowShowing(mono, "28.000 MHz"), 0);
}

// A name of UTF-8 letters: the code page's own in the list and on the menu
// bar, one stand-in for a letter it lacks and for each on the plot.
TEST_F(PlotFileTest, NamesOutsideAsciiShowTheSameEverywhere) {
  TempDirectory named;
  named.Write("\u00DCb\u0100.OUT", ReadFixtureFile("nec2/Y3REAL.OUT"));
  RunSession(
      "key F7\nscreen text list.txt\nkey Enter\nscreen png plot.png\nkey Esc\n"
      "screen text menu.txt\n",
      named);
  EXPECT_GE(RowShowing(ReadTextDump(named, "list.txt"), " \u00DCb?.OUT "), 0);
  EXPECT_NE(ReadTextDump(named, "menu.txt")[0].find("File: \u00DCb?.OUT"), std::string::npos);
  EXPECT_TRUE(LabelAt(ReadPngFile(named.File("plot.png")), 12, "FILE: ?b?.OUT", 0, 0));
}

// Esc in the frequency list goes back to the file list on the file chosen:
// Enter there opens the same file again.
TEST_F(PlotFileTest, EscInTheFrequencyListKeepsTheFileChosen) {
  dir_.CopyFixture("real/Y5SWEEP.OUT");  // listed last
  RunSession("key F7\nkey End\nkey Enter\nkey Esc\nkey Enter\nscreen text again.txt\n", dir_);
  EXPECT_GE(RowShowing(ReadTextDump(dir_, "again.txt"), "28.000 MHz"), 0);
}

TEST_F(PlotFileTest, FailedHardCopyOfTheSweepChartShowsTheWritingErrorAlert) {
  TempDirectory sweep_only;
  sweep_only.CopyFixture("real/Y5SWEEP.OUT");
  SessionOptions options;
  options.Prepare = [](Pc& pc) { pc.Disk().SimulateWriteFailure(FileStatus::kNoSpace); };
  const auto r = RunSession(
      "key F7\nkey Enter\nkey Enter\nscreen png before.png\nkey P\nscreen text alert.txt\n"
      "key Enter\nscreen png after.png\nkey Esc\nscreen text list.txt\n",
      sweep_only, options);
  EXPECT_EQ(r.Status, 0);
  EXPECT_TRUE(Shows(ReadTextDump(sweep_only, "alert.txt"), "Disk full"));
  EXPECT_FALSE(r.Tones.empty()) << "with the error sound";
  EXPECT_EQ(ReadPngFile(sweep_only.File("after.png")).Rgb,
            ReadPngFile(sweep_only.File("before.png")).Rgb)
      << "the chart comes back as it was";
  EXPECT_GE(RowShowing(ReadTextDump(sweep_only, "list.txt"), "Sweep chart"), 0);
  EXPECT_FALSE(sweep_only.Exists("LOBE0001.PNG"));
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

TEST_F(PlotFileTest, AListOfMoreThanAHundredFilesSaysItWasCut) {
  struct Case {
    int Files;
    const char* LastName;  // the last name listed
    const char* Unlisted;  // the first name not listed
    const char* Note;
  };
  for (const Case& c : {Case{100, "F100.OUT", "F101.OUT", nullptr},
                        Case{150, "F099.OUT", "F100.OUT", "... 51 more not listed"}}) {
    TempDirectory many;
    for (int i = 1; i <= c.Files; ++i) {
      const std::string n = std::to_string(i);
      many.Write("F" + std::string(3 - n.size(), '0') + n + ".OUT", "");
    }
    // End goes to the last line; Enter on the note neither reads nor leaves the list.
    const auto r = RunSession(
        "key F7\nkey End\nscreen text end.txt\nkey Up\nkey Down\nkey Enter\n"
        "screen text after.txt\nkey Esc\n",
        many);
    const auto end = ReadTextDump(many, "end.txt");
    EXPECT_TRUE(Shows(end, c.LastName)) << c.Files;
    EXPECT_FALSE(Shows(end, c.Unlisted)) << c.Files;
    const auto after = ReadTextDump(many, "after.txt");
    if (c.Note) {
      EXPECT_TRUE(Shows(end, c.Note));
      EXPECT_TRUE(Shows(after, "F001.OUT")) << "the list is shown again";
      EXPECT_FALSE(Shows(after, "Loading error"));
      EXPECT_FALSE(r.Tones.empty()) << "no error sound";
    } else {
      EXPECT_FALSE(Shows(end, "more not listed"));
      EXPECT_TRUE(Shows(after, "Loading error")) << "F100.OUT is empty, so it fails to load";
    }
  }
}

TEST_F(PlotFileTest, TheWheelScrollsTheFileListAndTheTrackPagesIt) {
  TempDirectory many;
  for (int i = 1; i <= 30; ++i) {
    const std::string n = std::to_string(i);
    many.Write("F" + std::string(2 - n.size(), '0') + n + ".OUT", "");
  }
  // Twelve names show on rows 7 to 18; the scroll bar is column 48.
  RunSession(
      "key F7\nwheel 10 40 down\nscreen text down.txt\nwheel 10 40 up\n"
      "screen text up.txt\nclick 12 48\nscreen text paged.txt\n",
      many);
  const auto down = ReadTextDump(many, "down.txt");
  EXPECT_EQ(RowShowing(down, "F04.OUT"), 6) << "three names further on the first row";
  EXPECT_EQ(RowShowing(down, "F01.OUT"), -1);
  EXPECT_EQ(RowShowing(ReadTextDump(many, "up.txt"), "F01.OUT"), 6);
  const auto paged = ReadTextDump(many, "paged.txt");
  // The wheel left F04 selected; a page on from it is F16, on the last row.
  EXPECT_EQ(RowShowing(paged, "F16.OUT"), 17) << "a page further down";
  EXPECT_EQ(RowShowing(paged, "F01.OUT"), -1);
}

TEST_F(PlotFileTest, FileThatIsNotNecOutputGivesLoadingError) {
  dir_.Write("AAA.OUT", "This is a letter, not NEC output.\r\n");
  const auto r = RunSession(
      "key F7\nkey Enter\nscreen text error.txt\nkey Enter\n"
      "screen text list.txt\nkey Enter\nkey Esc\nscreen text menu.txt\n",
      dir_);
  EXPECT_TRUE(Shows(ReadTextDump(dir_, "error.txt"), "  Loading error"));
  EXPECT_FALSE(r.Tones.empty()) << "the error sound";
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
  EXPECT_EQ(r.Status, 0);
}

}  // namespace
}  // namespace lobemap::testing
