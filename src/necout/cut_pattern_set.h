#pragma once
// Fills slot 1 of the pattern data set from one cut of one frequency block:
// height, frequency, ground, impedance and the cut's rows, with the plane
// and the maximum. A block printed as one 181-row table gives exactly what
// the program has always read from it.
#include "necout/nec_output.h"
#include "necout/pattern_cut.h"
#include "necout/pattern_set.h"

namespace lobemap {

// The caller has reset the overlay part and set MaxGain to -99 first.
// `polarization` picks the gain column. Raises the
// program's run-time errors on numbers it cannot take (overflow).
void FillFromCut(const NecOutputHeader& header, const Solution& block, const PatternCut& cut,
                 Polarization polarization, PatternSet& set);

// The impedance as the pattern set keeps it: " 18.39+j1.60", decimals cut.
std::string ImpedanceText(double resistance, double reactance);

// The frequency as the pattern set keeps it: three decimals, cut, not
// rounded (14.2 -> "14.200").
std::string FrequencyDigits(double mhz);

}  // namespace lobemap
