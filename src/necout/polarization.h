#pragma once
// Which gain column of NEC output a plot takes, by the letter the program
// keeps for it.
#include <optional>

namespace lobemap {

enum class Polarization : char { kHorizontal = 'H', kVertical = 'V', kTotal = 'C' };

// The polarization of its letter in either case; none for any other letter.
constexpr std::optional<Polarization> PolarizationOfLetter(char letter) {
  const char upper =
      letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter;
  for (const Polarization polarization :
       {Polarization::kHorizontal, Polarization::kVertical, Polarization::kTotal}) {
    if (static_cast<char>(polarization) == upper) return polarization;
  }
  return std::nullopt;
}

}  // namespace lobemap
