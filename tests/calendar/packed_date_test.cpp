/*
 * Checks the packed date and time helpers. Every day from FirstYear to LastYear is compared field
 * by field with std::chrono's Gregorian calendar, and then single cases cover clamped and wrapping
 * steps, year-less dates, damaged month fields, packed time arithmetic, MaskBit and ReadToday.
 * Times are packed as hour times 64 plus minute: 12:00 is 768, and 25:10 is 1510 minutes.
 */
#include "calendar/packed_date.h"

#include "fakes/fake_clock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <string>

namespace dz {
namespace {

using namespace std::chrono;

PackedDate Pack(const year_month_day& date)
{
    // chrono's month and day convert only to unsigned, so each goes through unsigned before
    // becoming the int that MakePackedDate takes.
    return MakePackedDate(static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
                          static_cast<int>(static_cast<unsigned>(date.day())));
}

std::string Text(const year_month_day& date)
{
    return std::to_string(static_cast<int>(date.year())) + "-" + std::to_string(static_cast<unsigned>(date.month())) +
           "-" + std::to_string(static_cast<unsigned>(date.day()));
}


// Every supported day against the standard library's Gregorian calendar.
TEST(PackedDateTest, EverySupportedDayAgreesWithTheGregorianCalendar)
{
    const sys_days first{year{FirstYear} / January / 1};
    const sys_days last{year{LastYear} / December / 31};
    // Starting from 0 and asserting strictly greater on each day shows that comparing packed
    // values as integers follows calendar order.
    PackedDate previousPacked = 0;
    for (sys_days day = first; day <= last; day += days{1}) {
        const year_month_day date{day};
        const PackedDate packed = Pack(date);
        const std::string text = Text(date);

        ASSERT_GT(packed, previousPacked) << text;
        previousPacked = packed;
        ASSERT_EQ(YearOf(packed), static_cast<int>(date.year())) << text;
        ASSERT_EQ(MonthOf(packed), static_cast<int>(static_cast<unsigned>(date.month()))) << text;
        ASSERT_EQ(DayOf(packed), static_cast<int>(static_cast<unsigned>(date.day()))) << text;

        // c_encoding numbers Sunday as 0 through Saturday as 6, the same range DayOfWeek must
        // return.
        ASSERT_EQ(DayOfWeek(packed), static_cast<int>(weekday{day}.c_encoding())) << text;
        // index() counts occurrences of the weekday from 1, so WeekOfMonth is zero-based. For
        // example, 2001/11/28 is that month's fourth Wednesday, so WeekOfMonth gives 3.
        ASSERT_EQ(WeekOfMonth(packed), static_cast<int>(year_month_weekday{day}.index()) - 1) << text;
        const year_month_day_last monthEnd{date.year(), month_day_last{date.month()}};
        ASSERT_EQ(DaysInMonth(packed), static_cast<int>(static_cast<unsigned>(monthEnd.day()))) << text;
        const sys_days newYear{date.year() / January / 1};
        // DayOfYear takes separate fields and counts from 1, so January 1 gives 1.
        ASSERT_EQ(DayOfYear(YearOf(packed), MonthOf(packed), DayOf(packed)), (day - newYear).count() + 1) << text;

        // The steps are skipped at the two ends, where NextDay and PreviousDay hold the date in
        // place instead of moving.
        if (day != last) {
            PackedDate next = packed;
            NextDay(next);
            ASSERT_EQ(next, Pack(year_month_day{day + days{1}})) << text;
        }
        if (day != first) {
            PackedDate previous = packed;
            PreviousDay(previous);
            ASSERT_EQ(previous, Pack(year_month_day{day - days{1}})) << text;
        }
    }
}

// Stepping past either end of the supported range leaves the date unchanged instead of wrapping or
// producing an invalid value.
TEST(PackedDateTest, StepsStopAtTheLimitsOfTheEncoding)
{
    PackedDate last = MakePackedDate(LastYear, 12, 31);
    NextDay(last);
    EXPECT_EQ(last, MakePackedDate(2077, 12, 31));

    PackedDate first = MakePackedDate(FirstYear, 1, 1);
    PreviousDay(first);
    EXPECT_EQ(first, MakePackedDate(1951, 1, 1));
}

// One step forward from `from` must give `next`.
struct StepCase {
    PackedDate from;
    PackedDate next;
};

// Each case's next day is `next`, and the day before `next` is `from` again.
template <std::size_t N>
void ExpectStepsBothWays(const StepCase (&cases)[N])
{
    // Both directions are checked, so a PreviousDay that undoes NextDay only for some month
    // lengths would still fail.
    for (const StepCase& step : cases) {
        PackedDate forward = step.from;
        NextDay(forward);
        EXPECT_EQ(forward, step.next) << step.from;
        PackedDate back = step.next;
        PreviousDay(back);
        EXPECT_EQ(back, step.from) << step.next;
    }
}

// Year-less dates wrap from 12/31 to 1/1 and go straight from 2/28 to 3/1.
TEST(PackedDateTest, YearLessDatesStepRoundTheYearWithoutLeapDay)
{
    const StepCase cases[] = {
        {MakeYearLessDate(12, 31), MakeYearLessDate(1, 1)}, {MakeYearLessDate(2, 28), MakeYearLessDate(3, 1)},  {MakeYearLessDate(1, 31), MakeYearLessDate(2, 1)},
        {MakeYearLessDate(4, 30), MakeYearLessDate(5, 1)},  {MakeYearLessDate(6, 15), MakeYearLessDate(6, 16)},
    };
    ExpectStepsBothWays(cases);
}

// Stepping 365 times from 1/1 in each direction must come back to 1/1, and both walks must cover
// the same 365 distinct values. The assertions also require every year-less value to stay below
// 512.
TEST(PackedDateTest, YearLessCycleVisitsEachDayOfACommonYearOnce)
{
    std::set<PackedDate> forward;
    std::set<PackedDate> backward;
    PackedDate ahead = MakeYearLessDate(1, 1);
    PackedDate behind = MakeYearLessDate(1, 1);
    for (int step = 0; step < 365; ++step) {
        forward.insert(ahead);
        backward.insert(behind);
        NextDay(ahead);
        PreviousDay(behind);
        ASSERT_LT(ahead, 512);
        ASSERT_LT(behind, 512);
    }
    EXPECT_EQ(ahead, MakeYearLessDate(1, 1));
    EXPECT_EQ(behind, MakeYearLessDate(1, 1));
    EXPECT_EQ(forward.size(), 365u);
    EXPECT_EQ(backward, forward);
    EXPECT_EQ(forward.count(MakeYearLessDate(2, 29)), 0u);
}

// 2001 is a common year, so its month ends give the lengths year-less dates must use, with
// February at 28.
TEST(PackedDateTest, YearLessMonthsHaveCommonYearLengths)
{
    for (int month = 1; month <= 12; ++month) {
        const year_month_day_last monthEnd{year{2001},
                                           month_day_last{std::chrono::month{static_cast<unsigned>(month)}}};
        EXPECT_EQ(DaysInMonth(MakeYearLessDate(month, 1)), static_cast<int>(static_cast<unsigned>(monthEnd.day()))) << month;
    }
}

TEST(PackedDateTest, KnownValues)
{
    // This pins the exact encoding, so changing the bit layout breaks this line even when every
    // date still round-trips.
    EXPECT_EQ(MakePackedDate(2001, 11, 28), 26492);
    // 3 is Wednesday, and 1951/1/1 was a Monday, so it gives 1.
    EXPECT_EQ(DayOfWeek(MakePackedDate(2001, 11, 28)), 3);
    EXPECT_EQ(DayOfWeek(MakePackedDate(1951, 1, 1)), 1);
    EXPECT_EQ(DaysInMonth(MakePackedDate(2000, 2, 1)), 29);
    EXPECT_EQ(DaysInMonth(MakePackedDate(2001, 2, 1)), 28);
    EXPECT_EQ(DaysInMonth(MakeYearLessDate(2, 1)), 28);
    EXPECT_EQ(YearOf(MakeYearLessDate(2, 14)), 0);
    // A bare day number has year 0 and reads back as its own day.
    EXPECT_EQ(YearOf(17), 0);
    EXPECT_EQ(DayOf(17), 17);
}

TEST(PackedDateTest, LeapDayTransitions)
{
    const StepCase cases[] = {
        {MakePackedDate(2000, 2, 28), MakePackedDate(2000, 2, 29)},
        {MakePackedDate(2000, 2, 29), MakePackedDate(2000, 3, 1)},
        {MakePackedDate(2001, 2, 28), MakePackedDate(2001, 3, 1)},
        {MakePackedDate(2000, 12, 31), MakePackedDate(2001, 1, 1)},
    };
    ExpectStepsBothWays(cases);
}

// Month values 0 and 13 to 15 are outside any real month. DaysInMonth must return 0 for them, and
// DayOfWeek must still land in 0..6.
TEST(PackedDateTest, DamagedMonthFieldsStayInBounds)
{
    for (int month : {0, 13, 14, 15}) {
        const PackedDate date = MakePackedDate(2001, month, 10);
        EXPECT_EQ(DaysInMonth(date), 0) << month;
        EXPECT_GE(DayOfWeek(date), 0) << month;
        EXPECT_LE(DayOfWeek(date), 6) << month;
    }
}

// Hours run up to 31, past midnight: 24:00 is 1536, 25:00 is 1600 and 31:00 is 1984.
TEST(PackedTimeTest, KnownValues)
{
    EXPECT_EQ(MakePackedTime(12, 0), 768);
    EXPECT_EQ(MakePackedTime(13, 0), 832);
    EXPECT_EQ(MakePackedTime(24, 0), 1536);
    EXPECT_EQ(MakePackedTime(25, 0), 1600);
    EXPECT_EQ(MakePackedTime(31, 0), 1984);
    EXPECT_EQ(TimeToMinutes(MakePackedTime(25, 10)), 1510);
    EXPECT_EQ(TimeToMinutes(MakePackedTime(0, 0)), 0);
}

// A negative count is converted as a magnitude and then negated. For example, -90 minutes becomes
// -(1 hour 30), which is -(64 + 30).
TEST(PackedTimeTest, MinutesToTimeTruncatesTowardZero)
{
    const struct {
        int minutes;
        PackedTime time;
    } cases[] = {
        {0, 0}, {59, 59}, {60, 64}, {1510, MakePackedTime(25, 10)}, {-30, -30}, {-60, -64}, {-90, -64 - 30}, {-1, -1},
    };
    for (const auto& c : cases) EXPECT_EQ(MinutesToTime(c.minutes), c.time) << c.minutes;
}

// The sum 23:50 + 0:20 stays at 24:10 (1546), and 9:00 - 9:30 gives -30 instead of wrapping to the
// previous day.
TEST(PackedTimeTest, SumsAndDifferencesDoNotWrapAtMidnight)
{
    const struct {
        PackedTime a;
        PackedTime b;
        PackedTime sum;
        PackedTime difference;
    } cases[] = {
        {MakePackedTime(23, 50), MakePackedTime(0, 20), 1546 /* 24:10 */, MakePackedTime(23, 30)},
        {MakePackedTime(10, 15), MakePackedTime(8, 45), MakePackedTime(19, 0), MakePackedTime(1, 30)},
        {MakePackedTime(9, 0), MakePackedTime(9, 30), MakePackedTime(18, 30), -30},
        {MakePackedTime(0, 0), MakePackedTime(1, 30), MakePackedTime(1, 30), -64 - 30},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AddTimes(c.a, c.b), c.sum) << c.a << " + " << c.b;
        EXPECT_EQ(SubtractTimes(c.a, c.b), c.difference) << c.a << " - " << c.b;
    }
}

// The bit for n is 1 shifted left n - 1 places, so 7 gives 64 and 12 gives 0x800. Any n outside
// 1..32 gives 0.
TEST(MaskBitTest, OnlyMembersOneToThirtyTwoHaveABit)
{
    const struct {
        int n;
        std::uint32_t bit;
    } cases[] = {
        {-1, 0}, {0, 0}, {1, 1}, {2, 2}, {7, 64}, {12, 0x800}, {32, 0x80000000u}, {33, 0}, {64, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(MaskBit(c.n), c.bit) << c.n;
}

// ReadToday reads clock.now on each call, so the second call sees the changed moment.
TEST(ReadTodayTest, TakesTheClocksMomentEveryTime)
{
    FakeClock clock;
    clock.now = LocalTime{2001, 11, 28, 9, 5, 42};
    Today today = ReadToday(clock);
    EXPECT_EQ(today.year, 2001);
    EXPECT_EQ(today.month, 11);
    EXPECT_EQ(today.day, 28);
    EXPECT_EQ(today.hour, 9);
    EXPECT_EQ(today.minute, 5);

    clock.now = LocalTime{2077, 12, 31, 23, 59, 0};
    today = ReadToday(clock);
    EXPECT_EQ(today.year, 2077);
    EXPECT_EQ(today.month, 12);
    EXPECT_EQ(today.day, 31);
    EXPECT_EQ(today.hour, 23);
    EXPECT_EQ(today.minute, 59);
}

}  // namespace
}  // namespace dz
