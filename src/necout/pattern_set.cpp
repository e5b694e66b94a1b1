#include "necout/pattern_set.h"

#include "core/run_time_error.h"

namespace lobemap {

namespace {
int CheckRow(int row) {
  if (row < 0 || row > PatternSet::kRowBound) throw RunTimeError(error::kSubscriptOutOfRange);
  return row;
}
int CheckSlot(int slot) {
  if (slot < 0 || slot > PatternSet::kLastSlot) throw RunTimeError(error::kSubscriptOutOfRange);
  return slot;
}
}  // namespace

double& PatternSet::Gain(int slot, int row) { return gain_[CheckSlot(slot)][CheckRow(row)]; }
double PatternSet::Gain(int slot, int row) const { return gain_[CheckSlot(slot)][CheckRow(row)]; }
double& PatternSet::RowAngle(int row) { return row_angle_[CheckRow(row)]; }
double PatternSet::RowAngle(int row) const { return row_angle_[CheckRow(row)]; }
double& PatternSet::SlotMax(int slot) { return slot_max_[CheckSlot(slot)]; }
double PatternSet::SlotMax(int slot) const { return slot_max_[CheckSlot(slot)]; }
std::string& PatternSet::SlotFileName(int slot) { return slot_file_name_[CheckSlot(slot)]; }
const std::string& PatternSet::SlotFileName(int slot) const {
  return slot_file_name_[CheckSlot(slot)];
}
RowFields& PatternSet::Row(int row) { return rows_[CheckRow(row)]; }
const RowFields& PatternSet::Row(int row) const { return rows_[CheckRow(row)]; }

void PatternSet::ResetOverlay() {
  gain_ = {};
  slot_max_ = {};
  slot_file_name_ = {};
  for (auto& r : rows_) r.TotalGainText.clear();
}

}  // namespace lobemap
