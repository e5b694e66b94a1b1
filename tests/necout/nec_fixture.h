#pragma once
// Loading the NEC-2 output fixtures and editing them in memory.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace lobemap::testing {

inline std::string FixturePath(const std::string& name) {
  return std::string(LOBEMAP_SOURCE_DIR) + "/tests/fixtures/nec2/" + name;
}

inline std::string LoadFixture(const std::string& name) {
  std::ifstream in(FixturePath(name), std::ios::binary);
  EXPECT_TRUE(in) << name;
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// Replaces the first occurrence of `from`; fails the test when absent.
inline std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// Offset of pattern row `row` of a CR LF fixture (the line after the header).
inline std::size_t RowOffset(const std::string& text, int row) {
  const std::size_t header = text.find("VOLTS/M    DEGREES      VOLTS/M    DEGREES");
  return text.find("\r\n", header) + 2 + 122 * static_cast<std::size_t>(row);
}

// Overwrites the characters `column` (from 1) on of a pattern row.
inline void SetRowText(std::string& text, int row, std::size_t column, const std::string& value) {
  text.replace(RowOffset(text, row) + column - 1, value.size(), value);
}

// The file expected for a fixture, built from its raw table text: NEC prints
// the total gain as eight characters with two decimals, so its last seven are
// exactly the "####.##" picture.
inline std::string ExpectedPlotDataFile(const std::string& nec, const char* frequency_line,
                                        int plane) {
  std::string file = std::string(frequency_line) + "\r\n " + std::to_string(plane) + "\r\n";
  for (int j = 0; j <= 180; ++j) {
    const int row = plane == 2 ? 180 - j : j;
    file += " " + std::to_string(row) + "  " + nec.substr(RowOffset(nec, row) + 37, 7) + "\r\n";
  }
  return file;
}

}  // namespace lobemap::testing
