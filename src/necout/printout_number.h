#pragma once
// A number field of a NEC printout as a double: the whole field must be a
// finite number (a leading '+' is allowed, blanks around it are not part of
// the field). The result is the double nearest to the decimal text, as
// std::from_chars gives it; the plain decimals and E-format numbers a
// printout is made of are converted without it, which makes reading a large
// printout several times faster.
#include <span>
#include <string_view>

namespace lobemap {

// False when the field is not such a number (`value` is then of no use).
bool PrintoutNumber(std::string_view field, double& value);

// The first blank-separated word of `rest` as such a field (tabs around it
// are not part of it); `rest` moves on past the word, found or not.
bool NextWordNumber(std::string_view& rest, double& value);

// The next words of `rest` into `values`, as NextWordNumber reads them one
// after the other (a table row's, in one call); false when one of them is
// not a number (`rest` has then moved on past that word).
bool NextWordNumbers(std::string_view& rest, std::span<double> values);

}  // namespace lobemap
