// Calendar files as other programs write them (kept in calendars/), each
// imported and every stored day checked.
#include "exchange/calendar_test_support.h"

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace dz {
namespace {

using namespace exchange_test;
using repeat_test::Date;

// Reads the fixture whole in binary mode, so its CRLF line ends reach the import unchanged. A
// missing file only records a failure naming it, and an empty string is still returned and
// imported.
std::string CalendarFile(const std::string& name)
{
    std::ifstream in(std::string(DZ_FIXTURE_DIR) + "/exchange/calendars/" + name, std::ios::binary);
    EXPECT_TRUE(in.good()) << name;
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

// Ends every text with "|", so two lists match only when both their order and their splits match.
// {"a", "b"} gives "a|b|", and an empty list gives an empty string.
std::u16string Joined(const std::vector<std::u16string>& texts)
{
    std::u16string joined;
    for (const std::u16string& text : texts) joined += text + u"|";
    return joined;
}

// One fixture file, the record lines expected from it in RecordLine's form, and the import notes
// in the order the import reports them.
struct FileCase {
    std::string file;
    std::vector<std::string> records;
    std::vector<std::u16string> notes;
    // The last day whose records are compared.
    PackedDate shownUntil = Date(2077, 12, 31);
};

TEST(CalendarFiles, EveryFileOfOtherProgramsStoresTheDaysItsEventsHave)
{
    // Held for the whole test. The Zurich stand-up in the last case shows this: it appears at
    // 17:00 until Zurich's clocks go forward and at 16:00 from 3/31, because Tokyo has no daylight
    // saving.
    const LocalZone tokyo("Asia/Tokyo");
    // Only the last case lowers shownUntil, to the same 2025/4/10 passed to the import. Its weekly
    // series goes on past that day, and those records are not compared.
    const std::vector<FileCase> cases{
        {"exchange_windows_zone_names.ics",
         {"2025/1/6 17:00-18:00 d1  Berlin call", "2025/1/7 9:00-10:00 d1  Mars call"},
         {u"Mars call: its time zone Mars Standard Time is unknown; its times are read as local"}},
        {"google_moved_and_cancelled.ics",
         // The 3/4 occurrence moved to 15:00, the 3/6 one cancelled: the
         // rule's item leaves both days out.
         {"2025/3/3 9:00-9:30 d1 R Stand-up", "2025/3/4 15:00-15:30 d1  Stand-up", "2025/3/5 9:00-9:30 d1 R Stand-up",
          "2025/3/7 9:00-9:30 d1 R Stand-up", "2025/3/15 10:00-11:00 d1 S Call with London"},
         {}},
        {"outlook_weekly_with_exceptions.ics",
         {"2025/2/3 10:00-11:00 d1 RA15 定例会議", "2025/2/5 10:00-11:00 d1 RA15 定例会議",
          "2025/2/12 10:00-11:00 d1 RA15 定例会議", "2025/2/17 10:00-11:00 d1 RA15 定例会議", "2025/2/20 None d3 S 出張",
          "2025/2/21 None d3 S 出張", "2025/2/22 None d3 S 出張", "2025/2/24 10:00-11:00 d1 RA15 定例会議",
          "2025/2/26 10:00-11:00 d1 RA15 定例会議"},
         {}},
        {"apple_tasks_journal_alarms.ics",
         {"2025/3/1 22:00-25:30 d2  Night shift", "2025/3/2 22:00-25:30 d2  Night shift",
          "2025/3/4 10:00-11:00 d1 A20 Dentist", "2025/3/7 9:00-10:00 d1  Book flights(Done 2025/3/8)",
          "2025/3/10 None d1 T Tax return"},
         {u"VJOURNAL Notes: not imported", u"Night shift: a reminder after the start is not kept"}},
        {"nested_calendars.ics",
         {"2025/4/1 None d1  Inner all day", "2025/4/30 8:00-10:00 d1 R Inner timed",
          "2025/5/31 8:00-10:00 d1 R Inner timed", "2025/6/30 8:00-10:00 d1 R Inner timed"},
         {}},
        {"thunderbird_zones_and_untrusted_rules.ics",
         // Daylight saving moves the stand-up an hour earlier here from
         // 3/31, where a rule of its own begins; the excepted 3/17 is left
         // out.
         {"2025/1/7 None d1  Week one review", "2025/3/3 17:00-17:15 d1 R Zurich stand-up",
          "2025/3/10 17:00-17:15 d1 R Zurich stand-up", "2025/3/24 17:00-17:15 d1 R Zurich stand-up",
          "2025/3/31 16:00-16:15 d1 R Zurich stand-up", "2025/4/7 16:00-16:15 d1 R Zurich stand-up"},
         {u"Week one review: its rule FREQ=YEARLY;UNTIL=20270101;BYDAY=TU;BYWEEKNO=1,2 cannot be checked; only its "
          u"first occurrence is kept"},
         Date(2025, 4, 10)},
    };
    // Each file is imported into a fresh bench, so no case sees another's records or is left out
    // as already held.
    for (const FileCase& c : cases) {
        ExchangeBench bench;
        // An untimed item's end is this start plus DefDuration. With a start of 8 and one hour,
        // the import tests expect "None-9:0".
        bench.change.settings.DefStartTime = 9;
        bench.change.settings.DefDuration = MakePackedTime(1, 0);
        const CalendarImport import = ImportCalendar(bench, CalendarFile(c.file), Date(2025, 4, 10));
        std::vector<std::string> shown;
        // Records come in the store's order, and each one is compared with the expected list at
        // the same position.
        for (const ItemRecord& record : bench.change.Records())
            if (record.KeyDate <= c.shownUntil) shown.push_back(RecordLine(record, bench.codePage));
        EXPECT_EQ(shown, c.records) << c.file;
        // Both note lists are joined and turned into UTF-8 first, so a mismatch shows the whole
        // list as one string.
        EXPECT_EQ(Utf16ToUtf8(Joined(import.notes)), Utf16ToUtf8(Joined(c.notes))) << c.file;
        // Every event in these files must become an item or a note; none may be refused.
        EXPECT_TRUE(import.refused.empty()) << c.file;
    }
}

TEST(CalendarFiles, TheMemoKeepsTheDescriptionWithTheMemoPadsLineBreaks)
{
    const LocalZone tokyo("Asia/Tokyo");
    ExchangeBench bench;
    ImportCalendar(bench, CalendarFile("outlook_weekly_with_exceptions.ics"), Date(2025, 4, 10));
    // This is the first stored record, the 2/3 meeting of the weekly series, which carries the
    // description and location.
    const ItemRecord first = bench.change.Records().front();
    EXPECT_EQ(std::string(first.Memo.bytes, first.Memo.length), "Agenda:\r\n1. status\r\n2. plans\r\n");
    EXPECT_STREQ(first.Location, "Room 4");
}

}  // namespace
}  // namespace dz
