/*
 * Checks the text form of dates in both directions: FormatDate writes a full date as
 * year/month/day, a year-less date as month/day and a bare day number as itself, and ParseDate
 * reads those three shapes back, refusing years outside 1951..2077 and days that do not exist. The
 * last test walks every value of each shape and requires ParseDate(FormatDate(d)) to give d back.
 */
#include "calendar/date_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

namespace dz {
namespace {


TEST(DateTextTest, FormatsEachFormOfDate)
{
    EXPECT_EQ(FormatDate(MakePackedDate(2001, 11, 28)), u"2001/11/28");
    EXPECT_EQ(FormatDate(MakePackedDate(1951, 1, 1)), u"1951/1/1");
    EXPECT_EQ(FormatDate(MakePackedDate(2077, 12, 31)), u"2077/12/31");
    EXPECT_EQ(FormatDate(MakeYearLessDate(2, 14)), u"2/14");
    EXPECT_EQ(FormatDate(MakeYearLessDate(12, 31)), u"12/31");
    EXPECT_EQ(FormatDate(14), u"14");
    EXPECT_EQ(FormatDate(31), u"31");
}

struct ParseCase {
    std::u16string_view text;
    std::optional<PackedDate> date;
};

// A named empty optional, so that failing rows in the table read as text and outcome.
constexpr std::optional<PackedDate> Fails = std::nullopt;

// The range rows show that both year limits are inclusive: 1951 and 2077 parse, while 1950 and
// 2078 fail.
const ParseCase ParseCases[] = {
    {u"2001/11/28", MakePackedDate(2001, 11, 28)},
    {u"2000/2/29", MakePackedDate(2000, 2, 29)},
    {u"2001/2/29", Fails},
    {u"2001/4/31", Fails},
    {u"1951/1/1", MakePackedDate(1951, 1, 1)},
    {u"2077/12/31", MakePackedDate(2077, 12, 31)},
    {u"1950/12/31", Fails},
    {u"2078/1/1", Fails},
    {u"01/11/28", Fails},  // no century guessing
    {u"2001/0/5", Fails},
    {u"2001/13/5", Fails},
    {u"2001/5/0", Fails},
    {u"2001/5/32", Fails},
    {u"2/14", MakeYearLessDate(2, 14)},
    {u"2/28", MakeYearLessDate(2, 28)},
    {u"2/29", Fails},  // a year-less February has 28 days
    {u"12/31", MakeYearLessDate(12, 31)},
    {u"13/1", Fails},
    {u"4/31", Fails},
    {u"0/1", Fails},
    {u"14", 14},
    {u"1", 1},
    {u"31", 31},
    {u"0", Fails},
    {u"32", Fails},
    {u"", Fails},
    {u"/", Fails},
    {u"abc", Fails},
    // Pieces past the third are ignored; each piece is read from its digits.
    {u"2001/11/28/9", MakePackedDate(2001, 11, 28)},
    {u"2001/11/28/x/y", MakePackedDate(2001, 11, 28)},
    {u"2001/11/28th", MakePackedDate(2001, 11, 28)},
    {u"2001/11/x", Fails},
    {u"2001//11/28", MakePackedDate(2001, 11, 28)},  // empty pieces do not count
    {u"99999999999/1/1", Fails},
};

TEST(DateTextTest, ParsesEachFormWithinItsLimits)
{
    for (const ParseCase& c : ParseCases) {
        // The failure label narrows each UTF-16 unit to a char, which is exact for the ASCII texts
        // in the table.
        EXPECT_EQ(ParseDate(c.text), c.date) << '"' << std::string(c.text.begin(), c.text.end()) << '"';
    }
}

TEST(DateTextTest, EveryDateReadsBackFromItsText)
{
    // The loop checks the end date inside the body and then breaks. NextDay leaves 2077/12/31
    // unchanged and wraps a year-less 12/31 to 1/1, so a date <= end condition would never stop
    // either loop.
    for (PackedDate date = MakePackedDate(1951, 1, 1);; NextDay(date)) {
        ASSERT_EQ(ParseDate(FormatDate(date)), date) << YearOf(date) << "/" << MonthOf(date) << "/" << DayOf(date);
        if (date == MakePackedDate(2077, 12, 31)) break;
    }
    for (PackedDate date = MakeYearLessDate(1, 1);; NextDay(date)) {
        ASSERT_EQ(ParseDate(FormatDate(date)), date) << MonthOf(date) << "/" << DayOf(date);
        if (date == MakeYearLessDate(12, 31)) break;
    }
    for (PackedDate day = 1; day <= 31; ++day) {
        ASSERT_EQ(ParseDate(FormatDate(day)), day) << day;
    }
}

}  // namespace
}  // namespace dz
