/*
 * Checks CalendarDateTime, which turns a signed count of seconds from the Unix epoch into year,
 * month, day, hour, minute and second. A table of fixed cases covers the epoch, the leap rules of
 * century years and negative counts, and a second test compares the result with the C library's
 * gmtime_r over a long span.
 */
#include "core/date_time.h"

#include <gtest/gtest.h>

#include <ctime>

namespace lobemap {
namespace {

TEST(CalendarDateTime, GivesTheCalendarOfASecondCount) {
  struct Case {
    std::int64_t Seconds;
    DateTime Expected;
  };
  // -86400 * 365 - 1 goes back one 365-day year and a second; the year before the epoch has 365
  // days, so it lands on the last second of the year before that.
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
    SCOPED_TRACE(c.Seconds);
    const DateTime t = CalendarDateTime(c.Seconds);
    EXPECT_EQ(t.Year, c.Expected.Year);
    EXPECT_EQ(t.Month, c.Expected.Month);
    EXPECT_EQ(t.Day, c.Expected.Day);
    EXPECT_EQ(t.Hour, c.Expected.Hour);
    EXPECT_EQ(t.Minute, c.Expected.Minute);
    EXPECT_EQ(t.Second, c.Expected.Second);
  }
}

TEST(CalendarDateTime, AgreesWithTheSystemCalendarOverCenturies) {
  // The stride of 7654321 s is about 88.6 days, not a whole number of days, so the times of day
  // checked vary from step to step.
  for (std::int64_t s = -2208988800; s < 7258118400; s += 7654321) {
    const std::time_t tt = static_cast<std::time_t>(s);
    std::tm tm{};
    // gmtime_r is the POSIX re-entrant UTC conversion; tm_year counts from 1900 and tm_mon from 0,
    // hence the offsets below.
    gmtime_r(&tt, &tm);
    const DateTime t = CalendarDateTime(s);
    // ASSERT stops at the first mismatch, so a systematic error gives one failure rather than
    // thousands.
    ASSERT_EQ(t.Year, tm.tm_year + 1900) << s;
    ASSERT_EQ(t.Month, tm.tm_mon + 1) << s;
    ASSERT_EQ(t.Day, tm.tm_mday) << s;
    ASSERT_EQ(t.Hour * 3600 + t.Minute * 60 + t.Second,
              tm.tm_hour * 3600 + tm.tm_min * 60 + tm.tm_sec)
        << s;
  }
}

}  // namespace
}  // namespace lobemap
