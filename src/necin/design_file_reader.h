#pragma once
// The Yagi design file (extension INP): element count, units code, then all
// lengths, all positions and all diameters, then two items nobody uses.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/os/byte_source.h"
#include "platform/result.h"

namespace lobemap {

struct DesignData {
  static constexpr int kMaxElements = 44;

  std::int16_t ElementCount = 0;
  // "E", "M", "I" or "C" once a file has loaded (stored upper case, no blanks).
  std::string UnitsCode;

  // Row 1 element length, row 2 position along the boom, row 3 diameter, in
  // the units of UnitsCode, as numbers the way the program reads numbers (an
  // item that does not start with one is 0); elements 1..44. Nothing where
  // the file gave no number, or one beyond a double (run-time error 6 when a
  // deck needs it). Other indices raise run-time error 9.
  std::optional<double>& DesignTable(int row, int element);
  const std::optional<double>& DesignTable(int row, int element) const;

 private:
  std::array<std::array<std::optional<double>, kMaxElements + 1>, 4> table_{};
};

// Reads the file record by record (the last record counts); the file ends at
// a Ctrl-Z. Fails when there is no record, the file ends inside a record, a
// count is beyond a 16-bit integer, a row would need element 45, or the last
// units code is none of E, M, I, C (in either case, blanks around it ignored).
Result<DesignData> ReadDesignFile(ByteSource& source);

// Factors that turn the file's numbers straight into metres: position into X,
// length into half length, diameter into radius. Single-precision constants
// used in double arithmetic, as the deck's numbers were always computed.
struct UnitFactors {
  double PositionFactor = 0;
  double HalfLengthFactor = 0;
  double RadiusFactor = 0;
};

// Sets `factors` for the units code; an unknown code leaves them as they were.
void SetUnitFactors(const DesignData& design, UnitFactors& factors);

}  // namespace lobemap
