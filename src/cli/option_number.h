#pragma once
// The one way the command line reads a number given to an option: a plain
// decimal number, an optional sign, digits with at most one point, and an
// optional exponent ("14.2", "+50", "-.5", "1e3"). Hexadecimal, "inf",
// "nan", blanks and values beyond a double are not numbers here.
#include <optional>
#include <string_view>

namespace lobemap {

std::optional<double> DecimalNumber(std::string_view text);

}  // namespace lobemap
