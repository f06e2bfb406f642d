/*
 * Checks calendar arithmetic and the replaceable clock. Fixed moments pin the conversion to and
 * from seconds, tables cover the month, year and leap day edges, and a walk over two centuries
 * checks each day against the one before it. The last test swaps the process-wide current clock
 * for a manual one and must put the system clock back, because that setting outlives the test.
 */
#include "engine/platform/Clock.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using engine::Clock;
using engine::DateTime;
using engine::ManualClock;

// Time defaults to midnight. Nothing is checked here, so the validity test can also build
// impossible moments such as month 13.
DateTime At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
    return {y, mo, d, h, mi, s};
}

TEST(ClockTest, SecondsSinceEpochMatchKnownMoments) {
    struct Case {
        DateTime moment;
        // The value needs 64 bits: the 2038 case is one past the largest signed 32-bit number, and
        // the 1600 case lies far below the smallest.
        int64_t seconds;
    };
    // Reference values from an independent calendar implementation.
    const Case cases[] = {
        {At(1970, 1, 1), 0},
        {At(1969, 12, 31, 23, 59, 59), -1},
        {At(2000, 2, 29, 12), 951825600},
        {At(2024, 12, 31, 23, 59, 59), 1735689599},
        {At(1600, 3, 1), -11670912000},
        {At(2038, 1, 19, 3, 14, 8), 2147483648},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.moment.ToSeconds(), c.seconds) << c.moment.year << "-" << c.moment.month;
        // The reverse direction must round down for negative values: -1 is the last second of
        // 1969, not a time on 1 January 1970.
        EXPECT_EQ(DateTime::FromSeconds(c.seconds), c.moment) << c.seconds;
    }
}

TEST(ClockTest, AddSecondsCrossesMonthYearAndLeapDayEdges) {
    struct Case {
        DateTime from;
        int64_t seconds;
        DateTime to;
    };
    // Worked example: 29 days after 31 January 2024 is 29 February, so 30 days reach 1 March. From
    // 15 June 2024, 366 days reach 16 June 2025, because that year's leap day is already past.
    const Case cases[] = {
        {At(2023, 12, 31, 23, 59, 59), 1, At(2024, 1, 1)},
        {At(2024, 1, 1), -1, At(2023, 12, 31, 23, 59, 59)},
        {At(2024, 2, 28, 23), 3600, At(2024, 2, 29)},
        {At(2024, 3, 1), -1, At(2024, 2, 29, 23, 59, 59)},
        {At(2023, 2, 28, 23, 59, 59), 1, At(2023, 3, 1)},
        {At(2100, 2, 28, 12), 86400, At(2100, 3, 1, 12)},   // a century year is not leap ...
        {At(2000, 2, 28, 12), 86400, At(2000, 2, 29, 12)},  // ... unless it divides by 400
        {At(2024, 1, 31, 10), 30 * 86400, At(2024, 3, 1, 10)},
        {At(2023, 4, 30, 18, 30), 6 * 86400 + 23 * 3600, At(2023, 5, 7, 17, 30)},
        {At(2024, 6, 15), 366 * 86400, At(2025, 6, 16)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.from.AddSeconds(c.seconds), c.to)
            << c.from.year << "-" << c.from.month << "-" << c.from.day;
        // Checks the table itself through ToSeconds, so a wrong expected moment cannot hide behind
        // AddSeconds.
        EXPECT_EQ(c.to.ToSeconds() - c.from.ToSeconds(), c.seconds);
    }
}

