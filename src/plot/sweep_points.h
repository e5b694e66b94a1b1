#pragma once
// What the sweep and Smith charts share about the frequencies of a sweep:
// their order, the line of text that reads out one of them, and the colour
// the cursor marks it in.
#include <cstddef>
#include <string>
#include <vector>

#include "necout/figures.h"

namespace lobemap {

inline constexpr int kCursorColor = 15;

// The indices of the frequencies that have a place on an axis (finite), in
// rising frequency; equal frequencies keep their file order.
std::vector<std::size_t> FrequencyOrder(const std::vector<Figures>& sweep);

// "28.500 MHZ  R 27.4  X 35.3  SWR 2.94  GAIN 15.77  F/B 12.05"; "-" for an
// empty figure.
std::string CursorReadout(const Figures& figures);

// "28.500" (four decimals where three would not tell `mhz` from `other`).
std::string MhzText(double mhz, int decimals = 3);

}  // namespace lobemap
