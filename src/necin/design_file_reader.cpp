/*
 * Parses a design file into DesignData and maps its units code to metre factors. ReadDesignFile
 * reads records until the items run out, each record overwriting the count, the units code and the
 * table cells it covers; only the last units code is checked. Cells above a later record's count
 * keep what an earlier record stored.
 */
#include "necin/design_file_reader.h"

#include <optional>

#include "core/number_text.h"
#include "core/run_time_error.h"
#include "core/text_items.h"

namespace lobemap {

namespace {

int CheckRow(int row) {
  if (row < 1 || row > 3) throw RunTimeError(error::kSubscriptOutOfRange);
  return row;
}

int CheckElement(int element) {
  if (element < 1 || element > DesignData::kMaxElements) {
    throw RunTimeError(error::kSubscriptOutOfRange);
  }
  return element;
}

// Trims only spaces, then upper-cases ASCII letters, so " e " becomes "E".
std::string NormalUnitsCode(std::string_view code) {
  std::string text = Trim(code);
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

std::optional<double> NumberOrNothing(std::string_view item) {
  try {
    return NumericValue(item);
  } catch (const RunTimeError&) {
    return std::nullopt;  // beyond a double: an error only if a deck needs it
  }
}

bool KnownUnitsCode(const std::string& code) {
  return code == "E" || code == "M" || code == "I" || code == "C";
}

constexpr const char* kEndsInsideARecord = "the file ends inside a record";

Result<void> ReadRecord(ItemReader& items, DesignData& design) {
  std::optional<std::string> item = items.ReadItem();
  if (!item) return Fail(kEndsInsideARecord);
  // A count outside -32768..32767 throws error 6 from RoundToInt16, caught in ReadDesignFile; a
  // count of 0 or below reads no table items.
  design.ElementCount = RoundToInt16(NumericValue(*item));
  item = items.ReadItem();
  if (!item) return Fail(kEndsInsideARecord);
  design.UnitsCode = NormalUnitsCode(*item);
  for (int row = 1; row <= 3; ++row) {
    for (int element = 1; element <= design.ElementCount; ++element) {
      // Checked before reading, so a count of 45 fails at row 1 when element 45 would be read.
      if (element > DesignData::kMaxElements) return Fail("more than 44 elements");
      item = items.ReadItem();
      if (!item) return Fail(kEndsInsideARecord);
      design.DesignTable(row, element) = NumberOrNothing(*item);
    }
  }
  for (int extra = 0; extra < 2; ++extra) {
    if (!items.ReadItem()) return Fail(kEndsInsideARecord);
  }
  return {};
}

}  // namespace

std::optional<double>& DesignData::DesignTable(int row, int element) {
  // Index 0 of either dimension is never reached: rows run 1..3 and elements 1..44.
  return table_[CheckRow(row)][CheckElement(element)];
}

const std::optional<double>& DesignData::DesignTable(int row, int element) const {
  return table_[CheckRow(row)][CheckElement(element)];
}

Result<DesignData> ReadDesignFile(ByteSource& source) {
  DesignData design;
  TextEndSource text(source);
  ItemReader items(text);
  if (items.AtEnd()) return Fail("no record");  // a file without a record designs nothing
  try {
    while (!items.AtEnd()) {
      if (Result<void> record = ReadRecord(items, design); !record) return Fail(record.Why());
    }
  } catch (const RunTimeError&) {
    return Fail("the element count is no 16-bit integer");  // or beyond a double
  }
  // Without a known code the deck would be built with stale factors.
  if (!KnownUnitsCode(design.UnitsCode)) return Fail("the units code is not E, M, I or C");
  return design;
}

void SetUnitFactors(const DesignData& design, UnitFactors& factors) {
  struct Row {
    const char* Code;
    float Position, HalfLength, Radius;
  };
  static constexpr Row kRows[] = {
      {"E", 0.3048f, 0.1524f, 0.0127f},
      {"M", 1.0f, 0.5f, 0.005f},
      {"I", 0.0254f, 0.0127f, 0.0127f},
      {"C", 0.01f, 0.005f, 0.005f},
  };
  // Example: code E and a length of 10 give a half length of 10 × 0.1524 ≈ 1.524 m.
  for (const Row& row : kRows) {
    if (design.UnitsCode == row.Code) {
      factors.PositionFactor = row.Position;
      factors.HalfLengthFactor = row.HalfLength;
      factors.RadiusFactor = row.Radius;
      return;
    }
  }
}

}  // namespace lobemap
