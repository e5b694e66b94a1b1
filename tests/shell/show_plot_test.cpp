/*
 * Tests ShowPlot, which draws a pattern set as a polar or rectangular plot, takes keys and clicks
 * while it is shown, and returns to text mode 0 when it ends. The fixture's pattern holds -10 for
 * rows below 90 and -20 for the rest, on a test PC whose directory collects the numbered
 * LOBE####.PNG hard copies. ShowPlot returns a PlotEnd that tells which way the user left and
 * whether the figures box was up. A caller passes that back when showing a neighbouring plot.
 */
#include "shell/show_plot.h"

#include <gtest/gtest.h>

#include <string>

#include "core/run_time_error.h"
#include "plot/figures_box.h"
#include "plot/plot_fixtures.h"
#include "support/e2e_session.h"
#include "support/test_pc.h"

namespace lobemap {
namespace {

class ShowPlotTest : public ::testing::Test {
 protected:
  // The plot type is taken as a bare int so a test can also pass a value outside the enum, such as
  // 9. Mode 12 is the default, and mode 0 stands for no graphics adapter.
  PlotContext Context(int plot_type, int mode = 12) {
    PlotContext context = testing::OutContext(mode);
    context.PlotType = static_cast<PlotType>(plot_type);
    return context;
  }

  testing::TempDirectory dir_;
  testing::TestPc test_pc_{{.Directory = dir_.Path()}};
  Pc* pc_ = &test_pc_.Machine;
  PatternSet set_ = testing::MakePattern([](int row) { return row < 90 ? -10.0 : -20.0; });
};

TEST_F(ShowPlotTest, PolarPlotPrintsOnPAndEndsOnEsc) {
  // Lowercase and uppercase P each save one hard copy, and x and F2 save none, so exactly two
  // files appear. The q after Esc stays queued.
  test_pc_.Play("key x p F2 P Esc\nkey q");
  ShowPlot(*pc_, set_, Context(1));
  EXPECT_EQ(pc_->ScreenMode(), 0);
  EXPECT_TRUE(dir_.Exists("LOBE0001.PNG"));
  EXPECT_TRUE(dir_.Exists("LOBE0002.PNG"));
  EXPECT_FALSE(dir_.Exists("LOBE0003.PNG"));
  EXPECT_TRUE(test_pc_.Pending());  // the key after Esc is left for the shell
  EXPECT_TRUE(testing::ShowsText(pc_->Graphics(), "FILE: TEST.OUT", 0, 0));
}

TEST_F(ShowPlotTest, RectangularPlotTakesSAndZAndEndsOnAClick) {
  test_pc_.Play("key s Z\nclick 10 10");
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
  const BoxArea area = FiguresBoxArea(12, PlotType::kPolar, FiguresBoxLines(*with.PlotFigures));
  // Shown for the hard copy, then hidden, then shown again.
  test_pc_.Play("key f p F p f Esc");
  ShowPlot(*pc_, set_, with);
  EXPECT_TRUE(testing::ShowsText(pc_->Graphics(), "GAIN 7.75 DBI", area.Col + 3, area.Row + 3));
  ASSERT_TRUE(dir_.Exists("LOBE0002.PNG"));
  // The hard copies differ because the box was hidden for the second one.
  EXPECT_NE(dir_.Read("LOBE0001.PNG"), dir_.Read("LOBE0002.PNG"));

  // Overlays and plots without figures ignore F.
  test_pc_.Play("key f Esc");
  ShowPlot(*pc_, set_, Context(1));
  EXPECT_FALSE(testing::ShowsText(pc_->Graphics(), "GAIN 7.75 DBI", area.Col + 3, area.Row + 3));
}

TEST_F(ShowPlotTest, PgUpAndPgDnLeaveOnlyTowardsANeighbourAndKeepTheFiguresBox) {
  PlotContext with = Context(2);
  with.PlotFigures = Figures{};
  with.PlotFigures->GainDbi = 7.75;
  const BoxArea area =
      FiguresBoxArea(12, PlotType::kRectangular, FiguresBoxLines(*with.PlotFigures));
  // The first of several: PgUp does nothing, PgDn leaves for the next.
  test_pc_.Play("key PgUp f PgDn\nkey q");
  // The neighbour flags decide which of PgUp and PgDn may leave. The BoxShown in the result lets
  // the next plot start with the box already up.
  PlotEnd end = ShowPlot(*pc_, set_, with, {}, {.Previous = false, .Next = true});
  EXPECT_EQ(end.Exit, PlotExit::kNext);
  EXPECT_TRUE(end.BoxShown);
  EXPECT_TRUE(test_pc_.Pending());

  // The next plot shows the box at once; PgDn on the last does nothing.
  test_pc_.Play("key PgDn PgUp");
  end = ShowPlot(*pc_, set_, with, {}, {.Previous = true, .Next = false, .BoxShown = true});
  EXPECT_EQ(end.Exit, PlotExit::kPrevious);
  EXPECT_TRUE(testing::ShowsText(pc_->Graphics(), "GAIN 7.75 DBI", area.Col + 3, area.Row + 3));

  // A plot of one frequency alone ignores both keys.
  test_pc_.Play("key PgUp PgDn Esc");
  EXPECT_EQ(ShowPlot(*pc_, set_, Context(1)).Exit, PlotExit::kLeave);
}

TEST_F(ShowPlotTest, NoGraphicsAdapterFailsWithTheTextScreenBlanked) {
  // A character is put on the text screen first, so the test can see that the failed call blanked
  // it, colours included.
  pc_->Text().Put(5, 5, 'A', 15, 1);
  try {
    ShowPlot(*pc_, set_, Context(1, 0));
    ADD_FAILURE() << "no error";
  } catch (const RunTimeError& e) {
    EXPECT_EQ(e.Code(), error::kIllegalFunctionCall);
  }
  EXPECT_EQ(pc_->ScreenMode(), 0);
  const Cell cell = pc_->Text().At(5, 5);
  EXPECT_EQ(cell.Ch, ' ');
  EXPECT_EQ(cell.Fore, 0);
  EXPECT_EQ(cell.Back, 0);
}

TEST_F(ShowPlotTest, UnknownPlotTypeDrawsNothing) {
  test_pc_.Play("key Esc");
  // An unknown type returns without drawing or reading a key. Esc stays queued, and the top-left
  // text cell has background 0.
  ShowPlot(*pc_, set_, Context(9));
  EXPECT_EQ(pc_->ScreenMode(), 0);
  EXPECT_TRUE(test_pc_.Pending());
  EXPECT_EQ(pc_->Text().At(1, 1).Back, 0);
}

}  // namespace
}  // namespace lobemap
