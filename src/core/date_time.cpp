#include "core/date_time.h"

namespace lobemap {

namespace {
// Floor division, so that times before 1970 fall on the right day.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}
}  // namespace

DateTime CalendarDateTime(std::int64_t seconds) {
  const std::int64_t days = FloorDiv(seconds, 86400);
  const std::int64_t in_day = seconds - days * 86400;
  // Days to year, month and day, counting in 400-year eras that start on 1 March.
  const std::int64_t z = days + 719468;
  const std::int64_t era = FloorDiv(z, 146097);
  const std::int64_t day_of_era = z - era * 146097;
  const std::int64_t year_of_era =
      (day_of_era - day_of_era / 1460 + day_of_era / 36524 - day_of_era / 146096) / 365;
  const std::int64_t day_of_year =
      day_of_era - (365 * year_of_era + year_of_era / 4 - year_of_era / 100);
  const std::int64_t shifted_month = (5 * day_of_year + 2) / 153;  // 0 = March
  const std::int64_t month = shifted_month < 10 ? shifted_month + 3 : shifted_month - 9;
  const std::int64_t year = year_of_era + era * 400 + (month <= 2 ? 1 : 0);
  DateTime t;
  t.Year = static_cast<int>(year);
  t.Month = static_cast<int>(month);
  t.Day = static_cast<int>(day_of_year - (153 * shifted_month + 2) / 5 + 1);
  t.Hour = static_cast<int>(in_day / 3600);
  t.Minute = static_cast<int>(in_day / 60 % 60);
  t.Second = static_cast<int>(in_day % 60);
  return t;
}

}  // namespace lobemap
