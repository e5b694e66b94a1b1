#include "necout/plot_data_file.h"

#include <cmath>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "core/number_text.h"
#include "core/run_time_error.h"
#include "core/text_items.h"

namespace lobemap {

namespace {

constexpr int kLastRow = 180;

// Data rows of the two sizes of file, each with room for one empty line at
// its end: a half circle (0..180 degrees) and a full circle (0..360).
constexpr int kHalfCircleRows = 181;
constexpr int kFullCircleRows = 361;

Result<void> Read(ByteSource& source, int slot, PatternSet& set) {
  set.SlotMax(slot) = -99;
  TextEndSource text(source);
  ItemReader reader(text);
  std::string item;
  if (!reader.ReadItemInto(item)) return Fail("no frequency");
  set.FrequencyText = item;
  set.SlotFrequencyText(slot) = item;
  if (!reader.ReadItemInto(item)) return Fail("no plane");
  // Any number is kept as read: only 1 is the E-plane.
  set.Plane = static_cast<Plane>(RoundToInt16(NumericValue(item)));
  std::vector<double> gains;
  for (;;) {
    if (!reader.ReadItemInto(item)) return Fail("a data row cannot be read");
    // The gain follows the row label and two blanks; the label is not used.
    const std::size_t blanks = item.find("  ");
    const std::string_view gain_text = blanks == std::string::npos
                                           ? std::string_view(item)
                                           : std::string_view(item).substr(blanks + 1);
    gains.push_back(NumericValue(gain_text));
    if (gains.size() > kFullCircleRows + 1) return Fail("more than 362 data rows");
    if (reader.AtEnd()) break;
  }
  // A file cut short would plot its missing directions as whatever was there before.
  const int rows = static_cast<int>(gains.size());
  const bool half = rows == kHalfCircleRows || rows == kHalfCircleRows + 1;
  const bool full = rows == kFullCircleRows || rows == kFullCircleRows + 1;
  if (!half && !full) {
    return Fail(std::to_string(rows) + " data rows, not 181 (or 361) and an empty last line");
  }
  set.SetSlotRows(slot, full ? kFullCircleRows : kHalfCircleRows, rows);
  for (int j = 0; j < rows; ++j) {
    const double gain = gains[static_cast<std::size_t>(j)];
    set.Gain(slot, j) = gain;
    set.RowAngleDeg(j) = j;
    if (gain > set.SlotMax(slot)) {
      set.SlotMax(slot) = gain;
      set.MaxAngle = static_cast<std::int16_t>(j);
    }
  }
  return {};
}

// A number in its fixed field. One too wide for it would be written whole
// behind a "%", which no reader takes as the number: such a file is refused
// rather than written with a gain clamped to a value NEC never gave.
std::string Field(double value, std::string_view picture) {
  std::string text = NumberPicture(value, picture);
  if (text.size() != picture.size()) throw RunTimeError(error::kOverflow);
  return text;
}

}  // namespace

namespace {

constexpr double kSame = 1e-6;

double AngleOf(const PatternSet& set, int row) { return PlacedDegrees(set.RowAngleDeg(row)); }
double TotalGainOf(const PatternSet& set, int row) { return set.Row(row).TotalGainDb; }

// (a - b) taken into [0, 360).
double Around(double a, double b) {
  double d = std::fmod(a - b, 360.0);
  if (d < 0) d += 360;
  return d;
}

// Whether the cut of slot 1 lies within 0..180 degrees, the half circle a
// file of 181 rows holds.
bool FitsHalfCircle(const PatternSet& set) {
  for (int k = 0; k < set.SlotRows(1); ++k) {
    if (AngleOf(set, k) < -kSame || AngleOf(set, k) > 180 + kSame) return false;
  }
  return true;
}

// The total gain at `degrees` on the curve of slot 1: a row's own value where
// one lies there, else linear in dB between the two rows around it; empty
// where the curve does not reach. On a full circle angles count modulo 360.
std::optional<double> GainAtAngle(const PatternSet& set, int degrees, bool circle) {
  if (set.DegreeRows) {
    const int row = set.Plane == Plane::kH ? kLastRow - degrees : degrees;
    return TotalGainOf(set, row);
  }
  const auto offset = [&](double angle) {
    return circle ? Around(degrees, angle) : degrees - angle;
  };
  const int rows = set.SlotRows(1);
  for (int k = 0; k < rows; ++k) {
    const double d = offset(AngleOf(set, k));
    if (std::fabs(d) < kSame || (circle && d > 360 - kSame)) return TotalGainOf(set, k);
  }
  for (int k = 0; k + 1 < rows; ++k) {
    double a = AngleOf(set, k), b = AngleOf(set, k + 1);
    int from = k, to = k + 1;
    if (b < a) {
      std::swap(a, b);
      std::swap(from, to);
    }
    // Rows half a circle apart or more are not neighbours.
    if (b - a >= 180 || b - a < kSame) continue;
    const double d = offset(a);
    if (d > 0 && d < b - a) {
      return TotalGainOf(set, from) + (TotalGainOf(set, to) - TotalGainOf(set, from)) * d / (b - a);
    }
  }
  return std::nullopt;
}

}  // namespace

std::string PlotDataProblem(const PatternSet& set) {
  if (FitsHalfCircle(set)) {
    for (int j = 0; j <= kLastRow; ++j) {
      if (!GainAtAngle(set, j, false)) return "the cut does not span 0 to 180 degrees";
    }
    return {};
  }
  for (int j = 0; j < kFullCircleRows; ++j) {
    if (!GainAtAngle(set, j, true)) {
      return "the cut covers neither 0 to 180 degrees nor the full circle";
    }
  }
  return {};
}

std::string WritePlotDataFile(const PatternSet& set) {
  // A cut beyond 0..180 degrees is written whole, as a full circle: its
  // maximum may lie anywhere on it.
  const bool half = FitsHalfCircle(set);
  const int last = half ? kLastRow : kFullCircleRows - 1;
  std::string out;
  out.reserve(static_cast<std::size_t>(last + 3) * 14);
  out += Field(NumericValue(set.FrequencyText), "####.###");
  out += "\r\n";
  out += NumberText(static_cast<std::int16_t>(set.Plane), NumberForm::kInteger);
  out += "\r\n";
  // Data line j is the angle j degrees (H-plane tables run from 180 down).
  for (int j = 0; j <= last; ++j) {
    const auto gain = GainAtAngle(set, j, !half);
    if (!gain) throw RunTimeError(error::kIllegalFunctionCall);
    // The label is the row of a 181-row table, as the program always wrote
    // it; on a full circle the angle.
    out += NumberText(half && set.Plane == Plane::kH ? kLastRow - j : j, NumberForm::kInteger);
    out += "  ";
    out += Field(*gain, "####.##");
    out += "\r\n";
  }
  return out;
}

Result<void> ReadPlotDataFile(ByteSource& source, int slot, PatternSet& set) {
  try {
    return Read(source, slot, set);
  } catch (const RunTimeError& e) {
    return Fail(e.what());
  }
}

void FinishOverlays(int last_slot, PatternSet& set) {
  set.CurveCount = static_cast<std::int16_t>(last_slot);
  for (int k = 1; k <= last_slot; ++k) {
    if (set.SlotMax(k) > set.MaxGain) set.MaxGain = set.SlotMax(k);
  }
}

}  // namespace lobemap
