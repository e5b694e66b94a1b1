#pragma once
// The figures of a sweep against frequency in three panels over one
// frequency axis: SWR on a logarithmic axis, the feed impedance's R and X in
// ohms, and gain, F/B and (where it differs from F/B) F/R in dB, in the
// plots' text, grid and curve colours. A curve is broken where its figure is
// empty. A cursor can mark one frequency and read its figures out.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "core/date_time.h"
#include "necout/figures.h"
#include "platform/pc/canvas.h"

namespace lobemap {

struct SweepChartContext {
  std::string FileName;
  DateTime Now;
  // The frequency the cursor marks (an index into the sweep), if any.
  std::optional<std::size_t> Cursor;
};

// Draws the chart of two or more frequencies onto a cleared canvas (any
// graphics mode); the frequencies need not be in order.
void DrawSweepChartOnto(Canvas& canvas, const std::vector<Figures>& sweep,
                        const SweepChartContext& context);

// The frequency whose column is nearest to the pixel (x, y) on the chart in
// graphics mode `mode` (an index into the sweep); none when the pixel lies
// outside the panels or no frequency has a place.
std::optional<std::size_t> SweepChartPointAt(int mode, const std::vector<Figures>& sweep, int x,
                                             int y);

// Whether any frequency has an F/R that differs from its F/B (or only one of
// them): the chart draws F/R then.
bool FrontToRearDiffers(const std::vector<Figures>& sweep);

}  // namespace lobemap
