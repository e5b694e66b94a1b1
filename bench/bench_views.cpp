// Turning a view by holding an arrow key must stay fluid: a structure of
// 10,000 segments and a 3-D pattern of a 2-degree full sphere (16,471
// directions) each draw in under 50 ms.
#include <benchmark/benchmark.h>

#include <cmath>

#include "necout/nec_output.h"
#include "platform/pc/canvas.h"
#include "plot/pattern_3d_view.h"
#include "plot/structure_view.h"

namespace {

using namespace lobemap;

// A wire grid of 100 wires of 100 segments each over ground, with currents.
Solution GridSolution(Structure& structure) {
  // Fills the caller's structure with 100 wires of 100 segments, numbered 1 to 10,000, and returns
  // a solution with one current for each segment.
  Solution solution;
  solution.FrequencyMhz = 14.2;
  solution.Environment.Ground = GroundKind::kFinite;
  int number = 0;
  for (int wire = 0; wire < 100; ++wire) {
    for (int k = 0; k < 100; ++k) {
      ++number;
      Segment s = SegmentFromCentre(number, wire + 1, {0.1 * k, 0.3 * wire, 10 + 0.01 * k}, 0.1, 5,
                                    0, 0.001);
      // Only the first segment of each wire, k == 0, starts a wire.
      s.StartsWire = k == 0;
      structure.Segments.push_back(s);
      // The current's magnitude runs between 0 and 0.002 along each wire, following sin(0.1 k).
      solution.Currents.push_back({number, 0.001 * (1 + std::sin(0.1 * k)), 0});
    }
  }
  solution.FeedSegments = {50};
  return solution;
}

void DrawStructureOf10000Segments(benchmark::State& state) {
  Structure structure;
  const Solution solution = GridSolution(structure);
  Canvas canvas(12);
  // The azimuth grows by 15 degrees each iteration, so successive draws use different views, as
  // holding an arrow key would; 24 iterations make a full turn.
  double az = 0;
  for (auto _ : state) {
    canvas.Clear();
    DrawStructureOnto(canvas, {&structure, &solution, "GRID.OUT", true}, {az, 25, 1});
    az += 15;
  }
}

void DrawPatternOfA2DegreeSphere(benchmark::State& state) {
  Solution solution;
  solution.FrequencyMhz = 14.2;
  // phi gives 181 values and theta 91, so 181 × 91 = 16,471 directions.
  for (int phi = 0; phi <= 360; phi += 2) {
    for (int theta = 0; theta <= 180; theta += 2) {
      const double t = theta * 3.14159265 / 180, p = phi * 3.14159265 / 180;
      // The 1e-4 keeps log10 finite where sin(t) is 0: at theta 0 the gain is 10 × log10(0.0001) +
      // 7 = -33 dB, while at theta 90, phi 0 it is about 7 dB.
      const double g = std::pow(std::sin(t) * std::cos(p / 2), 2) + 1e-4;
      solution.Points.push_back({double(theta), double(phi), 0, 0, 10 * std::log10(g) + 7});
    }
  }
  // A single table spans every point.
  solution.Tables = {{0, solution.Points.size()}};
  Structure structure;
  (void)GridSolution(structure);
  Canvas canvas(12);
  double az = 0;
  for (auto _ : state) {
    canvas.Clear();
    DrawPattern3dOnto(canvas, {&solution, &structure, "SPHERE.OUT"}, {az, 25, 1});
    az += 15;
  }
  state.counters["directions"] = static_cast<double>(solution.Points.size());
}

BENCHMARK(DrawStructureOf10000Segments)->Unit(benchmark::kMillisecond);
BENCHMARK(DrawPatternOfA2DegreeSphere)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
