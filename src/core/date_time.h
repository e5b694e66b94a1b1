#pragma once
// A calendar date and time of day, as plots print it.
#include <cstdint>

namespace lobemap {

struct DateTime {
  int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;
};

// The date and time `seconds` after 1970-01-01 00:00:00 on the same clock
// (proleptic Gregorian calendar; negative seconds lie before 1970).
DateTime CalendarDateTime(std::int64_t seconds);

}  // namespace lobemap
