/*
 * Stores the overlay curves with bounds checks: the gains and table fields of each row, and the
 * maximum, file name and frequency of each slot. Every accessor passes its index through CheckSlot
 * or CheckRow, so a slot outside 0..5 or a row above row_count_ throws RunTimeError. SetRowCount
 * sizes each vector of rows to row_count_ + 1, which is why CheckRow accepts row_count_ itself.
 * SetSlotRows only ever grows these vectors. ResetOverlay brings the set back to 181 rows.
 */
#include "necout/pattern_set.h"

#include "core/angles.h"
#include "core/run_time_error.h"

namespace lobemap {

namespace {

int CheckSlot(int slot) {
  if (slot < 0 || slot > PatternSet::kLastSlot) throw RunTimeError(error::kSubscriptOutOfRange);
  return slot;
}
}  // namespace

double PlacedDegrees(double degrees) { return degrees / kDegreesPerRadian * kDegreesPerRadian; }

// Sizing to 181 rows here means every vector exists before any accessor runs.
PatternSet::PatternSet() { SetRowCount(kRowBound); }

int PatternSet::CheckRow(int row) const {
  if (row < 0 || row > row_count_) throw RunTimeError(error::kSubscriptOutOfRange);
  return row;
}

void PatternSet::SetRowCount(int rows) {
  // A count below 1 becomes 1, which still leaves rows 0 and 1.
  row_count_ = rows < 1 ? 1 : rows;
  const auto size = static_cast<std::size_t>(row_count_) + 1;
  // This uses assign, not resize, so every existing gain, angle and row field is zeroed.
  for (auto& slot : gain_) slot.assign(size, 0.0);
  row_angle_deg_.assign(size, 0.0);
  rows_.assign(size, RowFields{});
  // Each slot starts with the whole count as both its rows and its rows read.
  slot_rows_.fill(row_count_);
  slot_rows_read_.fill(row_count_);
}

int PatternSet::SlotRows(int slot) const { return slot_rows_[CheckSlot(slot)]; }

double PatternSet::SlotRowAngleDeg(int slot, int row) const {
  // Only a set grown past 181 rows hides a slot's tail; for example, a slot read with 182 rows in
  // a 361-row set gives 0 from row 182 on.
  if (row_count_ > kRowBound && row >= slot_rows_read_[CheckSlot(slot)]) return 0;
  return RowAngleDeg(row);
}

void PatternSet::SetSlotRows(int slot, int rows, int rows_read) {
  CheckSlot(slot);
  slot_rows_read_[slot] = rows_read;
  // Only grows: resize keeps the existing rows, and a smaller count leaves row_count_ unchanged,
  // so the longer curves of other slots survive.
  if (rows > row_count_) {
    row_count_ = rows;
    const auto size = static_cast<std::size_t>(row_count_) + 1;
    for (auto& curve : gain_) curve.resize(size, 0.0);
    row_angle_deg_.resize(size, 0.0);
    rows_.resize(size);
  }
  slot_rows_[slot] = rows;
}

double& PatternSet::Gain(int slot, int row) {
  return gain_[static_cast<std::size_t>(CheckSlot(slot))][static_cast<std::size_t>(CheckRow(row))];
}
double PatternSet::Gain(int slot, int row) const {
  return gain_[static_cast<std::size_t>(CheckSlot(slot))][static_cast<std::size_t>(CheckRow(row))];
}
double& PatternSet::RowAngleDeg(int row) {
  return row_angle_deg_[static_cast<std::size_t>(CheckRow(row))];
}
double PatternSet::RowAngleDeg(int row) const {
  return row_angle_deg_[static_cast<std::size_t>(CheckRow(row))];
}
double& PatternSet::SlotMax(int slot) { return slot_max_[CheckSlot(slot)]; }
double PatternSet::SlotMax(int slot) const { return slot_max_[CheckSlot(slot)]; }
std::string& PatternSet::SlotFileName(int slot) { return slot_file_name_[CheckSlot(slot)]; }
const std::string& PatternSet::SlotFileName(int slot) const {
  return slot_file_name_[CheckSlot(slot)];
}
std::string& PatternSet::SlotFrequencyText(int slot) {
  return slot_frequency_text_[CheckSlot(slot)];
}
const std::string& PatternSet::SlotFrequencyText(int slot) const {
  return slot_frequency_text_[CheckSlot(slot)];
}
RowFields& PatternSet::Row(int row) { return rows_[static_cast<std::size_t>(CheckRow(row))]; }
const RowFields& PatternSet::Row(int row) const {
  return rows_[static_cast<std::size_t>(CheckRow(row))];
}

void PatternSet::ResetOverlay() {
  DegreeRows = true;
  Polarization = lobemap::Polarization::kTotal;
  // Rebuilding happens only when the size differs. Otherwise the gains are cleared in place, and
  // the row angles and the other row fields are kept.
  if (row_count_ != kRowBound) {
    SetRowCount(kRowBound);
  } else {
    for (auto& slot : gain_) slot.assign(slot.size(), 0.0);
  }
  slot_max_ = {};
  slot_rows_.fill(row_count_);
  slot_rows_read_.fill(row_count_);
  slot_file_name_ = {};
  slot_frequency_text_ = {};
  // On the in-place path, only the total gain of each row is cleared here.
  for (auto& r : rows_) r.TotalGainDb = 0;
}

}  // namespace lobemap
