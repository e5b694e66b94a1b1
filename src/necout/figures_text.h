#pragma once
// The figures of a sweep as text: a table for reading, CSV for spreadsheets,
// and a Touchstone 1-port file of the input reflection for matching-network
// tools. Lines end in a bare line feed (the texts go to standard output).
#include <optional>
#include <string>
#include <vector>

#include "necout/figures.h"

namespace lobemap {

// A header line and one line a frequency, aligned; "-" for an empty figure.
std::string FiguresTableText(const std::vector<Figures>& sweep);

// freq_mhz,r_ohm,...,beamwidth_el_deg and one row a frequency; an empty
// figure is an empty field. Ten significant digits keep every printed digit
// of the NEC output.
std::string FiguresCsvText(const std::vector<Figures>& sweep);

// "# MHZ S RI R <z0>" and one line of frequency, Re S11, Im S11 for every
// frequency with an impedance, in rising frequency as the format asks.
std::string TouchstoneText(const std::vector<Figures>& sweep, double z0_ohms,
                           const std::string& source_name);

// Ten significant digits, no trailing zeros ("14.2", "-65.7014").
std::string ShortNumber(double value);

}  // namespace lobemap
