#include "shell/show_plot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <string>

#include "core/run_time_error.h"
#include "plot/figures_box.h"
#include "plot/plot_fixtures.h"
#include "support/fake_front_end.h"

namespace lobemap {
namespace {

namespace fs = std::filesystem;

class ShowPlotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("lobemap_show_plot_" + std::to_string(std::random_device{}()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    pc_ = std::make_unique<Pc>(front_, Files(dir_.string()));
  }
  void TearDown() override { fs::remove_all(dir_); }

  PlotContext Context(int plot_type, int mode = 12) {
    PlotContext context = testing::OutContext(mode);
    context.PlotType = plot_type;
    return context;
  }

  fs::path dir_;
  testing::FakeFrontEnd front_;
  std::unique_ptr<Pc> pc_;
  PatternSet set_ = testing::MakePattern([](int row) { return row < 90 ? -10.0 : -20.0; });
};

TEST_F(ShowPlotTest, PolarPlotPrintsOnPAndEndsOnEsc) {
  front_.QueueText("x");
  front_.QueueText("p");
  front_.QueueKey(ExtendedKey(scan::kF2));
  front_.QueueText("P");
  front_.QueueKey(CharKey(kEsc));
  front_.QueueText("q");
  ShowPlot(*pc_, set_, Context(1));
  EXPECT_EQ(pc_->ScreenMode(), 0);
  EXPECT_TRUE(fs::exists(dir_ / "LOBE0001.PNG"));
  EXPECT_TRUE(fs::exists(dir_ / "LOBE0002.PNG"));
  EXPECT_FALSE(fs::exists(dir_ / "LOBE0003.PNG"));
  EXPECT_TRUE(front_.Pending());  // the key after Esc is left for the shell
  EXPECT_TRUE(testing::ShowsText(pc_->Graphics(), "FILE: TEST.OUT", 0, 0));
}

TEST_F(ShowPlotTest, RectangularPlotTakesSAndZAndEndsOnAClick) {
  front_.QueueText("s");
  front_.QueueText("Z");
  front_.QueueClick(10, 10);
  ShowPlot(*pc_, set_, Context(2, 9));
  EXPECT_EQ(pc_->ScreenMode(), 0);
  const Canvas& canvas = pc_->Graphics();
  EXPECT_EQ(canvas.Mode(), 9);
  EXPECT_TRUE(testing::ShowsText(canvas, "10", 102, 332, 11));  // the narrow range
  EXPECT_TRUE(testing::ShowsText(canvas, "-13", 24, 79));       // the reference line's label
  EXPECT_EQ(canvas.GetPixel(51, 82), 11);
}

TEST_F(ShowPlotTest, FShowsAndHidesTheFiguresBoxWhereThereAreFigures) {
  PlotContext with = Context(1);
  with.PlotFigures = Figures{};
  with.PlotFigures->GainDbi = 7.75;
  const BoxArea area = FiguresBoxArea(12, 1, FiguresBoxLines(*with.PlotFigures));
  // Shown for the hard copy, then hidden, then shown again.
  front_.QueueText("f");
  front_.QueueText("p");
  front_.QueueText("F");
  front_.QueueText("p");
  front_.QueueText("f");
  front_.QueueKey(CharKey(kEsc));
  ShowPlot(*pc_, set_, with);
  EXPECT_TRUE(testing::ShowsText(pc_->Graphics(), "GAIN 7.75 DBI", area.Col + 3, area.Row + 3));
  const auto bytes = [](const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  ASSERT_TRUE(fs::exists(dir_ / "LOBE0002.PNG"));
  EXPECT_NE(bytes(dir_ / "LOBE0001.PNG"), bytes(dir_ / "LOBE0002.PNG"));

  // Overlays and plots without figures ignore F.
  front_.QueueText("f");
  front_.QueueKey(CharKey(kEsc));
  ShowPlot(*pc_, set_, Context(1));
  EXPECT_FALSE(testing::ShowsText(pc_->Graphics(), "GAIN 7.75 DBI", area.Col + 3, area.Row + 3));
}

TEST_F(ShowPlotTest, SweepChartPrintsOnPAndEndsOnEsc) {
  std::vector<Figures> sweep(2);
  sweep[0].FrequencyMhz = 14;
  sweep[1].FrequencyMhz = 14.5;
  sweep[0].Swr = sweep[1].Swr = 1.5;
  front_.QueueText("p");
  front_.QueueText("s");
  front_.QueueKey(CharKey(kEsc));
  front_.QueueText("q");
  ShowSweepChart(*pc_, sweep, "SWEEP.OUT", 9);
  EXPECT_EQ(pc_->ScreenMode(), 0);
  EXPECT_EQ(pc_->Graphics().Mode(), 9);
  EXPECT_TRUE(testing::ShowsText(pc_->Graphics(), "SWEEP CHART", 48, 0));
  EXPECT_TRUE(fs::exists(dir_ / "LOBE0001.PNG"));
  EXPECT_FALSE(fs::exists(dir_ / "LOBE0002.PNG"));
  EXPECT_TRUE(front_.Pending());

  try {
    ShowSweepChart(*pc_, sweep, "SWEEP.OUT", 0);
    ADD_FAILURE() << "no error";
  } catch (const RunTimeError& e) {
    EXPECT_EQ(e.Code(), error::kIllegalFunctionCall);
  }
}

TEST_F(ShowPlotTest, NoGraphicsAdapterFailsWithTheTextScreenBlanked) {
  pc_->Text().Put(5, 5, 'A', 15, 1);
  try {
    ShowPlot(*pc_, set_, Context(1, 0));
    ADD_FAILURE() << "no error";
  } catch (const RunTimeError& e) {
    EXPECT_EQ(e.Code(), error::kIllegalFunctionCall);
  }
  EXPECT_EQ(pc_->ScreenMode(), 0);
  const Cell cell = pc_->Text().At(5, 5);
  EXPECT_EQ(cell.ch, ' ');
  EXPECT_EQ(cell.fore, 0);
  EXPECT_EQ(cell.back, 0);
}

TEST_F(ShowPlotTest, UnknownPlotTypeDrawsNothing) {
  front_.QueueKey(CharKey(kEsc));
  ShowPlot(*pc_, set_, Context(3));
  EXPECT_EQ(pc_->ScreenMode(), 0);
  EXPECT_TRUE(front_.Pending());
  EXPECT_EQ(pc_->Text().At(1, 1).back, 0);
}

}  // namespace
}  // namespace lobemap
