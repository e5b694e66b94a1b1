#pragma once
// A one-line question on the graphics screen, for the charts that ask a
// number without leaving their picture.
#include <optional>
#include <string>
#include <string_view>

#include "platform/pc/pc.h"

namespace lobemap {

// Writes `prompt` at pixel (col, row) with the answer typed after it (at
// most `max_length` of the `allowed` characters; Backspace takes the last
// one back). Enter gives the answer, Esc nothing. The line is cleared to the
// right edge first.
std::optional<std::string> AskOnGraphics(Pc& pc, const std::string& prompt,
                                         std::string_view allowed, std::size_t max_length, int col,
                                         int row);

}  // namespace lobemap
