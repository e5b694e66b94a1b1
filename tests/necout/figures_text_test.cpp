/*
 * Pins the exact text of three exports of a sweep's figures: an aligned table, a CSV and a
 * Touchstone reflection file. Sweep builds three rows: one with every figure, one with only
 * impedance and SWR, and one with only a frequency. Each export is therefore seen with full,
 * partial and empty rows.
 */
#include "necout/figures_text.h"

#include <gtest/gtest.h>

#include <vector>

namespace lobemap {
namespace {

// A full set of figures and a frequency whose block printed no pattern.
std::vector<Figures> Sweep() {
  Figures full;
  full.FrequencyMhz = 14.2;
  full.ResistanceOhms = 18.9711;
  full.ReactanceOhms = 0.473;
  full.Swr = 2.635863338624605;
  full.GainDbi = 7.75;
  full.ElevationDeg = 0;
  full.AzimuthDeg = 0;
  // The CSV prints at most ten significant digits, so this value still comes out as 19.12, the
  // same as FrontToRearDb. In the same way 2.635863338624605 becomes 2.635863339.
  full.FrontToBackDb = 7.75 - -11.37;  // 19.119999999999997 in binary
  full.FrontToRearDb = 19.12;
  full.BeamwidthAzDeg = 63.40123456789;
  full.BeamwidthElDeg = 106.2;
  Figures bare;
  bare.FrequencyMhz = 1.8125;
  bare.ResistanceOhms = 64.3471;
  bare.ReactanceOhms = -65.7014;
  bare.Swr = 3.08;
  Figures nothing;
  nothing.FrequencyMhz = 29;
  return {full, bare, nothing};
}

// Frequencies take three decimals unless more are needed, as 1.8125 shows. Resistance, reactance,
// SWR and gain take two decimals; angles and beamwidths take one. A missing figure prints as a
// right-aligned dash.
TEST(FiguresText, TableIsAlignedWithDashesForEmptyFigures) {
  EXPECT_EQ(FiguresTableText(Sweep()),
            "  FREQ MHZ     R OHM     X OHM       SWR  GAIN DBI   ELEV    AZ    F/B DB   F/R DB"
            "  BW AZ  BW EL\n"
            "    14.200     18.97      0.47      2.64      7.75    0.0   0.0     19.12    19.12"
            "   63.4  106.2\n"
            "    1.8125     64.35    -65.70      3.08         -      -     -         -        -"
            "      -      -\n"
            "    29.000         -         -         -         -      -     -         -        -"
            "      -      -\n");
}

// Missing figures leave empty fields, so the all-empty row is its frequency followed by ten
// commas.
TEST(FiguresText, CsvKeepsThePrintedDigitsAndLeavesEmptyFieldsEmpty) {
  EXPECT_EQ(FiguresCsvText(Sweep()),
            "freq_mhz,r_ohm,x_ohm,swr,gain_dbi,elevation_deg,azimuth_deg,fb_db,fr_db,"
            "beamwidth_az_deg,beamwidth_el_deg\n"
            "14.2,18.9711,0.473,2.635863339,7.75,0,0,19.12,19.12,63.40123457,106.2\n"
            "1.8125,64.3471,-65.7014,3.08,,,,,,,\n"
            "29,,,,,,,,,,\n");
}

// Rows come out sorted by frequency, and the row without an impedance is dropped. Each row gives
// the reflection coefficient against the reference as real and imaginary parts, with trailing
// zeros trimmed, so 14.0 prints as "14".
TEST(FiguresText, TouchstoneHasRisingFrequenciesWithAnImpedanceOnly) {
  // 50 + j0 against 50 reflects nothing; 150 against 50 reflects 0.5; 0 - j50
  // against 50 reflects -j.
  std::vector<Figures> sweep(4);
  sweep[0].FrequencyMhz = 14.4;
  sweep[0].ResistanceOhms = 150;
  sweep[0].ReactanceOhms = 0;
  sweep[1].FrequencyMhz = 14.0;
  sweep[1].ResistanceOhms = 50;
  sweep[1].ReactanceOhms = 0;
  sweep[2].FrequencyMhz = 14.1;  // no impedance printed
  sweep[3].FrequencyMhz = 14.2;
  sweep[3].ResistanceOhms = 0;
  sweep[3].ReactanceOhms = -50;
  // The line break in the name comes out as '?', which keeps the comment on one line.
  EXPECT_EQ(TouchstoneText(sweep, 50, "A\nB.OUT"),
            "! Input reflection of the first source of A?B.OUT\n"
            "# MHZ S RI R 50\n"
            "14 0 0\n"
            "14.2 0 -1\n"
            "14.4 0.5 0\n");
  // The reference impedance is printed as given, fraction included.
  EXPECT_NE(TouchstoneText(sweep, 75.5, "A.OUT").find("# MHZ S RI R 75.5\n"), std::string::npos);
}

}  // namespace
}  // namespace lobemap
