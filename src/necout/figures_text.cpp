/*
 * Turns a sweep of Figures into three texts: a fixed-width table, CSV, and a Touchstone 1-port
 * file. The table pads each cell with snprintf to a set width. CSV and Touchstone print numbers
 * through ShortNumber, which uses ten significant digits in general format. The table and CSV keep
 * the sweep's order and give every entry a line. Touchstone drops entries without a usable
 * reflection and sorts the rest by frequency.
 */
#include "necout/figures_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string_view>

#include "core/floating_chars.h"

namespace lobemap {

namespace {

constexpr int kSignificantDigits = 10;

std::string Fixed(double value, int decimals, int width) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%*.*f", width, decimals, value);
  return buffer;
}

std::string Cell(const std::optional<double>& value, int decimals, int width) {
  // An empty figure is width-1 blanks and a dash, right-aligned like the numbers: at width 10 that
  // is nine blanks then "-".
  if (!value) return std::string(static_cast<std::size_t>(std::max(width - 1, 0)), ' ') + "-";
  return Fixed(*value, decimals, width);
}

// At least three decimals, more where the frequency has them (a 1.8 MHz
// sweep in 12.5 kHz steps), up to six.
std::string FrequencyCell(double mhz, int width) {
  int decimals = 3;
  // Stops at the fewest decimals that hold the frequency to within 1e-9. For 1.8125 MHz, three
  // decimals give 1.813, which is off by 0.0005, so it goes on; four decimals give 1.8125 exactly,
  // so the cell shows four.
  while (decimals < 6) {
    const double scale = std::pow(10.0, decimals);
    if (std::abs(std::round(mhz * scale) / scale - mhz) < 1e-9) break;
    ++decimals;
  }
  return Fixed(mhz, decimals, width);
}

std::string Field(const std::optional<double>& value) {
  return value ? ShortNumber(*value) : std::string();
}

}  // namespace

std::string ShortNumber(double value) {
  char buffer[64];
  // Adding 0.0 turns a negative zero into a positive one, so a value of -0.0 prints as "0".
  const auto result = FormatDouble(buffer, buffer + sizeof buffer, value + 0.0,
                                   std::chars_format::general, kSignificantDigits);
  return std::string(buffer, result.ptr);
}

std::string FiguresTableText(const std::vector<Figures>& sweep) {
  std::string text =
      "  FREQ MHZ     R OHM     X OHM       SWR  GAIN DBI   ELEV    AZ    F/B DB   F/R DB"
      "  BW AZ  BW EL\n";
  for (const Figures& f : sweep) {
    text += FrequencyCell(f.FrequencyMhz, 10);
    text += Cell(f.ResistanceOhms, 2, 10);
    text += Cell(f.ReactanceOhms, 2, 10);
    text += Cell(f.Swr, 2, 10);
    text += Cell(f.GainDbi, 2, 10);
    text += Cell(f.ElevationDeg, 1, 7);
    text += Cell(f.AzimuthDeg, 1, 6);
    text += Cell(f.FrontToBackDb, 2, 10);
    text += Cell(f.FrontToRearDb, 2, 9);
    text += Cell(f.BeamwidthAzDeg, 1, 7);
    text += Cell(f.BeamwidthElDeg, 1, 7);
    text += '\n';
  }
  return text;
}

std::string FiguresCsvText(const std::vector<Figures>& sweep) {
  std::string text =
      "freq_mhz,r_ohm,x_ohm,swr,gain_dbi,elevation_deg,azimuth_deg,fb_db,fr_db,"
      "beamwidth_az_deg,beamwidth_el_deg\n";
  for (const Figures& f : sweep) {
    text += ShortNumber(f.FrequencyMhz);
    // Pointers keep the ten optional fields in header order without copying them; each one adds a
    // comma, so an empty figure leaves ",," in the row.
    for (const std::optional<double>* value :
         {&f.ResistanceOhms, &f.ReactanceOhms, &f.Swr, &f.GainDbi, &f.ElevationDeg, &f.AzimuthDeg,
          &f.FrontToBackDb, &f.FrontToRearDb, &f.BeamwidthAzDeg, &f.BeamwidthElDeg}) {
      text += ',' + Field(*value);
    }
    text += '\n';
  }
  return text;
}

std::string TouchstoneText(const std::vector<Figures>& sweep, double z0_ohms,
                           const std::string& source_name) {
  struct Row {
    double Mhz;
    Reflection G;
  };
  std::vector<Row> rows;
  for (const Figures& f : sweep) {
    // An entry needs both parts of the impedance, and ReflectionCoefficient gives nothing for Z =
    // -Z0; either case leaves that frequency out of the file.
    if (!f.ResistanceOhms || !f.ReactanceOhms) continue;
    const std::optional<Reflection> g =
        ReflectionCoefficient(*f.ResistanceOhms, *f.ReactanceOhms, z0_ohms);
    if (g) rows.push_back({f.FrequencyMhz, *g});
  }
  // A stable sort keeps two entries at the same frequency in sweep order.
  std::stable_sort(rows.begin(), rows.end(),
                   [](const Row& a, const Row& b) { return a.Mhz < b.Mhz; });

  // A name is not trusted to stay on its comment line.
  std::string name = source_name;
  // Any control character becomes '?', so a line feed in the name cannot start a data line.
  std::replace_if(
      name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 32; }, '?');
  std::string text = "! Input reflection of the first source of " + name + "\n";
  text += "# MHZ S RI R " + ShortNumber(z0_ohms) + "\n";
  for (const Row& r : rows) {
    text += ShortNumber(r.Mhz) + ' ' + ShortNumber(r.G.Re) + ' ' + ShortNumber(r.G.Im) + '\n';
  }
  return text;
}

}  // namespace lobemap
