#include "necout/hundredths.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>

namespace lobemap {
namespace {

// What the program did before: print with two decimals and read it back.
double PrintedAndRead(double value) {
  char text[400];
  std::snprintf(text, sizeof text, "%.2f", value);
  return std::strtod(text, nullptr);
}

void ExpectSame(double value) {
  const double got = RoundedToHundredths(value), want = PrintedAndRead(value);
  ASSERT_EQ(std::memcmp(&got, &want, sizeof got), 0)
      << value << " gave " << got << " instead of " << want;
}

TEST(RoundedToHundredthsTest, AgreesWithPrintingAndReading) {
  // Ties, near ties, the engine's "no gain", signs and zeros, huge values.
  for (const double v : {0.0,    -0.0,         0.125,  0.375,   -0.125,         2.675,   1.005,
                         1.015,  -1.005,       -0.001, -0.005,  0.004999999999, -999.99, 999.995,
                         45.555, 1e11 + 0.125, 1e12,   -3.5e15, 1e300,          5e-324}) {
    ExpectSame(v);
  }
  std::mt19937_64 random(25);
  std::uniform_real_distribution<double> uniform(-1000, 1000);
  std::uniform_int_distribution<long> hundredths(-100000, 100000);
  for (int i = 0; i < 300000; ++i) {
    ExpectSame(uniform(random));
    // Values on and right beside the ties, where the rounding of the product matters.
    const double tie = (static_cast<double>(hundredths(random)) + 0.5) / 100;
    ExpectSame(tie);
    ExpectSame(std::nextafter(tie, 1e9));
    ExpectSame(std::nextafter(tie, -1e9));
  }
}

}  // namespace
}  // namespace lobemap
