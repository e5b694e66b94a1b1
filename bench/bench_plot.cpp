// Drawing a whole plot onto the canvas must stay well under 2 ms.
#include <benchmark/benchmark.h>

#include <cmath>

#include "necout/pattern_set.h"
#include "platform/pc/canvas.h"
#include "plot/plot_setup.h"
#include "plot/polar_plot.h"
#include "plot/rectangular_plot.h"

namespace {

using namespace lobemap;

// A three-element Yagi's azimuth cut: 181 rows of 2 degrees with a deep rear null.
PatternSet YagiPattern(int curves) {
  PatternSet set;
  set.Plane = Plane::kE;
  // The curve count comes from the benchmark's second argument, here 1 or 5.
  set.CurveCount = static_cast<std::int16_t>(curves);
  set.MaxGain = 7.86;
  set.MaxAngle = 0;
  set.FrequencyText = "14.150";
  set.ImpedanceText = " 23.12-j3.45";
  // Rows 0 to 180 are 181 rows, and 2 degrees a row covers 0 to 360 degrees.
  for (int row = 0; row <= 180; ++row) {
    set.RowAngleDeg(row) = 2.0 * row;
    const double a = 2.0 * row / kDegreesPerRadian;
    for (int slot = 1; slot <= curves; ++slot) {
      // At row 0 the cosine is 1, so g is about 1 and the gain is the 7.86 peak; at row 90 (180
      // degrees) g is 0.55 - 0.45 + 0.0001 ≈ 0.1, about 20 dB lower, which gives the rear null;
      // each further slot sits 2 dB below the one before.
      const double g = std::abs(0.55 + 0.45 * std::cos(a)) + 1e-4;
      set.Gain(slot, row) = 7.86 + 20 * std::log10(g) - 2.0 * (slot - 1);
    }
    // row % 5 + 1 cycles through slots 1 to 5, so all five slots get a file name whatever the
    // curve count.
    set.SlotFileName(row % 5 + 1) = "YAGI.PLD";
  }
  return set;
}

// With more than one curve the plot is drawn as overlaid plot data with no current file name; with
// one, as a NEC output file. The fixed Now keeps any drawn time the same in every run.
PlotContext Context(int mode, bool overlay) {
  PlotContext context;
  context.FileKind = overlay ? FileKind::kPlotData : FileKind::kNecOutput;
  context.CurrentFileName = overlay ? "" : "YAGI.OUT";
  context.GraphicsMode = mode;
  context.Now = DateTime{2024, 3, 7, 9, 5, 0};
  return context;
}

void BmPolarPlot(benchmark::State& state) {
  const int mode = static_cast<int>(state.range(0));
  const int curves = static_cast<int>(state.range(1));
  PatternSet set = YagiPattern(curves);
  const PlotContext context = Context(mode, curves > 1);
  Canvas canvas(mode);
  // Run once before timing, on the set the loop then draws, so only the drawing is measured.
  AdjustOverlayGround(set, context);
  for (auto _ : state) {
    // Cleared each time so every iteration draws onto the same blank canvas.
    canvas.Clear();
    DrawPolarPlotOnto(canvas, set, context);
    benchmark::DoNotOptimize(canvas.Pixels().data());
  }
}
// Each pair is a graphics mode and a curve count.
BENCHMARK(BmPolarPlot)
    ->Args({12, 1})
    ->Args({12, 5})
    ->Args({9, 1})
    ->Args({2, 5})
    ->Unit(benchmark::kMicrosecond);

void BmRectangularPlot(benchmark::State& state) {
  const int mode = static_cast<int>(state.range(0));
  const int curves = static_cast<int>(state.range(1));
  const PatternSet set = YagiPattern(curves);
  const PlotContext context = Context(mode, curves > 1);
  Canvas canvas(mode);
  for (auto _ : state) {
    canvas.Clear();
    DrawRectangularPlotOnto(canvas, set, context, 1);
    benchmark::DoNotOptimize(canvas.Pixels().data());
  }
}
BENCHMARK(BmRectangularPlot)
    ->Args({12, 1})
    ->Args({12, 5})
    ->Args({9, 1})
    ->Args({2, 5})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
