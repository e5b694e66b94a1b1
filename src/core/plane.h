#pragma once
// The plane of a pattern cut, numbered as plot data files and the Plane menu
// number them.
#include <cstdint>
#include <string_view>

namespace lobemap {

// E-plane: an azimuth cut; H-plane: an elevation cut.
enum class Plane : std::int16_t { kE = 1, kH = 2 };

// 'E' for the E-plane, 'H' for any other value (a plot data file may hold any
// number; everything but 1 is drawn as the H-plane).
constexpr char PlaneLetterOf(Plane plane) { return plane == Plane::kE ? 'E' : 'H'; }

// The plane a typed letter asks for: "E" or "e" the E-plane, anything else
// the H-plane (the deck's pattern card has always been chosen that way).
constexpr Plane PlaneOfLetter(std::string_view letter) {
  return letter == "E" || letter == "e" ? Plane::kE : Plane::kH;
}

}  // namespace lobemap
