// lobemap table prints the figures of every frequency of a NEC output file.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "cli_rig.h"
#include "support/nec2c_run.h"

namespace lobemap::testing {
namespace {

using Table = CliTest;

// Splits text at each separator into the pieces between them; empty text gives no pieces.
// std::getline drops a final empty piece, which the check below puts back, so "a," gives {"a",
// ""}.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream in(text);
  while (std::getline(in, part, separator)) parts.push_back(part);
  // Without this, a CSV row whose last figure is empty would lose its last field and fail the
  // 11-field check, and output ending in a line feed would lose the trailing "" that the
  // Touchstone test counts.
  if (!text.empty() && text.back() == separator) parts.emplace_back();
  return parts;
}

// CSV rows (without the header) split into fields.
std::vector<std::vector<std::string>> CsvRows(const std::string& csv) {
  std::vector<std::vector<std::string>> rows;
  std::vector<std::string> lines = Split(csv, '\n');
  // Starting at 1 skips the header line; the empty check drops the "" that a final line feed
  // leaves, and any blank line.
  for (std::size_t i = 1; i < lines.size(); ++i) {
    if (!lines[i].empty()) rows.push_back(Split(lines[i], ','));
  }
  return rows;
}

// The figures of the real printouts to the digits the fixtures' notes give
// them; "" where the figure is empty. Columns as in the CSV.
struct Expected {
  // Base name of the fixture; the test appends ".OUT" to it.
  const char* File;
  // Expected text of the 11 CSV columns, in the order of the plain table's header: frequency, R,
  // X, SWR, gain, elevation, azimuth, F/B, F/R, azimuth beam width, elevation beam width.
  const char* Fields[11];
};

// Entries of one file must be consecutive and in the order the table prints its frequencies, since
// the test runs the table again and restarts at row 0 whenever the file name changes.
constexpr Expected kReal[] = {
    {"Y3GRID",
     {"14.200", "18.9711", "0.4730", "2.64", "7.75", "0", "0", "19.12", "19.12", "63.4", "106.2"}},
    {"VERT2RP", {"14.200", "38.6332", "14.1989", "1.51", "5.16", "2", "0", "", "", "", ""}},
    {"DIPSWEEP",
     {"14.000", "64.3471", "-65.7014", "3.08", "7.00", "30", "0", "0.00", "0.00", "88.3", "36.3"}},
    {"DIPSWEEP",
     {"14.200", "66.2075", "-45.5619", "2.26", "7.08", "30", "0", "0.00", "0.00", "87.9", "35.5"}},
    {"DIPSWEEP",
     {"14.400", "68.1302", "-25.4155", "1.70", "7.15", "30", "0", "0.00", "0.00", "87.4", "34.7"}},
    {"Y5SWEEP",
     {"28.000", "18.4312", "13.2821", "2.93", "15.32", "12", "0", "20.88", "20.88", "", "12.7"}},
    {"Y5SWEEP",
     {"28.250", "15.3265", "28.0231", "4.36", "15.15", "12", "0", "14.10", "14.10", "", "12.5"}},
    {"Y5SWEEP",
     {"28.500", "16.2299", "43.9999", "5.61", "14.58", "12", "0", "9.85", "9.85", "", "12.4"}},
    {"Y5SWEEP",
     {"28.750", "27.1222", "56.2569", "4.50", "13.76", "12", "0", "8.27", "8.27", "", "12.3"}},
    {"Y5SWEEP",
     {"29.000", "11.4749", "47.0210", "8.32", "12.15", "12", "0", "8.44", "8.44", "", "12.4"}},
};

// Whether `got` rounds to `want` at want's number of decimals.
bool Matches(const std::string& got, const std::string& want) {
  // An empty figure matches only an empty one; otherwise both texts are parsed, and a text that is
  // not a number makes std::stod throw, which fails the test.
  if (want.empty() || got.empty()) return got == want;
  const std::size_t point = want.find('.');
  // Decimals are counted after want's point: "1.51" gives 2, "0" gives 0.
  const int decimals = point == std::string::npos ? 0 : static_cast<int>(want.size() - point - 1);
  // Half a unit of the last decimal, plus slack for binary rounding: for "1.51" anything from
  // 1.505 to 1.515 matches, for "30" anything within 0.5.
  return std::abs(std::stod(got) - std::stod(want)) <= 0.5 * std::pow(10.0, -decimals) + 1e-9;
}

TEST_F(Table, FiguresOfRealPrintouts) {
  // Fixtures are named by their path under real/ but run below by base name only.
  Copy({"real/Y3GRID.OUT", "real/VERT2RP.OUT", "real/DIPSWEEP.OUT", "real/Y5SWEEP.OUT"});
  std::string file;
  std::vector<std::vector<std::string>> rows;
  std::size_t row = 0;
  for (const Expected& e : kReal) {
    // file starts empty, so the first entry always runs the table.
    if (file != e.File) {
      file = e.File;
      const CliRun run = Run({"table", file + ".OUT", "--csv"});
      ASSERT_EQ(run.Status, 0) << run.Err;
      rows = CsvRows(run.Out);
      row = 0;
    }
    // ASSERT stops the test rather than indexing past the rows when the table prints fewer
    // frequencies than kReal lists for that file.
    ASSERT_LT(row, rows.size()) << file;
    ASSERT_EQ(rows[row].size(), 11u) << file;
    for (int i = 0; i < 11; ++i) {
      EXPECT_TRUE(Matches(rows[row][static_cast<std::size_t>(i)], e.Fields[i]))
          << file << " row " << row << " column " << i << ": " << rows[row][i] << " for "
          << e.Fields[i];
    }
    ++row;
  }
}

TEST_F(Table, PlainTableAndZ0) {
  Copy({"real/VERT2RP.OUT"});
  const CliRun run = Run({"table", "VERT2RP.OUT"});
  ASSERT_EQ(run.Status, 0) << run.Err;
  // The plain table prints fixed-width columns, rounds R and X to two decimals, and shows "-"
  // where the CSV leaves a figure empty.
  EXPECT_EQ(run.Out,
            "  FREQ MHZ     R OHM     X OHM       SWR  GAIN DBI   ELEV    AZ    F/B DB   F/R DB"
            "  BW AZ  BW EL\n"
            "    14.200     38.63     14.20      1.51      5.16    2.0   0.0         -        -"
            "      -      -\n");
  // Against 38.6332 + j14.1989's own resistance the SWR only shows the reactance.
  const CliRun z0 = Run({"table", "VERT2RP.OUT", "--z0", "38.6332", "--csv"});
  ASSERT_EQ(z0.Status, 0) << z0.Err;
  // With Z0 equal to R the reflection is jX/(2R + jX): |G| = 14.1989/78.56 ≈ 0.181, so SWR =
  // 1.181/0.819 ≈ 1.44; the 1.51 of the plain run is the figure these R and X give against 50
  // ohms.
  EXPECT_TRUE(Matches(CsvRows(z0.Out).at(0).at(3), "1.44"));
}

TEST_F(Table, TouchstoneOfASweep) {
  Copy({"real/DIPSWEEP.OUT"});
  const CliRun run = Run({"table", "DIPSWEEP.OUT", "--s1p"});
  ASSERT_EQ(run.Status, 0) << run.Err;
  const std::vector<std::string> lines = Split(run.Out, '\n');
  ASSERT_EQ(lines.size(), 6u) << run.Out;  // comment, options, 3 frequencies, ""
  EXPECT_EQ(lines[0].substr(0, 1), "!");
  // Touchstone option line: frequencies in MHz, S parameters, real and imaginary parts, reference
  // resistance 50 ohms.
  EXPECT_EQ(lines[1], "# MHZ S RI R 50");
  // |G| gives back the SWR of each frequency.
  const double swr[] = {3.08, 2.26, 1.70};
  for (int i = 0; i < 3; ++i) {
    // Fields must be separated by single spaces, since a doubled space makes an empty field and
    // fails the count of three.
    const std::vector<std::string> f = Split(lines[2 + static_cast<std::size_t>(i)], ' ');
    ASSERT_EQ(f.size(), 3u);
    // EXPECT_DOUBLE_EQ allows a few units in the last place, so the printed frequency need not
    // equal 14.0 + 0.2 * i bit for bit.
    EXPECT_DOUBLE_EQ(std::stod(f[0]), 14.0 + 0.2 * i);
    // For the first row an SWR of 3.08 needs |G| ≈ 0.510, since 1.510/0.490 ≈ 3.08; the tolerance
    // of 0.005 is half a unit of kReal's two-decimal SWR.
    const double g = std::hypot(std::stod(f[1]), std::stod(f[2]));
    EXPECT_NEAR((1 + g) / (1 - g), swr[i], 0.005) << i;
  }
}

TEST_F(Table, RefusedArguments) {
  // EXAMPLE.INP is an input deck, so it serves as a file that exists but cannot be read as NEC
  // output.
  Copy({"real/VERT2RP.OUT", "designs/EXAMPLE.INP"});
  // Exit status 2 marks a faulty command line and 1 a file that is missing or unreadable; each of
  // zero, a unit suffix, nan and hexadecimal text is refused as --z0.
  const Refusal cases[] = {
      {{"table"}, 2, "table takes one NEC output file"},
      {{"table", "VERT2RP.OUT", "VERT2RP.OUT"}, 2, "table takes one NEC output file"},
      {{"table", "VERT2RP.OUT", "--csv", "--s1p"}, 2, "--csv and --s1p exclude each other"},
      {{"table", "VERT2RP.OUT", "--z0", "0"}, 2, "--z0: '0' is not a number of ohms above 0"},
      {{"table", "VERT2RP.OUT", "--z0", "50ohm"}, 2, "--z0: '50ohm' is not"},
      {{"table", "VERT2RP.OUT", "--z0", "nan"}, 2, "--z0: 'nan' is not"},
      {{"table", "VERT2RP.OUT", "--z0", "0x32"}, 2, "--z0: '0x32' is not"},
      {{"table", "NONE.OUT"}, 1, "NONE.OUT: no such file"},
      {{"table", "EXAMPLE.INP"}, 1, "EXAMPLE.INP: cannot be read as NEC output"},
  };
  for (const Refusal& r : cases) ExpectRefused(Run(r.Args), r);
}

// A deck swept by the program, run through nec2c: the sweep's middle
// frequency has the figures of a deck of that frequency alone.
TEST_F(Table, SweptDeckThroughNec2c) {
  Copy({"designs/EXAMPLE.INP"});
  // Both decks share these options and differ only in the sweep, so the sweep's middle step is the
  // single deck's 14.2 MHz.
  const std::vector<std::string> deck = {
      "deck", "EXAMPLE.INP", "--freq", "14.2",           "--segments", "11",           "--driven",
      "2",    "--height",    "0.5",    "--conductivity", "5",          "--dielectric", "13"};
  std::vector<std::string> one = deck, swept = deck;
  one.insert(one.end(), {"-o", "ONE.NEC"});
  swept.insert(swept.end(), {"--sweep", "14.0,14.4,3", "-o", "SWEPT.NEC"});
  ASSERT_EQ(Run(one).Status, 0);
  ASSERT_EQ(Run(swept).Status, 0);
  // The text nec2c returns for each deck is stored as the .OUT file the table then reads.
  dir_.Write("ONE.OUT", RunNec2c(dir_, "ONE", dir_.Read("ONE.NEC")));
  dir_.Write("SWEPT.OUT", RunNec2c(dir_, "SWEPT", dir_.Read("SWEPT.NEC")));

  const CliRun single = Run({"table", "ONE.OUT", "--csv"});
  const CliRun sweep = Run({"table", "SWEPT.OUT", "--csv"});
  ASSERT_EQ(single.Status, 0) << single.Err;
  ASSERT_EQ(sweep.Status, 0) << sweep.Err;
  const auto rows = CsvRows(sweep.Out);
  ASSERT_EQ(rows.size(), 3u) << sweep.Out;
  // The CSV prints frequencies without trailing zeros, "14" rather than the plain table's
  // "14.000".
  EXPECT_EQ(rows[0][0], "14");
  EXPECT_EQ(rows[2][0], "14.4");
  // The whole row must match as text: a swept run gives the same figures at 14.2 as a run of that
  // frequency alone.
  EXPECT_EQ(rows[1], CsvRows(single.Out).at(0));
  // An elevation cut over ground: the gain lies above the horizon, the back
  // direction is in the table, the azimuth sweep is not.
  EXPECT_GT(std::stod(rows[1][5]), 10);
  EXPECT_NE(rows[1][7], "");
  EXPECT_EQ(rows[1][9], "");
  EXPECT_NE(rows[1][10], "");
}

}  // namespace
}  // namespace lobemap::testing
