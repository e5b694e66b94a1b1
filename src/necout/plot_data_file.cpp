#include "necout/plot_data_file.h"

#include <cmath>
#include <optional>
#include <string_view>

#include "core/number_text.h"
#include "core/run_time_error.h"
#include "core/text_items.h"

namespace lobemap {

namespace {

constexpr double kDegreesPerRadian = 57.29577951;
constexpr int kLastRow = 180;

bool Read(ByteSource& source, int slot, PatternSet& set) {
  set.SlotMax(slot) = -99;
  TextEndSource text(source);
  ItemReader reader(text);
  std::string item;
  if (!reader.ReadItemInto(item)) return false;
  set.FrequencyText = item;
  if (!reader.ReadItemInto(item)) return false;
  // Any number is kept as read: only 1 is the E-plane.
  set.Plane = static_cast<Plane>(RoundToInt16(NumericValue(item)));
  for (int j = 0;; ++j) {
    if (!reader.ReadItemInto(item)) return false;
    // The gain follows the row label and two blanks; the label is not used.
    const std::size_t blanks = item.find("  ");
    const std::string_view gain_text = blanks == std::string::npos
                                           ? std::string_view(item)
                                           : std::string_view(item).substr(blanks + 1);
    const double gain = NumericValue(gain_text);
    set.Gain(slot, j) = gain;  // beyond row 181 this raises error 9: too many rows
    set.RowAngle(j) = j / kDegreesPerRadian;
    if (gain > set.SlotMax(slot)) {
      set.SlotMax(slot) = gain;
      set.MaxAngle = RoundToInt16(std::fabs(set.RowAngle(j) * kDegreesPerRadian));
    }
    // A file cut short would plot its missing directions as whatever was there before.
    if (reader.AtEnd()) return j >= kLastRow;
  }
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

// The total gain at `degrees` on the curve of slot 1: a row's own value where
// one lies there, else linear in dB between the two rows around it; empty
// where the curve does not reach.
std::optional<double> GainAtAngle(const PatternSet& set, int degrees) {
  if (set.DegreeRows) {
    const int row = set.Plane == Plane::kH ? kLastRow - degrees : degrees;
    return NumericValue(set.Row(row).TotalGainText);
  }
  const auto angle = [&](int k) { return set.RowAngle(k) * kDegreesPerRadian; };
  const auto gain = [&](int k) { return NumericValue(set.Row(k).TotalGainText); };
  constexpr double kSame = 1e-6;
  for (int k = 0; k < set.RowCount(); ++k) {
    if (std::fabs(angle(k) - degrees) < kSame) return gain(k);
  }
  for (int k = 0; k + 1 < set.RowCount(); ++k) {
    const double a = angle(k), b = angle(k + 1);
    if ((a < degrees && degrees < b) || (b < degrees && degrees < a)) {
      return gain(k) + (gain(k + 1) - gain(k)) * (degrees - a) / (b - a);
    }
  }
  return std::nullopt;
}

}  // namespace

std::string PlotDataProblem(const PatternSet& set) {
  for (int j = 0; j <= kLastRow; ++j) {
    if (!GainAtAngle(set, j)) return "the cut does not span 0 to 180 degrees";
  }
  return {};
}

std::string WritePlotDataFile(const PatternSet& set) {
  std::string out;
  out.reserve(183 * 14);
  out += Field(NumericValue(set.FrequencyText), "####.###");
  out += "\r\n";
  out += NumberText(static_cast<std::int16_t>(set.Plane), NumberForm::Integer);
  out += "\r\n";
  // Data line j is the angle j degrees (H-plane tables run from 180 down).
  for (int j = 0; j <= kLastRow; ++j) {
    const auto gain = GainAtAngle(set, j);
    if (!gain) throw RunTimeError(error::kIllegalFunctionCall);
    // The label is the row of a 181-row table, as the program always wrote it.
    out += NumberText(set.Plane == Plane::kH ? kLastRow - j : j, NumberForm::Integer);
    out += "  ";
    out += Field(*gain, "####.##");
    out += "\r\n";
  }
  return out;
}

bool ReadPlotDataFile(ByteSource& source, int slot, PatternSet& set) {
  try {
    return Read(source, slot, set);
  } catch (const RunTimeError&) {
    return false;
  }
}

void FinishOverlays(int last_slot, PatternSet& set) {
  set.CurveCount = static_cast<std::int16_t>(last_slot);
  for (int k = 1; k <= last_slot; ++k) {
    if (set.SlotMax(k) > set.MaxGain) set.MaxGain = set.SlotMax(k);
  }
}

}  // namespace lobemap
