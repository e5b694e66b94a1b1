#pragma once
// A calendar date and time of day, as plots print it.
#include <cstdint>

namespace lobemap {

struct DateTime {
  int Year = 1970, Month = 1, Day = 1, Hour = 0, Minute = 0, Second = 0;
};

// The date and time `seconds` after 1970-01-01 00:00:00 on the same clock
// (proleptic Gregorian calendar; negative seconds lie before 1970).
DateTime CalendarDateTime(std::int64_t seconds);

}  // namespace lobemap
