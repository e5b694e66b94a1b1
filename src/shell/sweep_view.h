#pragma once
// The sweep chart and the Smith chart as the user works with them: a cursor
// moved by Left and Right or a click reads one frequency out, Enter asks for
// that frequency's pattern, S switches between the two charts, Z asks for Z0
// and P makes a hard copy.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "necout/figures.h"

namespace lobemap {
struct Program;

enum class SweepViewKind { kChart, kSmith };

// Which chart is shown and where its cursor stands (an index into the
// sweep); kept by the caller so that a chart left for a plot comes back as
// it was.
struct SweepView {
  SweepViewKind Kind = SweepViewKind::kChart;
  std::optional<std::size_t> Cursor;
};

// The SWR of every frequency against `z0_ohms`, which becomes their Z0.
void ReferTo(Figures& figures, double z0_ohms);
void ReferTo(std::vector<Figures>& sweep, double z0_ohms);

// Shows the chart of `view` (the sweep chart only where the sweep has two
// frequencies or more) until Esc or a click outside the chart, which give
// nothing, or Enter on the cursor, which gives the cursor's frequency. A Z0
// given with Z becomes the program's (the sweep is referred to it). Returns
// in text mode; mode 0 fails with run-time error 5.
std::optional<std::size_t> ShowSweepView(Program& p, std::vector<Figures>& sweep,
                                         const std::string& file_name, SweepView& view);

// Whether the sweep has two different frequencies to draw a chart across.
bool HasFrequencySpan(const std::vector<Figures>& sweep);

}  // namespace lobemap
