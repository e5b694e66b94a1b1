#pragma once
// The Smith chart of a sweep: the feed impedance of every frequency,
// normalised to Z0, as a reflection coefficient in the unit circle, with the
// resistance circles and reactance arcs of 0.2, 0.5, 1, 2 and 5, the 2:1 SWR
// circle, a mark on each frequency, the first and last frequency and the
// lowest SWR labelled beside their points.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "core/date_time.h"
#include "necout/figures.h"
#include "platform/pc/canvas.h"

namespace lobemap {

struct SmithChartContext {
  std::string FileName;
  DateTime Now;
  double Z0Ohms = kDefaultZ0Ohms;
  // The frequency the cursor marks (an index into the sweep), if any.
  std::optional<std::size_t> Cursor;
};

struct Pixel {
  int X = 0, Y = 0;
  bool operator==(const Pixel&) const = default;
};

// Where an impedance lands on the chart in graphics mode `mode`; an open
// circuit (an infinite resistance) at the right end of the real axis. None
// for a resistance below 0, which lies outside the chart.
std::optional<Pixel> SmithPixel(int mode, double resistance, double reactance, double z0_ohms);

// Draws the chart of the frequencies that have an impedance onto a cleared
// canvas (any graphics mode).
void DrawSmithChartOnto(Canvas& canvas, const std::vector<Figures>& sweep,
                        const SmithChartContext& context);

// The frequency whose point is nearest to the pixel (x, y) (an index into
// the sweep); none when the pixel lies outside the chart's circle or no
// frequency has an impedance on the chart.
std::optional<std::size_t> SmithChartPointAt(int mode, const std::vector<Figures>& sweep,
                                             double z0_ohms, int x, int y);

}  // namespace lobemap
