// What the export writes: the days other readers find in it, and what an
// import of it gives back.
#include "exchange/calendar_export.h"
#include "exchange/calendar_test_support.h"
#include "exchange/exchange_samples.h"
#include "platform/ical_calendar_store.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dz {
namespace {

using namespace exchange_test;
using namespace repeat_test;


// The text of the exported component titled `summary`.
std::string ComponentText(const std::string& text, const std::string& summary)
{
    const std::size_t at = text.find("SUMMARY:" + summary + "\r\n");
    if (at == std::string::npos) return "";
    const std::size_t begin = text.rfind("BEGIN:V", at);
    return text.substr(begin, text.find("END:V", at) - begin);
}

struct CalendarRoundTrip : testing::Test {
    void Store(ItemRecord item)
    {
        // Only repeating items get a rule start on the item's day. Single items are stored as they
        // are.
        RepeatRule rule = DecodeRepeatRule(item.RepeatRule);
        if (rule.present) {
            rule.start = item.ItemDate;
            item.RepeatRule = EncodeRepeatRule(rule);
        }
        ASSERT_TRUE(source.change.Store(item, BeforeCopy{}, Occurrences::All)) << item.Title;
    }

    int Export(CalendarStore& calendar)
    {
        // Failing with -1 when nothing is returned makes the caller's count checks fail as well.
        const std::optional<int> added =
            ExportToCalendar(source.change.store, source.change.item, Everything(), source.codePage, calendar);
        EXPECT_TRUE(added.has_value());
        return added.value_or(-1);
    }

    std::string Exported()
    {
        // A new store on each call, so every call exports everything once.
        IcalCalendarStore calendar{kExportStamp};
        Export(calendar);
        return calendar.Text();
    }

    // The days an independent walk of the exported rule, its RDATEs and
    // EXDATEs gives, against the days the schedule holds.
    void ExpectSameDays(const std::string& text, const std::string& title)
    {
        // The reader's own walk of the rule, RDATEs and EXDATEs gives the occurrences. Dates of
        // every event with that summary are gathered, and a failure prints the component.
        const std::optional<CalendarReading> reading = ReadCalendarEvents(text);
        ASSERT_TRUE(reading.has_value());
        std::vector<PackedDate> given;
        for (const CalendarEvent& event : reading->events)
            if (Utf16ToUtf8(event.summary) == title)
                for (const CalendarMoment& moment : event.occurrences) given.push_back(moment.date);
        EXPECT_EQ(DatesText(given), source.change.DaysOf(title)) << title << "\n" << ComponentText(text, title);
    }

