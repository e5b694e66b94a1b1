// Feeds arbitrary patterns to the figures and everything that shows them:
// the directions and gains come straight from the bytes (NaN, infinities and
// huge values included). Beamwidths must stay within a circle, and nothing
// may crash.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "necout/figures.h"
#include "necout/figures_text.h"
#include "platform/pc/canvas.h"
#include "plot/figures_box.h"
#include "plot/smith_chart.h"
#include "plot/sweep_chart.h"

namespace {

double NextDouble(const std::uint8_t*& data, std::size_t& size) {
  // Mostly small whole angles and gains, now and then a raw double.
  if (size == 0) return 0;
  const std::uint8_t tag = *data++;
  --size;
  if (tag < 240 || size < sizeof(double)) return static_cast<double>(tag) - 120;
  double value = 0;
  std::memcpy(&value, data, sizeof value);
  data += sizeof value;
  size -= sizeof value;
  return value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  lobemap::Solution block;
  block.FrequencyMhz = NextDouble(data, size);
  block.HasImpedance = size > 0 && (data[0] & 1);
  block.ResistanceOhms = NextDouble(data, size);
  block.ReactanceOhms = NextDouble(data, size);
  while (size > 0 && block.Points.size() < 4096) {
    lobemap::PatternPoint p;
    p.Theta = NextDouble(data, size);
    p.Phi = NextDouble(data, size);
    p.TotalGain = NextDouble(data, size) / 4;
    block.Points.push_back(p);
  }
  const lobemap::Figures f = lobemap::ComputeFigures(block, 50);
  for (const auto* bw : {&f.BeamwidthAzDeg, &f.BeamwidthElDeg}) {
    if (*bw && !(**bw >= 0 && **bw <= 360)) std::abort();
  }
  if (f.Swr && !(*f.Swr >= 1)) std::abort();

  lobemap::Figures other = f;
  other.FrequencyMhz = f.FrequencyMhz + 1;
  const std::vector<lobemap::Figures> sweep = {f, other};
  (void)lobemap::FiguresTableText(sweep);
  (void)lobemap::FiguresCsvText(sweep);
  (void)lobemap::TouchstoneText(sweep, 50, "F.OUT");
  lobemap::Canvas canvas(12);
  lobemap::FiguresBox box(f, lobemap::PlotType::kPolar);
  box.Show(canvas);
  box.Hide(canvas);
  lobemap::DrawSweepChartOnto(canvas, sweep, {"F.OUT", {}, 0});
  canvas.Clear();
  lobemap::DrawSmithChartOnto(canvas, sweep, {"F.OUT", {}, 50, 1});
  return 0;
}
