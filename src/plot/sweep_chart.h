#pragma once
// The figures of a sweep against frequency: SWR in an upper panel; gain, F/B
// and (where it differs from F/B) F/R in dB in a lower one, with the
// frequency across, in the plots' text, grid and curve colours. A curve is
// broken where its figure is empty.
#include <string>
#include <vector>

#include "core/date_time.h"
#include "necout/figures.h"
#include "platform/canvas.h"
#include "platform/pc.h"

namespace lobemap {

struct SweepChartContext {
  std::string FileName;
  DateTime Now;
};

// Draws the chart of two or more frequencies onto a cleared canvas (any
// graphics mode); the frequencies need not be in order.
void DrawSweepChartOnto(Canvas& canvas, const std::vector<Figures>& sweep,
                        const SweepChartContext& context);

// Whether any frequency has an F/R that differs from its F/B (or only one of
// them): the chart draws F/R then.
bool FrontToRearDiffers(const std::vector<Figures>& sweep);

}  // namespace lobemap
