#include "necout/nec_output_reader.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "core/number_text.h"
#include "core/run_time_error.h"
#include "core/text_items.h"

namespace lobemap {

namespace {

constexpr double kDegreesPerRadian = 57.29577951;
// NEC writes each table row as 120 characters and a line end.
constexpr std::size_t kRowStride = 122;
constexpr std::size_t kRowCount = 181;
constexpr std::size_t kBlockSize = 22020;
constexpr std::string_view kPatternHeader = "VOLTS/M    DEGREES      VOLTS/M    DEGREES";

// Characters `start` (from 1) on, at most `count`; empty beyond the end.
std::string_view Mid(std::string_view text, std::size_t start, std::size_t count) {
  if (start > text.size()) return {};
  return text.substr(start - 1, count);
}

std::string_view Left(std::string_view text, std::size_t count) { return text.substr(0, count); }

std::string_view Right(std::string_view text, std::size_t count) {
  return count >= text.size() ? text : text.substr(text.size() - count);
}

std::string_view SkipBlanks(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  return first == std::string_view::npos ? std::string_view() : text.substr(first);
}

std::string WithoutBlanks(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c != ' ') out += c;
  }
  return out;
}

// At most two decimals, cut rather than rounded.
std::string CutTwoDecimals(std::string text) {
  const std::size_t point = text.find('.');
  if (point != std::string::npos) text.resize(std::min(text.size(), point + 3));
  return text;
}

// The frequency with exactly three decimals, truncated: 14.2 -> 14.200.
std::string FrequencyDigits(double mhz) {
  std::string text = WithoutBlanks(NumberText(mhz, NumberForm::Double));
  std::size_t point = text.find('.');
  if (point == std::string::npos) {
    text += ".000";
    return text;
  }
  if (point == 0) {
    text.insert(text.begin(), '0');
    point = 1;
  }
  if (text.size() - point - 1 != 3) {
    text += "000";
    text.resize(point + 4);
  }
  return text;
}

bool Read(ByteSource& source, char polarization, PatternSet& set, std::string* environment) {
  ItemReader reader(source);
  std::string item;

  // Height: Z1 of the first wire in the structure table.
  if (!reader.SearchFor("SEG.     NO.") || !reader.ReadItemInto(item)) return false;
  set.AntennaHeight = NumericValue(SkipBlanks(Mid(item, 24, 11)));

  if (!reader.SearchFor("FREQUENCY=", &item)) return false;
  if (item.size() < 11) return false;
  const double mhz =
      NumericValue(std::string_view(item).substr(11, item.size() >= 15 ? item.size() - 15 : 0));
  set.Wavelength = Divide(static_cast<double>(299.7929f), mhz);
  set.FrequencyText = FrequencyDigits(mhz);

  // Ground: model line, dielectric line, conductivity line (empty in free space).
  if (!reader.SearchFor("ANTENNA ENVIRONMENT")) return false;
  std::string model, dielectric;
  if (!reader.ReadItemInto(item) || !reader.ReadItemInto(model) ||
      !reader.ReadItemInto(dielectric)) {
    return false;
  }
  if (environment) *environment = model;
  set.GroundDielectric = NumericValue(Right(dielectric, 6));
  if (!reader.ReadItemInto(item)) return false;
  if (item.empty()) {
    set.GroundDielectric = 0;
    set.GroundConductivity = 0;
  } else {
    if (item.size() < 13 + 10) return false;
    set.GroundConductivity = NumericValue(std::string_view(item).substr(13, item.size() - 23));
  }

  // Impedance from the first source line: real and imaginary part.
  if (!reader.SearchFor("ANTENNA INPUT PARAMETERS") || !reader.SearchFor("(WATTS)") ||
      !reader.ReadItemInto(item)) {
    return false;
  }
  const std::string_view z = Mid(item, 57, 24);
  const double r = NumericValue(Left(z, 12));
  const double x = NumericValue(Right(z, 13));
  set.ImpedanceText = CutTwoDecimals(NumberText(r, NumberForm::Double)) + (x < 0 ? "-j" : "+j") +
                      CutTwoDecimals(WithoutBlanks(NumberText(std::fabs(x), NumberForm::Double)));

  // The table is one raw block cut by position, relative to the header column.
  if (!reader.SearchFor(kPatternHeader, &item)) return false;
  const std::size_t p = item.find(kPatternHeader) + 1;
  const auto block = reader.ReadBlock(kBlockSize);
  if (!block) return false;
  if (p < 78) return false;
  bool table_ended = false;
  for (std::size_t k = 0; k < kRowCount; ++k) {
    std::string_view row;
    if (!table_ended) {
      row = Mid(*block, kRowStride * k + p - 77, 45);
      // A short line ends the table: the rows after it stay empty.
      table_ended = row.find(" \r\n") != std::string_view::npos;
    }
    RowFields& fields = set.Row(static_cast<int>(k));
    fields.ThetaText = SkipBlanks(Mid(row, 1, 8));
    fields.PhiText = SkipBlanks(Mid(row, 10, 8));
    fields.VertGainText = SkipBlanks(Mid(row, 21, 8));
    fields.HorGainText = SkipBlanks(Mid(row, 29, 8));
    fields.TotalGainText = SkipBlanks(Mid(row, 37, 8));
  }

  // An antenna at Z = 0 over ground still counts as over ground.
  if (set.AntennaHeight == 0 && model != "FREE SPACE") {
    set.AntennaHeight = static_cast<double>(0.0001f);
  }
  // Rows 1 and 2 share theta in an azimuth cut.
  set.Plane = set.Row(1).ThetaText == set.Row(2).ThetaText ? 1 : 2;

  for (int j = 0; j < static_cast<int>(kRowCount); ++j) {
    const RowFields& fields = set.Row(j);
    if (set.Plane == 1) {
      set.RowAngle(j) = NumericValue(fields.PhiText) / kDegreesPerRadian;
    } else {
      set.RowAngle(j) = (90 - NumericValue(fields.ThetaText)) / kDegreesPerRadian;
    }
    const std::string& gain_text = polarization == 'H'   ? fields.HorGainText
                                   : polarization == 'V' ? fields.VertGainText
                                                         : fields.TotalGainText;
    const double gain = NumericValue(gain_text);
    set.Gain(1, j) = gain;
    if (gain > set.MaxGain) {
      set.MaxGain = gain;
      set.MaxAngle = RoundToInt16(std::fabs(set.RowAngle(j) * kDegreesPerRadian));
    }
    // Over ground an azimuth cut is labelled with its elevation instead.
    if (set.Plane == 1 && set.AntennaHeight > 0) {
      set.MaxAngle = RoundToInt16(std::fabs(90 - NumericValue(set.Row(1).ThetaText)));
    }
  }

  // An H-plane table runs from the back to the front: prefer the front one
  // of two equal maxima mirrored about the zenith.
  if (set.MaxAngle > 90 && set.Gain(1, 180 - set.MaxAngle) == set.Gain(1, set.MaxAngle)) {
    set.MaxAngle = static_cast<std::int16_t>(180 - set.MaxAngle);
  }
  set.CurveCount = 1;
  return true;
}

}  // namespace

bool ReadNecOutput(ByteSource& source, char polarization, PatternSet& set,
                   std::string* environment_line) {
  try {
    return Read(source, polarization, set, environment_line);
  } catch (const RunTimeError&) {
    // Overflow, division by zero, a row index out of range: all mean the
    // file is not one we can plot.
    return false;
  }
}

}  // namespace lobemap
