/*
 * Exports stored items to an iCalendar store and reads the text back with libical as an
 * independent reader. ParsedCalendar maps each event's summary to its VEVENT and reads properties,
 * alarm triggers and the days an RRULE yields. The CalendarExport fixture stores items into an
 * ExchangeBench and exports them through ExportToCalendar. Tests cover line folding, UID and
 * DTSTAMP, date and time forms, alarms, not adding events twice, and that a repeat rule yields the
 * same days the store holds.
 */
#include "exchange/calendar_export.h"
#include "exchange/exchange_bench.h"
#include "exchange/exchange_samples.h"
#include "platform/ical_calendar_store.h"

#include <gtest/gtest.h>
#include <libical/ical.h>

#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace dz {
namespace {

using namespace exchange_test;
using namespace repeat_test;


// What an independent reader finds in the file: per summary, its event's
// properties as "NAME:value" texts, and the whole event component.
struct ParsedCalendar {
    // root owns the parsed tree and frees it with icalcomponent_free; the pointers in events point
    // into that tree and are valid only while root lives.
    explicit ParsedCalendar(const std::string& text) : root(icalparser_parse_string(text.c_str()), icalcomponent_free)
    {
        // On a parse failure the test is marked failed and events stays empty.
        EXPECT_NE(root, nullptr);
        if (!root) return;
        // Events are keyed by summary, so tests give their items distinct titles; a later event
        // with the same summary would replace the earlier one.
        for (icalcomponent* event = icalcomponent_get_first_component(root.get(), ICAL_VEVENT_COMPONENT); event;
             event = icalcomponent_get_next_component(root.get(), ICAL_VEVENT_COMPONENT))
            events[icalcomponent_get_summary(event)] = event;
    }

    // The property's value as the file writes it, or "" when the event lacks it.
    std::string Value(const std::string& summary, icalproperty_kind kind) const
    {
        // at throws for an unknown summary instead of inserting an empty entry.
        icalcomponent* event = events.at(summary);
        icalproperty* property = icalcomponent_get_first_property(event, kind);
        if (!property) return "";
        // The _r form returns a buffer the caller owns, freed just below once it has been copied.
        char* text = icalproperty_get_value_as_string_r(property);
        std::string value(text);
        icalmemory_free_buffer(text);
        return value;
    }

    std::string Trigger(const std::string& summary) const
    {
        // Only the event's first alarm is read; no alarm gives an empty text.
        icalcomponent* alarm = icalcomponent_get_first_component(events.at(summary), ICAL_VALARM_COMPONENT);
        if (!alarm) return "";
        char* text = icalproperty_get_value_as_string_r(icalcomponent_get_first_property(alarm, ICAL_TRIGGER_PROPERTY));
        std::string value(text);
        icalmemory_free_buffer(text);
        return value;
    }

    // The start days of the event's occurrences up to its rule's end.
    std::vector<PackedDate> Occurrences(const std::string& summary) const
    {
        icalcomponent* event = events.at(summary);
        const icalrecurrencetype rule =
            icalproperty_get_rrule(icalcomponent_get_first_property(event, ICAL_RRULE_PROPERTY));
        // The iterator walks the rule starting from the event's DTSTART.
        icalrecur_iterator* walk = icalrecur_iterator_new(rule, icalcomponent_get_dtstart(event));
        std::vector<PackedDate> days;
        // The walk stops at libical's null time, past the rule's end, or at 2000 days, so a rule
        // without an end cannot loop forever.
        for (icaltimetype next = icalrecur_iterator_next(walk); !icaltime_is_null_time(next) && days.size() < 2000;
             next = icalrecur_iterator_next(walk))
            days.push_back(MakePackedDate(next.year, next.month, next.day));
        icalrecur_iterator_free(walk);
        return days;
    }

    std::unique_ptr<icalcomponent, void (*)(icalcomponent*)> root;
    std::map<std::string, icalcomponent*> events;
};

struct CalendarExport : testing::Test {
    // Stores with an empty BeforeCopy and all occurrences; ASSERT works in a void helper, so a
    // failed store ends the test.
    void Store(ItemRecord item) { ASSERT_TRUE(bench.change.Store(item, BeforeCopy{}, Occurrences::All)); }

    int Export(bool alarms = false)
    {
        // Everything() selects every stored item; reminders are exported only when a test asks for
        // them.
        RangeFilter filter = Everything();
        filter.exportAlarm = alarms;
        const std::optional<int> added =
            ExportToCalendar(bench.change.store, bench.change.item, filter, bench.codePage, calendar);
        EXPECT_TRUE(added.has_value());
        // Gives -1 when the export failed, a value no count of added events can equal.
        return added.value_or(-1);
    }

