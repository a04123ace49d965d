/*
 * Checks that an item written into a calendar file by CalendarFileOf and read back by
 * ItemsOfCalendarFile keeps its uid, its days and its shared content hash, so a sync sees no
 * change. Each case is parsed from item text into a CalendarMember. Its days are those of the item
 * less any listed in the case, and the member then makes the round trip. Further tests cover a
 * moved occurrence that keeps its place in its series, a series from another zone read as several
 * members, and the reasons given for files with nothing to take.
 */
#include "sync/calendar_members.h"

#include "exchange/calendar_test_support.h"
#include "exchange/item_text_parser.h"
#include "platform/iconv_code_page.h"
#include "settings/settings.h"
#include "sync/schedule_items.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace dz {
namespace {

// One uid serves every case, and the file that is read back must report it unchanged.
constexpr const char* kUid = "round-trip@example";

struct MemberCase {
    const char16_t* text;  // the item as the item text gives it
    // Days the schedule no longer holds (single occurrences deleted).
    std::vector<PackedDate> without;
};

// Each test owns a code page and default settings, used both to parse item text and to read
// calendar files.
class CalendarMembersTest : public testing::TestWithParam<MemberCase> {
protected:
    IconvCodePage codePage;
    Settings settings;

    // Parses the case's text with 24-hour times as a CSV import, with 2030/1/1 as the reading
    // date, then takes the item's days and erases each one listed in without. A text that fails to
    // parse marks the test failed but still returns the member.
    CalendarMember MemberOf(const MemberCase& c)
    {
        CalendarMember member;
        const ItemTextReading reading{codePage, TimeStyle::TwentyFourHour, ItemTextDefaultsOf(settings),
                                      MakePackedDate(2030, 1, 1), ItemTextOrigin::CsvImport};
        EXPECT_TRUE(ParseItemText(c.text, reading, member.item));
        member.days = DaysOfItem(member.item);
        // For the stand-up case this drops 2030/12/9 and 2031/1/2, so those two days must travel
        // in the file as days the series skips.
        std::erase_if(member.days, [&](PackedDate day) { return std::ranges::count(c.without, day) > 0; });
        return member;
    }
};

// Every kind of item comes back from its calendar file as the same item,
// as far as a calendar file carries it, on the same days: the sync then
// sees no change where there was none.
const MemberCase kMemberCases[] = {
    {u"表題:会議\n開始:9:00\n終了:10:30\n場所:room 5\n期日:2030/11/28\n", {}},
    {u"表題:休日\n開始:None0:00\n期日:2030/11/29\n", {}},
    {u"表題:trip\n開始:8:00\n終了:18:00\n期日:2030/12/3\n連続:3\n", {}},
    {u"表題:night\n開始:22:00\n終了:25:30\n期日:2030/12/3\n", {}},
    {u"表題:report\n開始:17:00\n終了:17:00\n期日:2030/12/5\nTo:1\n", {}},
    {u"表題:doctor\n開始:11:00\n終了:11:30\n有効:1\n事前:30\n秘:1\n期日:2030/12/6\n", {}},
    {u"表題:memo\n開始:9:00\nﾒﾓ:line one\\nline two<icn#005><col#002>\n期日:2030/12/7\n", {}},
    {u"表題:stand-up\n開始:8:15\n終了:8:30\n期日:2030/12/2\n詳細:週間 2030/12/2 2031/1/27 1 Date 12/2 月 木\n",
     {MakePackedDate(2030, 12, 9), MakePackedDate(2031, 1, 2)}},
    {u"表題:rent\n開始:None0:00\n期日:2030/1/31\n詳細:月間 2030/1/31 2030/12/31 1 Date 1/31\n", {}},
};

TEST_P(CalendarMembersTest, AnItemComesBackFromItsFileAsItWas)
{
    const CalendarMember member = MemberOf(GetParam());
    const std::string file = CalendarFileOf(kUid, {member}, codePage, "20300101T000000Z");
    std::string why;
    const std::optional<CalendarFileItems> read =
        ItemsOfCalendarFile(file, codePage, settings, MakePackedDate(2032, 1, 1), why);
    ASSERT_TRUE(read) << why << '\n' << file;
    EXPECT_EQ(read->uid, kUid);
    ASSERT_EQ(read->members.size(), 1u) << file;
    // Days compare as whole vectors, so their order counts as well as which days there are.
    EXPECT_EQ(read->members[0].days, member.days) << file;
    EXPECT_EQ(SharedContentHash(read->members[0].item, read->members[0].days),
              SharedContentHash(member.item, member.days))
        << file;
}

INSTANTIATE_TEST_SUITE_P(EveryKind, CalendarMembersTest, testing::ValuesIn(kMemberCases));

// A series with 2030/12/9 taken out, plus a separate member that replaces that day, must be
// written as an occurrence with a RECURRENCE-ID and no EXDATE. It must also be read back in the
// same order with replacedDay intact.
TEST_F(CalendarMembersTest, AnOccurrenceStandingApartKeepsItsPlaceInTheSeries)
{
    CalendarMember series = MemberOf(
        {u"表題:stand-up\n開始:8:15\n終了:8:30\n期日:2030/12/2\n詳細:週間 2030/12/2 2030/12/30 1 Date 12/2 月\n",
         {MakePackedDate(2030, 12, 9)}});
    CalendarMember moved = MemberOf({u"表題:stand-up\n開始:10:00\n終了:10:15\n期日:2030/12/10\n", {}});
    // replacedDay links the moved item to the day it stands in for, and the RECURRENCE-ID takes
    // that day with the series' own 8:15 start: 20301209T081500.
    moved.replacedDay = MakePackedDate(2030, 12, 9);
    const std::string file = CalendarFileOf(kUid, {series, moved}, codePage, "20300101T000000Z");
    EXPECT_NE(file.find("RECURRENCE-ID:20301209T081500"), std::string::npos) << file;
    EXPECT_EQ(file.find("EXDATE"), std::string::npos) << file;
    std::string why;
    const std::optional<CalendarFileItems> read =
        ItemsOfCalendarFile(file, codePage, settings, MakePackedDate(2032, 1, 1), why);
    ASSERT_TRUE(read) << why;
    ASSERT_EQ(read->members.size(), 2u);
    EXPECT_EQ(read->members[0].days, series.days);
    EXPECT_EQ(read->members[1].days, moved.days);
    EXPECT_EQ(read->members[1].replacedDay, MakePackedDate(2030, 12, 9));
}

TEST_F(CalendarMembersTest, ASeriesInStretchesLeavesOutTheDaysItsFileTookAway)
{
    // In New York a 9:00 meeting of Zurich moves an hour for two weeks of
    // March, so the series comes in as several rules; the excepted
    // Wednesday is in none of their days.
    const exchange_test::LocalZone newYork("America/New_York");
    const std::string file =
        "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//test//EN\r\nBEGIN:VEVENT\r\nUID:stretches@example\r\n"
        "SUMMARY:stand-up\r\nDTSTART;TZID=Europe/Zurich:20250303T090000\r\n"
        "RRULE:FREQ=WEEKLY;BYDAY=MO,WE;UNTIL=20250430T000000Z\r\n"
        "EXDATE;TZID=Europe/Zurich:20250319T090000\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
    std::string why;
    const std::optional<CalendarFileItems> read =
        ItemsOfCalendarFile(file, codePage, settings, MakePackedDate(2027, 1, 1), why);
    ASSERT_TRUE(read) << why;
    // More than one member shows the rule was split, so the days of all members are pooled before
    // counting.
    ASSERT_GT(read->members.size(), 1u);
    std::vector<PackedDate> days;
    for (const CalendarMember& member : read->members) days.insert(days.end(), member.days.begin(), member.days.end());
    // Each of 2025/3/17 and 3/26 must appear exactly once, so no two stretches share a day, while
    // the excepted 3/19 appears in none.
    EXPECT_EQ(std::ranges::count(days, MakePackedDate(2025, 3, 19)), 0);
    EXPECT_EQ(std::ranges::count(days, MakePackedDate(2025, 3, 17)), 1);
    EXPECT_EQ(std::ranges::count(days, MakePackedDate(2025, 3, 26)), 1);
}

// Both refusals return no value and leave the reason in why. The second shows that a well-formed
// calendar holding no event or task is still refused.
TEST_F(CalendarMembersTest, AFileWithoutItemsSaysWhy)
{
    std::string why;
    EXPECT_FALSE(ItemsOfCalendarFile("no calendar", codePage, settings, 0, why));
    EXPECT_EQ(why, "not a calendar file");
    EXPECT_FALSE(
        ItemsOfCalendarFile("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nEND:VCALENDAR\r\n", codePage, settings, 0, why));
    EXPECT_EQ(why, "holds no event or task with a summary");
}

}  // namespace
}  // namespace dz
