/*
 * Holds the helpers the plots share: the metrics of each graphics mode, pixel rounding with an
 * overflow check, the depth and angle scale laws, the slot colours and symbols, and the label
 * texts built from pattern sets and the clock. Failures are thrown as RunTimeError with the
 * program's error codes.
 */
#include "plot/plot_setup.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/number_text.h"
#include "core/run_time_error.h"

namespace lobemap {

ModeMetrics MetricsForMode(int mode) {
  switch (mode) {
    case 12:
      return {12, 2.4f, 1.0, 60, 14, 14, true};
    case 11:
      return {11, 2.4f, 1.0, 60, 7, 1, false};
    case 9:
      return {9, 1.75f, 0.5, 43, 14, 14, true};
    case 10:
      return {10, 1.75f, 0.5, 43, 7, 1, false};
    case 2:
      return {2, 1.0f, 0.0, 25, 1, 1, false};
    default:
      throw RunTimeError(error::kIllegalFunctionCall);
  }
}

int RoundPixel(double value) {
  // Under the default rounding mode halves go to the even neighbour, so 2.5 becomes 2 and 3.5
  // becomes 4. A NaN fails the range test and throws an overflow.
  const double r = std::nearbyint(value);
  if (!(r >= -32768.0 && r <= 32767.0)) throw RunTimeError(error::kOverflow);
  return static_cast<int>(r);
}

double PolarRadius(double depth, double radius_scale) {
  // The ratio per 10 dB is the single-precision 1.8 the plots were tuned with.
  constexpr double kRatioPer10Db = 1.8f;
  // With depth 10 and scale 1 the radius is 200 / 1.8, about 111.1. At 50 dB or deeper it is 200 /
  // 18.9, about 10.6.
  return 200.0 * radius_scale / std::pow(kRatioPer10Db, std::min(depth, 50.0) / 10.0);
}

// A depth of 20 gives row 68. The cap of 188 is reached at 60 dB.
double RectangularRow(double depth) { return std::min(8.0 + 3.0 * depth, 188.0); }

double RectangularColumn(double degrees, int angle_scale) {
  // With angle_scale 1, 90 degrees lands on column 50 + 270 = 320.
  return 50.0 + 3.0 * angle_scale * degrees;
}

int SlotColor(int slot) {
  if (slot < 1 || slot > 5) throw RunTimeError(error::kSubscriptOutOfRange);
  // Slot 1 gives 14 and slot 5 gives 10.
  return 15 - slot;
}

std::string CurveSymbol(int slot) {
  static constexpr char kGlyphs[] = {'+', 'x', '*', 'o', '\x07'};
  const int color = SlotColor(slot);
  // The first byte, 128 plus the colour, is the colour prefix that DrawGraphText reads.
  return std::string{static_cast<char>(128 + color), kGlyphs[slot - 1]};
}

bool OverlayFrequenciesDiffer(const PatternSet& set) {
  // A single curve, or a count beyond the last slot, never counts as differing.
  if (set.CurveCount < 2 || set.CurveCount > PatternSet::kLastSlot) return false;
  for (int slot = 2; slot <= set.CurveCount; ++slot) {
    // The frequencies are compared as numbers, so "14.15" and "14.150" count as the same.
    if (NumericValue(set.SlotFrequencyText(slot)) != NumericValue(set.SlotFrequencyText(1)))
      return true;
  }
  return false;
}

std::string LegendName(const PatternSet& set, int slot) {
  if (!OverlayFrequenciesDiffer(set)) return set.SlotFileName(slot);
  return set.SlotFileName(slot) + "  " + FrequencyLabel(set.SlotFrequencyText(slot));
}

std::string FrequencyLabel(std::string_view frequency_text) {
  std::string text(frequency_text);
  const auto point = text.find('.');
  if (point == std::string::npos) {
    text += ".000";
  } else {
    // The text keeps at most three decimals and is cut off, not rounded: "21.21256" gives
    // "21.212".
    text = text.substr(0, point + 4);
  }
  return text + " MHZ";
}

std::string TimeLabel(const DateTime& now) {
  char buf[16];
  // Taking each field modulo 100 (the year modulo 10000) keeps it to its printed width, so the
  // text fits the buffer.
  std::snprintf(buf, sizeof buf, "%02d:%02d", now.Hour % 100, now.Minute % 100);
  return buf;
}

std::string DateLabel(const DateTime& now) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d-%02d-%04d", now.Month % 100, now.Day % 100,
                now.Year % 10000);
  return buf;
}

bool LeavesUpperHalf(const PatternSet& set) {
  constexpr double kSame = 1e-6;
  for (int slot = 1; slot <= set.CurveCount; ++slot) {
    for (int row = 0; row < set.SlotRows(slot); ++row) {
      const double degrees = PlacedDegrees(set.RowAngleDeg(row));
      // The tolerance lets an angle a hair past 0 or 180 still count as inside.
      if (degrees < -kSame || degrees > 180 + kSame) return true;
    }
  }
  return false;
}

std::string PolarizationLabel(const PatternSet& set) {
  if (set.Polarization == Polarization::kHorizontal) return "HORIZONTAL POLARIZATION";
  if (set.Polarization == Polarization::kVertical) return "VERTICAL POLARIZATION";
  // Any other polarization, the combined column, gets no label.
  return {};
}

}  // namespace lobemap