    ExchangeBench source;
};

TEST_F(CalendarRoundTrip, EveryOtherWeekCountsItsWeeksFromSunday)
{
    // Saturday and Sunday every other week, from Saturday 2025/1/11. WKST=SU makes readers put
    // each Sunday in the week with the Saturday after it. The rule alone must give the days, with
    // no RDATE or EXDATE.
    Store(SeriesItem("weekend", Date(2025, 1, 11), 1, Weekly(2, Date(2025, 3, 31), Saturday | Sunday)));
    const std::string text = Exported();
    const std::string event = ComponentText(text, "weekend");
    EXPECT_NE(event.find("WKST=SU"), std::string::npos) << event;
    EXPECT_EQ(event.find("EXDATE"), std::string::npos) << event;
    EXPECT_EQ(event.find("RDATE"), std::string::npos) << event;
    ExpectSameDays(text, "weekend");

    ExchangeBench copy;
    // Importing the export must give back the source's records line for line.
    ImportCalendar(copy, text, Date(2030, 1, 1));
    EXPECT_EQ(RecordLines(copy), RecordLines(source));
}

TEST_F(CalendarRoundTrip, MonthEndsAreWrittenSoThatEveryReaderFindsTheStoredDays)
{
    // Monthly on the 31st, monthly on the 30th through a February, the fifth Friday every other
    // month, and yearly on 2/29. The last day is written as BYMONTHDAY=-1 without BYSETPOS or
    // RDATE. Each series must give the schedule's days to an independent reader.
    Store(SeriesItem("last day", Date(2025, 1, 31), 1, MonthlyByDate(1, Date(2025, 12, 31), 31)));
    Store(SeriesItem("thirtieth", Date(2025, 1, 30), 1, MonthlyByDate(1, Date(2026, 3, 31), 30)));
    Store(
        SeriesItem("fifth friday", Date(2025, 1, 31), 1, MonthlyByPosition(2, Date(2026, 12, 31), FifthWeek, Friday)));
    Store(SeriesItem("leap day", Date(2024, 2, 29), 1, YearlyByDate(1, Date(2030, 12, 31), 2, 29)));
    const std::string text = Exported();
    const std::string lastDay = ComponentText(text, "last day");
    EXPECT_NE(lastDay.find("BYMONTHDAY=-1"), std::string::npos) << lastDay;
    EXPECT_EQ(lastDay.find("BYSETPOS"), std::string::npos) << lastDay;
    EXPECT_EQ(lastDay.find("RDATE"), std::string::npos) << lastDay;
    for (const char* title : {"last day", "thirtieth", "fifth friday", "leap day"}) ExpectSameDays(text, title);
}

TEST_F(CalendarRoundTrip, ASecondExportAddsNothingAndItemsOfOneDayStayApart)
{
    Store(Timed(SeriesItem("after midnight", Date(2025, 1, 10), 1), 25, 0));
    // Four same-titled items on one day at different hours, whose title contains '|', plus one at
    // 25:00. All of them must be exported as separate components.
    for (const int hour : {9, 11, 13, 15}) Store(Timed(SeriesItem("|touch", Date(2025, 1, 10), 1), hour, 0));
    IcalCalendarStore calendar{kExportStamp};
    ASSERT_EQ(Export(calendar), 5);
    // Exporting again into the same store finds all five there. A store read from the written text
    // also finds them, so duplicates are recognised from the text alone.
    EXPECT_EQ(Export(calendar), 0);
    IcalCalendarStore reread{kExportStamp};
    ASSERT_TRUE(reread.Read(calendar.Text()));
    EXPECT_EQ(Export(reread), 0);
}

TEST_F(CalendarRoundTrip, SecretToDoMultiDayAndTagsComeBackAsTheyWere)
{
    ItemRecord secret = Timed(SeriesItem("secret", Date(2025, 1, 10), 1), 10, 0);
    secret.EndTime = MakePackedTime(11, 0);
    secret.Secret = 1;
    ItemRecord toDo = SeriesItem("todo", Date(2025, 1, 12), 1);
    toDo.ToDo = 1;
    ItemRecord night = Timed(SeriesItem("night", Date(2025, 1, 14), 2), 22, 0);
    night.EndTime = MakePackedTime(25, 30);
    ItemRecord tagged = Timed(SeriesItem("tagged", Date(2025, 1, 16), 1), 9, 0);
    tagged.EndTime = MakePackedTime(9, 30);
    // The memo's icon and color tags are taken out of DESCRIPTION and written as their own
    // properties. The import below puts them back into the memo.
    SetMemo(tagged.Memo, "first\r\nsecond<icn#005><col#003>");
    tagged.ItemColor = 3;
    tagged.ItemIcon = 5;
    ItemRecord weeklyToDo = SeriesItem("weekly todo", Date(2025, 1, 6), 1, Weekly(1, Date(2025, 2, 28), Monday));
    weeklyToDo.ToDo = 1;
    for (const ItemRecord& item : {secret, toDo, night, tagged, weeklyToDo}) Store(item);

    const std::string text = Exported();
    EXPECT_NE(ComponentText(text, "secret").find("CLASS:PRIVATE"), std::string::npos);
    EXPECT_TRUE(ComponentText(text, "todo").starts_with("BEGIN:VTODO"));
    const std::string taggedEvent = ComponentText(text, "tagged");
    EXPECT_NE(taggedEvent.find("DESCRIPTION:first\\nsecond\r\n"), std::string::npos) << taggedEvent;
    EXPECT_NE(taggedEvent.find("X-DUZARODIVAZ-COLOR:3"), std::string::npos) << taggedEvent;
    EXPECT_NE(taggedEvent.find("X-DUZARODIVAZ-ICON:5"), std::string::npos) << taggedEvent;

    ExchangeBench copy;
    // Secret, to-do, night, tagged and weekly to-do items come back with no notes and the same
    // record lines.
    const CalendarImport import = ImportCalendar(copy, text, Date(2030, 1, 1));
    EXPECT_TRUE(import.notes.empty());
    EXPECT_EQ(RecordLines(copy), RecordLines(source));
    for (const ItemRecord& record : copy.change.Records()) {
        if (std::string_view(record.Title) != "tagged") continue;
        EXPECT_EQ(std::string(record.Memo.bytes, record.Memo.length), "first\r\nsecond<icn#005><col#003>");
    }
}

TEST_F(CalendarRoundTrip, AnExportIntoAFileOfAnotherProgramKeepsEveryByteOfIt)
{
    // The text has an unknown calendar property, an empty LOCATION, an unparsable DTEND, an empty
    // X- property and an unknown component. All of them must stay byte for byte.
    const std::string foreign =
        "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//other//EN\r\nX-OTHER-THING:kept\r\n"
        "BEGIN:VEVENT\r\nUID:1\r\nDTSTAMP:20250101T000000Z\r\nDTSTART:20250105T100000\r\nSUMMARY:theirs\r\n"
        "LOCATION:\r\nDTEND:not a time\r\nX-EMPTY:\r\nEND:VEVENT\r\n"
        "BEGIN:X-SOMETHING\r\nX-A:1\r\nEND:X-SOMETHING\r\nEND:VCALENDAR\r\n";
    Store(Timed(SeriesItem("ours", Date(2025, 1, 6), 1), 9, 0));
    IcalCalendarStore calendar{kExportStamp};
    ASSERT_TRUE(calendar.Read(foreign));
    ASSERT_EQ(Export(calendar), 1);
    const std::string text = calendar.Text();
    const std::string head = foreign.substr(0, foreign.rfind("END:VCALENDAR"));
    // Everything before the foreign END:VCALENDAR must open the result, and our component is added
    // just before the end.
    EXPECT_TRUE(text.starts_with(head)) << text;
    EXPECT_TRUE(text.ends_with("END:VEVENT\r\nEND:VCALENDAR\r\n")) << text;
    // No X-LIC-ERROR property may be written, the kind libical adds for values it cannot parse,
    // such as the DTEND here.
    EXPECT_EQ(text.find("X-LIC-ERROR"), std::string::npos) << text;
    EXPECT_NE(ComponentText(text, "ours"), "");
}

}  // namespace
}  // namespace dz
