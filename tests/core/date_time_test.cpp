#include "core/date_time.h"

#include <gtest/gtest.h>

#include <ctime>

namespace lobemap {
namespace {

TEST(CalendarDateTime, GivesTheCalendarOfASecondCount) {
  struct Case {
    std::int64_t seconds;
    DateTime expected;
  };
  const Case cases[] = {
      {0, {1970, 1, 1, 0, 0, 0}},
      {1700000000, {2023, 11, 14, 22, 13, 20}},
      {951782400, {2000, 2, 29, 0, 0, 0}},      // a leap day of a century divisible by 400
      {4107542399, {2100, 2, 28, 23, 59, 59}},  // 2100 has no 29 February
      {4107542400, {2100, 3, 1, 0, 0, 0}},
      {1735689599, {2024, 12, 31, 23, 59, 59}},
      {-1, {1969, 12, 31, 23, 59, 59}},
      {-86400 * 365 - 1, {1968, 12, 31, 23, 59, 59}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seconds);
    const DateTime t = CalendarDateTime(c.seconds);
    EXPECT_EQ(t.year, c.expected.year);
    EXPECT_EQ(t.month, c.expected.month);
    EXPECT_EQ(t.day, c.expected.day);
    EXPECT_EQ(t.hour, c.expected.hour);
    EXPECT_EQ(t.minute, c.expected.minute);
    EXPECT_EQ(t.second, c.expected.second);
  }
}

TEST(CalendarDateTime, AgreesWithTheSystemCalendarOverCenturies) {
  for (std::int64_t s = -2208988800; s < 7258118400; s += 7654321) {
    const std::time_t tt = static_cast<std::time_t>(s);
    std::tm tm{};
    gmtime_r(&tt, &tm);
    const DateTime t = CalendarDateTime(s);
    ASSERT_EQ(t.year, tm.tm_year + 1900) << s;
    ASSERT_EQ(t.month, tm.tm_mon + 1) << s;
    ASSERT_EQ(t.day, tm.tm_mday) << s;
    ASSERT_EQ(t.hour * 3600 + t.minute * 60 + t.second,
              tm.tm_hour * 3600 + tm.tm_min * 60 + tm.tm_sec)
        << s;
  }
}

}  // namespace
}  // namespace lobemap
