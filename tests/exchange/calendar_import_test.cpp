/*
 * Tests the import of iCalendar text into schedule items. ReadCalendarEvents parses the text into
 * a CalendarReading, or gives nothing when the text is no calendar. ItemsOfCalendar turns the
 * reading into items, notes and refused titles, using a code page, the settings, a predicate that
 * says whether the schedule already holds an item, and a date. StoreImportedItems then stores the
 * items. The fixture's bench is both the target and the store the predicate searches, so a Read
 * after an Import leaves out what the Import stored. The cases cover single events, repeats kept
 * as our rules, split into several rules or into single items, time zones, export round trips and
 * files from other programs.
 */
#include "exchange/calendar_import.h"
#include "exchange/calendar_events.h"
#include "exchange/calendar_export.h"
#include "exchange/calendar_test_support.h"
#include "exchange/exchange_bench.h"
#include "exchange/schedule_holds.h"
#include "platform/ical_calendar_store.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace dz {
namespace {

using namespace exchange_test;
using namespace repeat_test;

// A calendar file around the given events, each "BEGIN:VEVENT ... END:VEVENT"
// written one property a line.
std::string Calendar(const std::string& events)
{
    // Each '|' in `events` becomes a CRLF line break: "A|B" gives "A\r\nB\r\n". When no '|' is
    // left, find returns npos, min clamps it to the size, and `from` then moves past the end,
    // which stops the loop.
    std::string text = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//test//EN\r\n";
    for (std::size_t from = 0; from < events.size();) {
        const std::size_t to = std::min(events.find('|', from), events.size());
        text += events.substr(from, to - from) + "\r\n";
        from = to + 1;
    }
    return text + "END:VCALENDAR\r\n";
}

struct CalendarImporting : testing::Test {
    CalendarImport Read(const std::string& text)
    {
        const std::optional<CalendarReading> reading = ReadCalendarEvents(text);
        // A text that does not read records a failure, and the empty import returned makes the
        // caller's item checks fail as well.
        EXPECT_TRUE(reading.has_value());
        if (!reading) return {};
        // The predicate searches the bench's own store, so items stored by an earlier Import are
        // left out of this one.
        return ItemsOfCalendar(
            *reading, bench.codePage, bench.change.settings,
            [this](const ItemRecord& item) { return ScheduleHolds(bench.change.store, bench.change.item, item); },
            Date(2004, 1, 1));
    }

    bool Import(const std::string& text)
    {
        CalendarImport import = Read(text);
        // Stores the items along with the import's leftOut list and returns whether storing
        // succeeded.
        return StoreImportedItems(bench.change.context, import.items, import.leftOut);
    }

