/*
 * Orders a sweep's points by frequency and formats them as text. Fixed prints an optional figure
 * to given decimals, or "-" when the figure is empty or not finite; MhzText and the cursor
 * read-out both go through it.
 */
#include "plot/sweep_points.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

namespace lobemap {

namespace {
std::string Fixed(const std::optional<double>& value, int decimals) {
  if (!value || !std::isfinite(*value)) return "-";
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, *value + 0.0);
  return buffer;
}
}  // namespace

// Non-finite frequencies are dropped, and the stable sort keeps equal frequencies in file order.
std::vector<std::size_t> FrequencyOrder(const std::vector<Figures>& sweep) {
  std::vector<std::size_t> order;
  for (std::size_t i = 0; i < sweep.size(); ++i) {
    if (std::isfinite(sweep[i].FrequencyMhz)) order.push_back(i);
  }
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return sweep[a].FrequencyMhz < sweep[b].FrequencyMhz;
  });
  return order;
}

// Through Fixed, a non-finite frequency reads "-".
std::string MhzText(double mhz, int decimals) { return Fixed(mhz, decimals); }

// An SWR of 150 prints as "150" and one of 2.94 as "2.94".
std::string CursorReadout(const Figures& f) {
  // An SWR in the hundreds needs no decimals.
  const int swr_decimals = f.Swr && *f.Swr >= 100 ? 0 : 2;
  return MhzText(f.FrequencyMhz) + " MHZ  R " + Fixed(f.ResistanceOhms, 1) + "  X " +
         Fixed(f.ReactanceOhms, 1) + "  SWR " + Fixed(f.Swr, swr_decimals) + "  GAIN " +
         Fixed(f.GainDbi, 2) + "  F/B " + Fixed(f.FrontToBackDb, 2);
}

}  // namespace lobemap
