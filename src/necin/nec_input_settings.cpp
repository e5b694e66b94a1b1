/*
 * Bounds-checked access to the 1-based comment slots; array entry 0 stays unused.
 */
#include "necin/nec_input_settings.h"

#include "core/run_time_error.h"

namespace lobemap {

namespace {
int CheckComment(int index) {
  // Out-of-range indices throw the subscript error before the array is touched.
  if (index < 1 || index > NecInputSettings::kCommentSlots) {
    throw RunTimeError(error::kSubscriptOutOfRange);
  }
  return index;
}
}  // namespace

std::string& NecInputSettings::CommentLines(int index) {
  return comment_lines_[CheckComment(index)];
}
const std::string& NecInputSettings::CommentLines(int index) const {
  return comment_lines_[CheckComment(index)];
}

}  // namespace lobemap
