#pragma once
// A number as a table of two decimals gives it: the value "%.2f" prints,
// read back as a double, computed without the text. Gains and angles of a
// cut are kept at that precision, so that what is plotted, compared and
// saved does not depend on digits the printout does not have.
namespace lobemap {

// The nearest double to the whole number of hundredths nearest to `value`
// (an exact tie goes to the even one, as printf rounds).
double RoundedToHundredths(double value);

}  // namespace lobemap
