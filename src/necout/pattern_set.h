#pragma once
// Everything the program knows about the pattern or patterns to plot: up to
// five curves of gain against angle, their maxima, and the facts printed
// beside a plot. Rows run 0..181 (0..RowCount when a NEC cut of more points is
// loaded), curve slots 0..5 (slot 0 is never filled); an index outside those
// ranges raises run-time error 9.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/plane.h"
#include "necout/polarization.h"

namespace lobemap {

// One row of a NEC table as read, each to the two decimals the table gives.
struct RowFields {
  double ThetaDeg = 0, PhiDeg = 0, VerticalGainDb = 0, HorizontalGainDb = 0, TotalGainDb = 0;
};

// Where the plots, the maximum and plot data have always put a row's angle:
// its degrees went to radians (of 57.29577951 degrees) and back, which
// leaves a few a hair off (31 degrees comes back as 30.999999999999996).
// Placing, comparing and interpolating angles through this keeps every
// picture and file what it was: at a pixel's half or a tie of the
// interpolated gain's last decimal, that hair decides.
double PlacedDegrees(double degrees);

class PatternSet {
 public:
  static constexpr int kRowBound = 181;
  static constexpr int kLastSlot = 5;

  PatternSet();

  double& Gain(int slot, int row);
  double Gain(int slot, int row) const;
  // The angle of a row along the plot: degrees, 0 in front.
  double& RowAngleDeg(int row);
  double RowAngleDeg(int row) const;
  double& SlotMax(int slot);
  double SlotMax(int slot) const;
  std::string& SlotFileName(int slot);
  const std::string& SlotFileName(int slot) const;
  // The frequency each overlay curve was read with, as its file gives it.
  std::string& SlotFrequencyText(int slot);
  const std::string& SlotFrequencyText(int slot) const;
  RowFields& Row(int row);
  const RowFields& Row(int row) const;

  // Discards the overlay part (gains, slot maxima, slot file names and the
  // rows' total gains) and creates it again, empty, for 181 rows.
  void ResetOverlay();

  // Makes room for curves of `rows` points (rows 0..rows-1, and one empty
  // row after them), emptying every row.
  void SetRowCount(int rows);
  // The rows of the curves: 181 for plot data and the classic 181-row table.
  int RowCount() const { return row_count_; }
  // The rows of one slot's curve: 181, or 361 for plot data of a full
  // circle; a slot of more rows than the set holds makes room for them,
  // keeping every row.
  int SlotRows(int slot) const;
  void SetSlotRows(int slot, int rows, int rows_read);
  // The angle of `row` on the curve of `slot`: in a set grown for a full
  // circle, a row the slot's curve does not reach has none (0), as the row
  // after the last always had.
  double SlotRowAngleDeg(int slot, int row) const;

  double MaxGain = 0;
  std::int16_t MaxAngle = 0;
  lobemap::Plane Plane = lobemap::Plane::kE;
  std::string FrequencyText;
  double Wavelength = 0;
  double AntennaHeight = 0;
  double GroundDielectric = 0;
  double GroundConductivity = 0;
  // A finite ground, even one of conductivity 0: its constants are shown.
  bool FiniteGround = false;
  // The gain column the NEC curve was read from (plot data is always total).
  lobemap::Polarization Polarization = lobemap::Polarization::kTotal;
  std::string ImpedanceText;
  std::int16_t CurveCount = 0;
  // Row j of the curves is the angle j (E-plane) or 180 - j (H-plane), as in
  // plot data and the classic 181-row table; false for other cuts.
  bool DegreeRows = true;

 private:
  int CheckRow(int row) const;

  int row_count_ = kRowBound;
  std::array<std::vector<double>, kLastSlot + 1> gain_;
  std::vector<double> row_angle_deg_;
  std::array<double, kLastSlot + 1> slot_max_{};
  std::array<int, kLastSlot + 1> slot_rows_{};
  std::array<int, kLastSlot + 1> slot_rows_read_{};  // with an empty line at the end
  std::array<std::string, kLastSlot + 1> slot_file_name_{};
  std::array<std::string, kLastSlot + 1> slot_frequency_text_{};
  std::vector<RowFields> rows_;
};

}  // namespace lobemap