    // Shared by Read and Import, and reachable by the tests, which check its records.
    ExchangeBench bench;
};

struct EventCase {
    std::string event;
    // What the item holds: title, date, time or None, end time, days,
    // alarm and lead, and whether it repeats.
    std::string item;
};

// StartTime / 64 gives the hour and % 64 the minute, printed without padding, so 11:00 shows as
// "11:0". The end is printed even for untimed items, and " repeats" is added only when a rule is
// stored.
std::string Described(const ItemRecord& item)
{
    return std::string(item.Title) + " " + DatesText({item.ItemDate}) + " " +
           (item.HasTime ? std::to_string(item.StartTime / 64) + ":" + std::to_string(item.StartTime % 64) : "None") +
           "-" + std::to_string(item.EndTime / 64) + ":" + std::to_string(item.EndTime % 64) + " days " +
           std::to_string(item.ConsecutiveDays) + " alarm " + std::to_string(item.AlarmEnabled) + "/" +
           std::to_string(item.LeadTime) + (item.RepeatRule.length ? " repeats" : "");
}

TEST_F(CalendarImporting, TurnsEachEventIntoAnItem)
{
    // Untimed items get end 9:0 (8 plus one hour). Items without a VALARM show lead 15 with the
    // alarm off.
    bench.change.settings.DefStartTime = 8;
    bench.change.settings.DefDuration = MakePackedTime(1, 0);
    bench.change.settings.DefLeadTime = 15;
    // End dates of all-day events are exclusive: 1/5 to 1/8 gives 3 days. Timed events count
    // calendar days: 1/5 9:00 to 1/7 17:00 gives 3. An end at 1:30 the next day stays on one day
    // as 25:30, and an end at 0:00 on 1/7 becomes 24:0 on 2 days. TRIGGER:-PT30M turns the alarm
    // on with lead 30.
    const std::vector<EventCase> cases{
        {"SUMMARY:timed|DTSTART:20020105T093000|DTEND:20020105T110000", "timed 2002/1/5 9:30-11:0 days 1 alarm 0/15"},
        {"SUMMARY:all day|DTSTART;VALUE=DATE:20020105|DTEND;VALUE=DATE:20020106",
         "all day 2002/1/5 None-9:0 days 1 alarm 0/15"},
        {"SUMMARY:holiday|DTSTART;VALUE=DATE:20020105|DTEND;VALUE=DATE:20020108",
         "holiday 2002/1/5 None-9:0 days 3 alarm 0/15"},
        {"SUMMARY:no end|DTSTART;VALUE=DATE:20020105", "no end 2002/1/5 None-9:0 days 1 alarm 0/15"},
        {"SUMMARY:camp|DTSTART:20020105T090000|DTEND:20020107T170000", "camp 2002/1/5 9:0-17:0 days 3 alarm 0/15"},
        {"SUMMARY:night|DTSTART:20020105T230000|DTEND:20020106T013000", "night 2002/1/5 23:0-25:30 days 1 alarm 0/15"},
        {"SUMMARY:to midnight|DTSTART:20020105T100000|DTEND:20020107T000000",
         "to midnight 2002/1/5 10:0-24:0 days 2 alarm 0/15"},
        {"SUMMARY:reminded|DTSTART:20020105T100000|DURATION:PT1H|BEGIN:VALARM|ACTION:DISPLAY|TRIGGER:-PT30M|"
         "END:VALARM",
         "reminded 2002/1/5 10:0-11:0 days 1 alarm 1/30"},
        {"SUMMARY:weekly|DTSTART:20020107T100000|DTEND:20020107T110000|RRULE:FREQ=WEEKLY;BYDAY=MO,TH;UNTIL=20020131",
         "weekly 2002/1/7 10:0-11:0 days 1 alarm 0/15 repeats"},
        {"SUMMARY:daily|DTSTART;VALUE=DATE:20020107|RRULE:FREQ=DAILY;INTERVAL=2;COUNT=3",
         "daily 2002/1/7 None-9:0 days 1 alarm 0/15 repeats"},
    };
    for (const EventCase& c : cases) {
        // Each event is wrapped alone in a calendar and must give exactly one item.
        const CalendarImport import = Read(Calendar("BEGIN:VEVENT|" + c.event + "|END:VEVENT"));
        ASSERT_EQ(import.items.size(), 1u) << c.event;
        EXPECT_EQ(Described(import.items[0]), c.item);
    }
}

TEST_F(CalendarImporting, KeepsTheTextsAndGivesTheMemoPadsLineBreaks)
{
    const CalendarImport import = Read(Calendar(
        "BEGIN:VEVENT|SUMMARY:会議|LOCATION:Room 3|DESCRIPTION:first\\nsecond, \"quoted\"|DTSTART:20020105T100000|"
        "END:VEVENT"));
    ASSERT_EQ(import.items.size(), 1u);
    // The title is turned into the bench's code page. The escaped "\n" in the description becomes
    // CRLF, and commas and quotes stay as they are.
    EXPECT_EQ(std::string(import.items[0].Title), bench.codePage.ToMultiByte(u"会議"));
    EXPECT_STREQ(import.items[0].Location, "Room 3");
    EXPECT_EQ(std::string(import.items[0].Memo.bytes, import.items[0].Memo.length), "first\r\nsecond, \"quoted\"");
}

TEST_F(CalendarImporting, ARuleOfOursGivesTheSameDaysAndAnyOtherBecomesOneItemPerOccurrence)
{
    // The weekly MO,TH rule and the daily rule with an EXDATE are kept as our rules, 1/2 left out.
    // The "last Friday" rule (-1FR) and the RDATE are stored as one item per occurrence, as
    // ruleCarriers confirms below.
    ASSERT_TRUE(Import(Calendar(
        "BEGIN:VEVENT|SUMMARY:weekly|DTSTART:20020107T100000|RRULE:FREQ=WEEKLY;BYDAY=MO,TH;UNTIL=20020118|END:VEVENT|"
        "BEGIN:VEVENT|SUMMARY:last friday|DTSTART:20020125T100000|RRULE:FREQ=MONTHLY;BYDAY=-1FR;COUNT=3|END:VEVENT|"
        "BEGIN:VEVENT|SUMMARY:excepted|DTSTART:20020101T090000|RRULE:FREQ=DAILY;COUNT=4|"
        "EXDATE:20020102T090000|END:VEVENT|"
        "BEGIN:VEVENT|SUMMARY:added|DTSTART:20020101T090000|RDATE:20020110T090000|END:VEVENT")));
    EXPECT_EQ(bench.change.DaysOf("weekly"), "2002/1/7 2002/1/10 2002/1/14 2002/1/17");
    EXPECT_EQ(bench.change.DaysOf("last friday"), "2002/1/25 2002/2/22 2002/3/29");
    EXPECT_EQ(bench.change.DaysOf("excepted"), "2002/1/1 2002/1/3 2002/1/4");
    EXPECT_EQ(bench.change.DaysOf("added"), "2002/1/1 2002/1/10");
    std::set<std::string> ruleCarriers;
    for (const ItemRecord& record : bench.change.Records())
        if (record.RepeatRule.length) ruleCarriers.insert(record.Title);
    EXPECT_EQ(ruleCarriers, (std::set<std::string>{"weekly", "excepted"}));
}

// The rules of the records titled `title`, one line each: first day, "-"
// last day, as our rules carry them.
std::set<std::string> RulesOf(const ExchangeBench& bench, std::string_view title)
{
    std::set<std::string> rules;
    for (const ItemRecord& record : bench.change.Records()) {
        if (std::string_view(record.Title) != title) continue;
        const RepeatRule rule = DecodeRepeatRule(record.RepeatRule);
        // A record with a rule gives "first-last hour", and one without a rule gives "day once".
        // Because the result is a set, records with the same line count once.
        rules.insert(rule.present ? DatesText({rule.start}) + "-" + DatesText({rule.end}) + " " +
                                        std::to_string(record.StartTime / 64) + "h"
                                  : DatesText({record.KeyDate}) + " once");
    }
    return rules;
}

TEST_F(CalendarImporting, ASeriesWithExceptedDaysIsOneRuleThatLeavesThemOut)
{
    // Daily from 1/1 to 1/6 without 1/2 and 1/4 is one rule whose days skip the excepted ones. An
    // open weekly rule gets an end of 2077/12/27, the last Monday of 2077. The RECURRENCE-ID
    // component sharing UID m moves 1/3 to 12:00. The rule then leaves out 1/3, and a single item
    // holds that day.
    ASSERT_TRUE(Import(
        Calendar("BEGIN:VEVENT|SUMMARY:daily|DTSTART:20020101T090000|RRULE:FREQ=DAILY;UNTIL=20020106T090000|"
                 "EXDATE:20020102T090000,20020104T090000|END:VEVENT|"
                 "BEGIN:VEVENT|SUMMARY:endless|DTSTART:20020107T100000|RRULE:FREQ=WEEKLY;BYDAY=MO|"
                 "EXDATE:20020114T100000|END:VEVENT|"
                 "BEGIN:VEVENT|UID:m|SUMMARY:moved|DTSTART:20020101T080000|RRULE:FREQ=DAILY;COUNT=4|END:VEVENT|"
                 "BEGIN:VEVENT|UID:m|SUMMARY:moved|RECURRENCE-ID:20020103T080000|DTSTART:20020103T120000|END:VEVENT")));
    EXPECT_EQ(bench.change.DaysOf("daily"), "2002/1/1 2002/1/3 2002/1/5 2002/1/6");
    EXPECT_EQ(RulesOf(bench, "daily"), (std::set<std::string>{"2002/1/1-2002/1/6 9h"}));
    EXPECT_EQ(RulesOf(bench, "endless"), (std::set<std::string>{"2002/1/7-2077/12/27 10h"}));
    // Only the start is compared, to show 1/14 left out without listing the days up to 2077.
    EXPECT_EQ(bench.change.DaysOf("endless").substr(0, 30), "2002/1/7 2002/1/21 2002/1/28 2");
    EXPECT_EQ(RulesOf(bench, "moved"), (std::set<std::string>{"2002/1/1-2002/1/4 8h", "2002/1/3 once"}));
    EXPECT_EQ(bench.change.DaysOf("moved"), "2002/1/1 2002/1/2 2002/1/3 2002/1/4");
    // A second import finds every item already there.
    const CalendarImport again =
        Read(Calendar("BEGIN:VEVENT|SUMMARY:daily|DTSTART:20020101T090000|RRULE:FREQ=DAILY;UNTIL=20020106T090000|"
                      "EXDATE:20020102T090000,20020104T090000|END:VEVENT"));
    // The same series read again is already held, so ItemsOfCalendar gives no items.
    EXPECT_TRUE(again.items.empty());
}

TEST_F(CalendarImporting, ASeriesWhoseLocalTimeMovesBecomesOneRuleForEachStretchAtOneTime)
{
    // Zurich and New York change their clocks on different Sundays: for
    // two weeks of March and one of October-November a 9:00 meeting in
    // Zurich is an hour later in New York.
    const LocalZone newYork("America/New_York");
    const std::string zurich = "TZID=Europe/Zurich:";
    // At 9:00 in Zurich it is 3:00 in New York while both zones are on the same kind of time.
    // Between the US change (3/9) and the European one (3/30) it is 4:00, and again between 10/26
    // and 11/2. Each stretch gets its own rule. The last rule ends on 12/29, the last Monday or
    // Wednesday before the UNTIL.
    ASSERT_TRUE(Import(Calendar("BEGIN:VEVENT|SUMMARY:stand-up|DTSTART;" + zurich +
                                "20250303T090000|RRULE:FREQ=WEEKLY;BYDAY=MO,WE;UNTIL=20251231T000000Z|EXDATE;" +
                                zurich + "20250319T090000|END:VEVENT")));
    EXPECT_EQ(RulesOf(bench, "stand-up"),
              (std::set<std::string>{"2025/3/3-2025/3/5 3h", "2025/3/10-2025/3/26 4h", "2025/3/31-2025/10/22 3h",
                                     "2025/10/27-2025/10/29 4h", "2025/11/3-2025/12/29 3h"}));
    const std::string days = bench.change.DaysOf("stand-up");
    EXPECT_EQ(days.find("2025/3/19"), std::string::npos);
    // The excepted 3/19 is gone, while its neighbours 3/17 and 3/24 remain.
    EXPECT_NE(days.find("2025/3/17 2025/3/24"), std::string::npos);
}

TEST_F(CalendarImporting, LeavesOutWhatTheScheduleAlreadyHoldsSoASecondImportAddsNothing)
{
    const std::string text = Calendar(
        "BEGIN:VEVENT|SUMMARY:once|DTSTART:20020105T100000|END:VEVENT|"
        "BEGIN:VEVENT|SUMMARY:all day|DTSTART;VALUE=DATE:20020105|END:VEVENT|"
        "BEGIN:VEVENT|SUMMARY:twice in the file|DTSTART:20020106T100000|END:VEVENT|"
        "BEGIN:VEVENT|SUMMARY:twice in the file|DTSTART:20020106T100000|END:VEVENT");
    ASSERT_TRUE(Import(text));
    // The event repeated in the file is stored once, which gives three records from four events.
    EXPECT_EQ(bench.change.Records().size(), 3u);
    const CalendarImport again = Read(text);
    EXPECT_TRUE(again.items.empty());
    // All four events count as present, the repeated one included, and none is offered again.
    EXPECT_EQ(again.present, 4);
}

TEST_F(CalendarImporting, RefusesATextThatIsNoCalendarAndReportsEventsItCannotTake)
{
    EXPECT_EQ(ReadCalendarEvents("not a calendar"), std::nullopt);
    EXPECT_EQ(ReadCalendarEvents(""), std::nullopt);
    const CalendarImport import =
        Read(Calendar("BEGIN:VEVENT|DTSTART:20020105T100000|END:VEVENT|"
                      "BEGIN:VEVENT|SUMMARY:too early|DTSTART:19000105T100000|END:VEVENT|"
                      "BEGIN:VEVENT|SUMMARY:no start|END:VEVENT|"
                      "BEGIN:VEVENT|SUMMARY:every hour|DTSTART:20020105T100000|RRULE:FREQ=HOURLY|END:VEVENT"));
    EXPECT_TRUE(import.items.empty());
    // Refused texts are the titles of events with a start before what the schedule holds, no
    // start, or an hourly rule with no BYHOUR. The untitled event comes first in the file but is
    // listed last, as an empty title.
    EXPECT_EQ(import.refused, (std::vector<std::u16string>{u"too early", u"no start", u"every hour", u""}));
}

TEST_F(CalendarImporting, WhatTheExportWritesComesBackAsTheSameRecords)
{
    ExchangeBench source;
    const std::vector<ItemRecord> items{
        Timed(SeriesItem("timed", Date(2001, 11, 28), 1), 9, 15),
        SeriesItem("untimed", Date(2001, 11, 28), 1),
        SeriesItem("three days", Date(2001, 11, 29), 3),
        Timed(SeriesItem("daily", Date(2001, 12, 1), 1, Daily(2, Date(2001, 12, 9))), 7, 0),
        SeriesItem("weekly", Date(2001, 12, 3), 1, Weekly(1, Date(2002, 1, 31), Monday | Thursday)),
        SeriesItem("monthly", Date(2001, 12, 31), 1, MonthlyByDate(1, Date(2002, 6, 30), 31)),
        SeriesItem("by position", Date(2001, 12, 3), 2, MonthlyByPosition(2, Date(2002, 12, 31), FirstWeek, Monday)),
        SeriesItem("yearly", Date(2001, 12, 24), 1, YearlyByDate(1, Date(2010, 12, 31), 12, 24)),
    };
    // Each item is copied. Its rule is made to start on the item's day, and timed items end an
    // hour after they start.
    for (ItemRecord item : items) {
        RepeatRule rule = DecodeRepeatRule(item.RepeatRule);
        rule.start = item.ItemDate;
        item.RepeatRule = EncodeRepeatRule(rule);
        if (item.HasTime) item.EndTime = static_cast<PackedTime>(item.StartTime + MakePackedTime(1, 0));
        ASSERT_TRUE(source.change.Store(item, BeforeCopy{}, Occurrences::All));
    }
    IcalCalendarStore calendar{"20261216T120000Z"};
    // The fixed stamp keeps the export text the same on every run. Every stored item must be
    // exported.
    ASSERT_EQ(ExportToCalendar(source.change.store, source.change.item, Everything(), source.codePage, calendar),
              static_cast<int>(items.size()));

    ASSERT_TRUE(Import(calendar.Text()));
    // The imported records must match the source's line for line. Only the three non-repeating
    // titles may be without a rule, so every exported rule comes back as a rule and not as single
    // items.
    EXPECT_EQ(bench.change.Lines(), source.change.Lines());
    const std::set<std::string_view> once{"timed", "untimed", "three days"};
    for (const ItemRecord& record : bench.change.Records())
        EXPECT_EQ(record.RepeatRule.length != 0, !once.contains(record.Title)) << record.Title;
}

TEST_F(CalendarImporting, ARuleLibicalMayExpandWronglyIsWalkedAgainAndKeptWholeOnlyWhenBothWalksAgree)
{
    struct WeakRule {
        std::string start;
        std::string rule;
        std::string days;  // nothing when only the first occurrence is kept
    };
    // When days are given, the whole series is kept: BYYEARDAY=100 falls on 4/9 in the leap year
    // 2004, and -307 is 2/28 in 2002. An empty `days` means only the first occurrence is stored,
    // with one note that says so.
    const std::vector<WeakRule> cases{
        {"20020410T120000", "FREQ=YEARLY;BYYEARDAY=100;COUNT=3", "2002/4/10 2003/4/10 2004/4/9"},
        {"20020101T120000", "FREQ=HOURLY;BYHOUR=12;COUNT=3", "2002/1/1 2002/1/2 2002/1/3"},
        {"20020228T120000", "FREQ=YEARLY;BYYEARDAY=-1,-307;UNTIL=20031231T235959",
         "2002/2/28 2002/12/31 2003/2/28 2003/12/31"},
        {"20020130T120000", "FREQ=DAILY;BYMONTHDAY=-1,-2;COUNT=5", ""},
        {"20020108T120000", "FREQ=YEARLY;BYWEEKNO=1,2;BYDAY=TU;UNTIL=20040101",
         "2002/1/8 2002/12/31 2003/1/7 2003/12/30"},
        {"20020101T120000", "FREQ=YEARLY;BYWEEKNO=1,2;UNTIL=20040101", ""},
        {"20020101T120000", "FREQ=HOURLY;BYHOUR=12;BYYEARDAY=-366;COUNT=3", ""},
        {"20020101T120000", "FREQ=YEARLY;BYWEEKNO=20;BYSETPOS=1;COUNT=2", ""},
    };
    for (const WeakRule& c : cases) {
        ExchangeBench target;
        const std::optional<CalendarReading> reading = ReadCalendarEvents(
            Calendar("BEGIN:VEVENT|SUMMARY:weak|DTSTART:" + c.start + "|RRULE:" + c.rule + "|END:VEVENT"));
        ASSERT_TRUE(reading.has_value());
        // The predicate never reports an item as held, so nothing is left out.
        const CalendarImport import = ItemsOfCalendar(
            *reading, target.codePage, target.change.settings, [](const ItemRecord&) { return false; },
            Date(2030, 1, 1));
        ASSERT_TRUE(StoreImportedItems(target.change.context, import.items, import.leftOut));
        // This is the first occurrence's day, which is all the schedule holds when `days` is
        // empty.
        const std::string first = DatesText({reading->events.at(0).start.date});
        EXPECT_EQ(target.change.DaysOf("weak"), c.days.empty() ? first : c.days) << c.rule;
        EXPECT_EQ(import.notes.size(), c.days.empty() ? 1u : 0u) << c.rule;
        if (c.days.empty() && !import.notes.empty()) {
            EXPECT_NE(import.notes[0].find(u"only its first occurrence is kept"), std::u16string::npos) << c.rule;
        }
    }
}

TEST_F(CalendarImporting, ReadsTheTimeZoneNamesWindowsWritesWithoutADefinition)
{
    // Held for the whole test, so the expected start times are in UTC.
    const LocalZone utc("UTC");
    // Noon on 2025/1/15 in the zone each name stands for, as UTC shows it.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"W. Europe Standard Time", "11:0"},
        {"Arabian Standard Time", "8:0"},
        {"India Standard Time", "6:30"},
        {"Nepal Standard Time", "6:15"},
        {"Argentina Standard Time", "15:0"},
        {"Newfoundland Standard Time", "15:30"},
        {"Dateline Standard Time", "0:0"},
        {"Line Islands Standard Time", "22:0"},
        {"Pacific Standard Time (Mexico)", "20:0"},
        {"Chatham Islands Standard Time", "22:15"},
        {"Mars Standard Time", "12:0"},
    };
    for (const auto& [zone, utcTime] : cases) {
        const CalendarImport import =
            Read(Calendar("BEGIN:VEVENT|SUMMARY:call|DTSTART;TZID=\"" + zone + "\":20250115T120000|END:VEVENT"));
        ASSERT_EQ(import.items.size(), 1u) << zone;
        const ItemRecord& item = import.items[0];
        EXPECT_EQ(std::to_string(item.StartTime / 64) + ":" + std::to_string(item.StartTime % 64), utcTime) << zone;
    }
}