TEST(ClockTest, EveryDayOfTwoCenturiesRoundTripsAndFollowsTheDayBefore) {
    DateTime previous = DateTime::FromDays(DateTime::DaysFromCivil(1899, 12, 31));
    // The range takes in 1900 and 2100, which are not leap years, and 2000, which is.
    for (int64_t days = DateTime::DaysFromCivil(1900, 1, 1); days <= DateTime::DaysFromCivil(2101, 1, 1);
         ++days) {
        const DateTime date = DateTime::FromDays(days);
        ASSERT_TRUE(date.IsValid()) << days;
        ASSERT_EQ(date.DayNumber(), days);
        // Each date must be either the next day of the same month or day 1 after the true last day
        // of the previous month. Together with the check on DayNumber, this rules out skipped and
        // repeated dates.
        const bool nextDay =
            date.year == previous.year && date.month == previous.month && date.day == previous.day + 1;
        const bool nextMonth =
            date.day == 1 && previous.day == DateTime::DaysInMonth(previous.year, previous.month) &&
            (date.month == previous.month + 1 || (date.month == 1 && date.year == previous.year + 1));
        ASSERT_TRUE(nextDay || nextMonth) << date.year << "-" << date.month << "-" << date.day;
        ASSERT_LT(previous, date);
        previous = date;
    }
}

TEST(ClockTest, ValidityFollowsMonthLengthsAndLeapYears) {
    struct Case {
        DateTime moment;
        bool valid;
    };
    const Case cases[] = {
        {At(2024, 2, 29), true},     {At(2023, 2, 29), false},       {At(1900, 2, 29), false},
        {At(2000, 2, 29), true},     {At(2023, 4, 31), false},       {At(2023, 12, 31, 23, 59, 59), true},
        {At(2023, 0, 1), false},     {At(2023, 13, 1), false},       {At(2023, 1, 0), false},
        {At(2023, 1, 1, 24), false}, {At(2023, 1, 1, 0, 60), false}, {At(2023, 1, 1, 0, 0, -1), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.moment.IsValid(), c.valid)
            << c.moment.year << "-" << c.moment.month << "-" << c.moment.day << " " << c.moment.hour << ":"
            << c.moment.minute;
    }
    // A month outside 1 to 12 has zero days, so no day can be valid in it.
    EXPECT_EQ(DateTime::DaysInMonth(2023, 13), 0);
}

TEST(ClockTest, OrderGoesByYearThenMonthDownToTheSecond) {
    // Neighbours are chosen so that a larger field outweighs the smaller ones: 23:59:59 on the
    // last day of 2023 still comes before midnight on the first day of 2024.
    const DateTime ordered[] = {At(2023, 12, 31, 23, 59, 59),
                                At(2024, 1, 1),
                                At(2024, 1, 1, 0, 0, 1),
                                At(2024, 1, 1, 0, 1),
                                At(2024, 1, 1, 1),
                                At(2024, 1, 2),
                                At(2024, 2, 1)};
    for (size_t i = 1; i < std::size(ordered); ++i) {
        EXPECT_LT(ordered[i - 1], ordered[i]) << i;
        EXPECT_LT(ordered[i - 1].ToSeconds(), ordered[i].ToSeconds()) << i;
    }
}

TEST(ClockTest, CurrentClockCanBeReplacedAndRestored) {
    // The test keeps its own pointer to the clock, so it can move the time after handing it over.
    auto manual = std::make_shared<ManualClock>(At(2024, 2, 28, 23, 59));
    Clock::SetCurrent(manual);
    EXPECT_EQ(Clock::Current().Now(), At(2024, 2, 28, 23, 59));
    manual->Advance(60);
    EXPECT_EQ(Clock::Current().Now(), At(2024, 2, 29));
    // Hour 24 of 31 January is midnight on 1 February, so the overflow has to carry through the
    // day into the month.
    manual->Set(At(2024, 1, 31, 24));  // out-of-range hour normalised
    EXPECT_EQ(Clock::Current().Now(), At(2024, 2, 1));

    // Null selects the system clock again, which the cast below confirms by its type.
    Clock::SetCurrent(nullptr);
    EXPECT_NE(dynamic_cast<const engine::SystemClock*>(&Clock::Current()), nullptr);
    EXPECT_TRUE(Clock::Current().Now().IsValid());
}

}  // namespace
