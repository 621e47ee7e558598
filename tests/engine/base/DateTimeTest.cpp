/*
 * Checks that dates survive a trip through text, that malformed or impossible ones are refused,
 * and that date arithmetic and formatting hold at the calendar's edges.
 */
#include "engine/base/DateTime.h"

#include "support/Harness.h"

TEST(DateTime, ReadsWhatItWritesAndRefusesTheRest)
{
    for (const char* text : {"2024-02-29 23:59:59", "0001-01-01 00:00:00", "9999-12-31 23:59:59"})
        EXPECT_EQ(DateTime::TryParse(text).value().ToString(), text);
    EXPECT_EQ(DateTime::TryParse("2025-03-04"), DateTime(2025, 3, 4));
    for (const char* text : {"", "-", "2023-02-29 10:00:00", "2025-13-01 10:00:00", "2025-01-01 24:00:00",
                             "0000-01-01 00:00:00", "2025-01-01 10:00", "2025-01-01 10:00:00x"})
        EXPECT_FALSE(DateTime::TryParse(text)) << text;
}

TEST(DateTime, CountsAcrossTheCalendarAndStopsAtItsEnds)
{
    const DateTime eve{2024, 12, 31, 23, 30};
    // The hour after midnight reads 12 because hh counts on a twelve-hour clock.
    EXPECT_EQ(eve.AddHours(1).ToString("dd.MM.yy hh:mm"), "01.01.25 12:30");
    EXPECT_EQ(eve.DayOfWeek(), 2);
    EXPECT_EQ(eve.AddDays(1e30).Year(), 9999);
    EXPECT_EQ(eve.AddDays(-1e30), DateTime{});

    const TimeSpan left = DateTime(2025, 1, 2, 1, 0, 5) - eve;
    EXPECT_EQ(left.ToString("d hh:mm:ss"), "1 01:30:05");
    // Each part of a negative span carries the sign.
    EXPECT_EQ((-left).Minutes(), -30);
    // The fraction .456 is cut to 45, not rounded to 46.
    EXPECT_EQ(TimeSpan::FromSeconds(83.456).ToString(R"(mm\:ss\:ff)"), "01:23:45");
}