TEST_F(CalendarImporting, AnEndlessSeriesNoRuleOfOursGivesIsKeptAsSingleItemsUpToTheBound)
{
    const CalendarImport import =
        Read(Calendar("BEGIN:VEVENT|SUMMARY:endless|DTSTART:20020101T100000|RRULE:FREQ=MONTHLY;BYMONTHDAY=1,15|"
                      "EXDATE:20020115T100000|END:VEVENT"));
    // The 1st and 15th from 2002/1/1 up to the bound 2004/1/1, less one.
    EXPECT_EQ(import.items.size(), 48u);
    // The bound is included.
    EXPECT_EQ(import.items.back().ItemDate, Date(2004, 1, 1));
    for (const ItemRecord& item : import.items) EXPECT_EQ(item.RepeatRule.length, 0);
    EXPECT_EQ(import.notes,
              (std::vector<std::u16string>{u"endless: its repeats are kept as single items up to 2004/1/1"}));
    // SinglesUntil adds two years, and a 2/29 start falls back to 2/28 in the year without a leap
    // day.
    EXPECT_EQ(SinglesUntil(Date(2024, 2, 29)), Date(2026, 2, 28));
}

// Calendars written by other programs, as a Debian package ships them for
// its own tests.
TEST_F(CalendarImporting, ReadsTheCalendarsOfOtherProgramsImportingOrReportingEveryEvent)
{
    const std::filesystem::path folder = "/usr/lib/python3/dist-packages/icalendar/tests";
    // The test is skipped when the folder is missing. Files that do not read as calendars are
    // passed over without failing.
    if (!std::filesystem::is_directory(folder)) GTEST_SKIP() << "python3-icalendar is not installed";
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".ics") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), {});
        const std::optional<CalendarReading> reading = ReadCalendarEvents(text);
        if (!reading) continue;
        ++files;
        std::size_t entries = 0;
        // Counts every VEVENT and VTODO start in the text, which is an upper bound on what the
        // reading may hold.
        for (const char* begin : {"BEGIN:VEVENT", "BEGIN:VTODO"})
            for (std::size_t at = text.find(begin); at != std::string::npos; at = text.find(begin, at + 1)) ++entries;
        // Every event and task is read, unreadable or named as skipped
        // (cancelled), unless components of its UID moved or cancelled all
        // of its occurrences.
        EXPECT_LE(reading->events.size() + reading->unreadable.size(), entries) << entry.path();
        ExchangeBench target;
        CalendarImport import = ItemsOfCalendar(
            *reading, target.codePage, target.change.settings, [](const ItemRecord&) { return false; },
            Date(2030, 1, 1));
        std::size_t unnamed = 0;
        for (const CalendarEvent& event : reading->events)
            if (event.summary.empty()) ++unnamed;
        // Each unreadable component and each event without a summary must be refused, and nothing
        // else.
        EXPECT_EQ(import.refused.size(), reading->unreadable.size() + unnamed) << entry.path();
        EXPECT_TRUE(StoreImportedItems(target.change.context, import.items, import.leftOut)) << entry.path();
    }
    // Guards against the test passing after reading almost no files.
    EXPECT_GE(files, 10);
}

}  // namespace
}  // namespace dz