    ExchangeBench bench;
    // A fixed stamp makes every DTSTAMP equal kExportStamp.
    IcalCalendarStore calendar{kExportStamp};
};

TEST_F(CalendarExport, WritesAFileThatLibicalReadsWithAUidAndStampOnEveryEventInFoldedCrLfLines)
{
    ItemRecord meeting = MeetingItem();
    meeting.Serial = 0;
    // The trailing colour tag in the memo comes out as its own X- property, so the description
    // holds only the 200 n's.
    SetMemo(meeting.Memo, std::string(200, 'n') + "<col#002>");
    Store(meeting);
    Store(SeriesItem("untimed", Date(2001, 11, 28), 1));
    ASSERT_EQ(Export(), 2);

    const std::string text = calendar.Text();
    std::istringstream lines(text);
    // getline splits at LF, so each line must keep its CR; the limit of 76 counts that CR, leaving
    // the 75 octets RFC 5545 allows per folded line, and the 200-character description forces
    // folding.
    for (std::string line; std::getline(lines, line);) {
        ASSERT_FALSE(line.empty());
        EXPECT_EQ(line.back(), '\r');
        EXPECT_LE(line.size(), 76u) << line;
    }
    const ParsedCalendar parsed(text);
    ASSERT_EQ(parsed.events.size(), 2u);
    for (const auto& [summary, event] : parsed.events) {
        EXPECT_NE(parsed.Value(summary, ICAL_UID_PROPERTY), "") << summary;
        EXPECT_EQ(parsed.Value(summary, ICAL_DTSTAMP_PROPERTY), kExportStamp) << summary;
    }
    EXPECT_EQ(parsed.Value("Meeting", ICAL_LOCATION_PROPERTY), "Room 3");
    EXPECT_EQ(parsed.Value("Meeting", ICAL_DESCRIPTION_PROPERTY), std::string(200, 'n'));
    EXPECT_NE(text.find("X-DUZARODIVAZ-COLOR:2\r\n"), std::string::npos);
}

struct TimesCase {
    std::string title;
    bool hasTime;
    PackedTime start;
    PackedTime end;
    int days;
    std::string dtstart;
    std::string dtend;
};

TEST_F(CalendarExport, PutsUntimedItemsOnWholeDaysMultiDayItemsOverTheirDaysAndLateTimesOnTheNextDay)
{
    // Times past 24:00 fall on the next day, so 25:30 on 2001/11/28 is 01:30 on the 29th. Untimed
    // items ignore their times and end the day after their last day, so three days from 11/28 end
    // on 12/01. A timed three-day item ends at its end time on 11/30, and an end of 0 repeats the
    // start.
    const std::vector<TimesCase> cases{
        {"afternoon", true, MakePackedTime(13, 30), MakePackedTime(15, 0), 1, "20011128T133000", "20011128T150000"},
        {"untimed", false, MakePackedTime(0, 45), MakePackedTime(1, 0), 1, "20011128", "20011129"},
        {"three days", false, 0, 0, 3, "20011128", "20011201"},
        {"camp", true, MakePackedTime(9, 0), MakePackedTime(17, 0), 3, "20011128T090000", "20011130T170000"},
        {"late", true, MakePackedTime(23, 0), MakePackedTime(25, 30), 1, "20011128T230000", "20011129T013000"},
        {"after midnight", true, MakePackedTime(25, 30), MakePackedTime(26, 0), 1, "20011129T013000",
         "20011129T020000"},
        {"no end", true, MakePackedTime(10, 0), 0, 1, "20011128T100000", "20011128T100000"},
    };
    for (const TimesCase& c : cases) {
        ItemRecord item = SeriesItem(c.title, Date(2001, 11, 28), c.days);
        item.HasTime = c.hasTime;
        item.StartTime = c.start;
        item.EndTime = c.end;
        Store(item);
    }
    ASSERT_EQ(Export(), static_cast<int>(cases.size()));
    const ParsedCalendar parsed(calendar.Text());
    for (const TimesCase& c : cases) {
        EXPECT_EQ(parsed.Value(c.title, ICAL_DTSTART_PROPERTY), c.dtstart) << c.title;
        EXPECT_EQ(parsed.Value(c.title, ICAL_DTEND_PROPERTY), c.dtend) << c.title;
    }
    // Untimed starts are written as date values rather than date-times.
    EXPECT_NE(calendar.Text().find("DTSTART;VALUE=DATE:20011128\r\n"), std::string::npos);
}

TEST_F(CalendarExport, GivesARemindersOnlyToItemsWithAnAlarmWhenAsked)
{
    ItemRecord alarmed = Timed(SeriesItem("alarmed", Date(2001, 11, 28), 1), 10, 0);
    alarmed.AlarmEnabled = 1;
    alarmed.LeadTime = 15;
    Store(alarmed);
    Store(Timed(SeriesItem("quiet", Date(2001, 11, 29), 1), 10, 0));

    IcalCalendarStore without{kExportStamp};
    // Without exportAlarm even the alarmed item gets no VALARM.
    ASSERT_EQ(ExportToCalendar(bench.change.store, bench.change.item, Everything(), bench.codePage, without), 2);
    const ParsedCalendar plain(without.Text());
    EXPECT_EQ(plain.Trigger("alarmed"), "");

    ASSERT_EQ(Export(true), 2);
    const ParsedCalendar reminded(calendar.Text());
    // A lead time of 15 minutes becomes a trigger 15 minutes before the start.
    EXPECT_EQ(reminded.Trigger("alarmed"), "-PT15M");
    EXPECT_EQ(reminded.Trigger("quiet"), "");
}

TEST_F(CalendarExport, ExportingTwiceAddsNothingTheSecondTimeEvenThroughTheFile)
{
    Store(MeetingItem());
    Store(SeriesItem("weekly", Date(2001, 12, 3), 1, Weekly(1, Date(2002, 1, 31), Monday)));
    ASSERT_EQ(Export(), 2);
    // A second export finds both events already present and adds none.
    EXPECT_EQ(Export(), 0);

    // A store read back from the text, with another stamp, still recognises both events, so the
    // match does not depend on the first store's in-memory state.
    IcalCalendarStore reread{"20261217T000000Z"};
    ASSERT_TRUE(reread.Read(calendar.Text()));
    EXPECT_EQ(ExportToCalendar(bench.change.store, bench.change.item, Everything(), bench.codePage, reread), 0);
    EXPECT_EQ(ParsedCalendar(reread.Text()).events.size(), 2u);
}

TEST_F(CalendarExport, ARepeatingItemIsOneEventWhoseRuleGivesTheStoredDays)
{
    // Each start is a day its rule yields: 2001/12/3 is the first Monday of December 2001, and
    // 2001/11/22 the fourth Thursday of November.
    const std::vector<ItemRecord> series{
        SeriesItem("daily", Date(2001, 12, 1), 1, Daily(3, Date(2002, 1, 9))),
        SeriesItem("weekly", Date(2001, 12, 3), 1, Weekly(2, Date(2002, 3, 31), Monday | Thursday)),
        SeriesItem("monthly", Date(2001, 12, 31), 1, MonthlyByDate(1, Date(2002, 12, 31), 31)),
        SeriesItem("by position", Date(2001, 12, 3), 1,
                   MonthlyByPosition(1, Date(2002, 12, 31), FirstWeek | FifthWeek, Monday)),
        SeriesItem("yearly", Date(2001, 12, 24), 1, YearlyByDate(1, Date(2010, 12, 31), 12, 24)),
        SeriesItem("yearly by position", Date(2001, 11, 22), 1,
                   YearlyByPosition(1, Date(2008, 12, 31), Month(11), FourthWeek, Thursday)),
    };
    for (ItemRecord item : series) {
        // Each rule's start is set to the item's own date before storing, so the RRULE walk and
        // the stored records begin on the same day.
        RepeatRule rule = DecodeRepeatRule(item.RepeatRule);
        rule.start = item.ItemDate;
        item.RepeatRule = EncodeRepeatRule(rule);
        Store(item);
    }
    ASSERT_EQ(Export(), static_cast<int>(series.size()));
    const ParsedCalendar parsed(calendar.Text());
    for (const ItemRecord& item : series) {
        std::vector<PackedDate> stored;
        // The KeyDates of the stored records with this title are compared with the days the
        // exported rule yields.
        for (const ItemRecord& record : bench.change.Records())
            if (std::string_view(record.Title) == item.Title) stored.push_back(record.KeyDate);
        EXPECT_EQ(DatesText(parsed.Occurrences(item.Title)), DatesText(stored)) << item.Title;
    }
}

}  // namespace
}  // namespace dz
