#pragma once
// Degrees in a radian, in the two precisions the program needs.

namespace lobemap {

// As the plots have always reckoned it, to ten digits: where a pattern's
// angles are placed, compared and drawn, pixels and .PLD angles depend on
// this very value.
inline constexpr double kDegreesPerRadian = 57.29577951;

// 180 / pi to the last digit of a double, for the antenna's geometry.
inline constexpr double kDegreesPerRadianExact = 57.29577951308232;

}  // namespace lobemap
