/*
 * Tests the CSV export and import through ExchangeBench: Export writes a header and quoted rows,
 * Read parses a file into records, and Import stores them in the schedule. Byte-exact expectations
 * pin down the header, the quoting and the time formats. A schedule holding one item of every kind
 * must survive export, import and export again in both time styles. Further tests cover defaults
 * for short rows, the flag choices, taking back a whole import, distinct serials, and the range
 * and kind filters.
 */
#include "exchange/exchange_bench.h"
#include "exchange/exchange_samples.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dz {
namespace {

using namespace exchange_test;
using namespace repeat_test;

// The header the export writes: one quoted caption per column, in the order every row below uses,
// ended by CR LF. Cp932 turns it into code-page bytes before any comparison.
constexpr std::u16string_view kHeader =
    u"\"表題\",\"開始\",\"終了\",\"場所\",\"有効\",\"事前\",\"ﾒﾓ\",\"期日\",\"連続\",\"詳細\",\"月\",\"週\",\"日\","
    u"\"To\",\"秘\"\r\n";

TEST(CsvExport, WritesTheHeaderAndTheMeetingRowByteForByte)
{
    ExchangeBench bench({MeetingItem()});
    // Memo markup such as <col#002> is written as it stands, and the five flags close the row as 1
    // or 0.
    EXPECT_EQ(bench.Export(), Cp932(kHeader) +
                                  "\"Meeting\",\"10:00\",\"11:00\",\"Room 3\",\"1\",\"15\",\"Bring notes<col#002>\","
                                  "\"2001/11/28\",\"1\",\"None\",\"1\",\"1\",\"1\",\"0\",\"0\"\r\n");
}

TEST(CsvExport, WritesTwelveHourTimesAndUntimedItemsWithTheirStoredTime)
{
    ItemRecord item = store_test::Item(Date(2001, 11, 28), "lunch", 0, MakePackedTime(13, 30));
    item.EndTime = MakePackedTime(15, 0);
    ExchangeBench bench({item});
    // substr drops the header bytes, and the row is cut at its first empty field, the blank
    // location. That leaves title, start and end, where the untimed item's stored 13:30 and 15:00
    // follow None in twelve-hour form.
    const std::string row = bench.Export(Everything(), TimeStyle::TwelveHour).substr(Cp932(kHeader).size());
    EXPECT_EQ(row.substr(0, row.find(",\"\",")), "\"lunch\",\"None1:30pm\",\"None3:00pm\"");
}

// A rule as the repeat dialog leaves it for an item of `date`: starting
// there, and with the date's month and day where the rule has none.
RepeatRule From(PackedDate date, RepeatRule rule)
{
    rule.start = date;
    // The low five bits hold the day and 0x1E0 the month. A rule day of 0 takes the date's day,
    // and a monthDay below 32, which has no month bits, takes the date's month.
    const PackedDate day = rule.monthDay & 31 ? rule.monthDay & 31 : date & 31;
    if (rule.monthDay < 32) rule.monthDay = static_cast<PackedDate>((date & 0x1E0) | day);
    return rule;
}

// A schedule with one of everything an item can be, stored as the program
// stores it: every day of every occurrence.
void StoreOneOfEverything(ExchangeBench& bench)
{
    // Nine series covering timed, untimed and multi-day items and every repeat kind; the
    // round-trip test counts on exactly nine rows.
    std::vector<ItemRecord> items{
        Timed(SeriesItem("timed", Date(2001, 11, 28), 1), 9, 15),
        SeriesItem("untimed", Date(2001, 11, 28), 1),
        SeriesItem("three days", Date(2001, 11, 29), 3),
        Timed(SeriesItem("daily", Date(2001, 12, 1), 1, From(Date(2001, 12, 1), Daily(2, Date(2001, 12, 9)))), 7, 0),
        SeriesItem("weekly", Date(2001, 12, 3), 1,
                   From(Date(2001, 12, 3), Weekly(1, Date(2002, 1, 31), Monday | Thursday))),
        SeriesItem("monthly", Date(2001, 12, 15), 1, From(Date(2001, 12, 15), MonthlyByDate(1, Date(2002, 6, 30), 15))),
        SeriesItem("by position", Date(2001, 12, 3), 2,
                   From(Date(2001, 12, 3), MonthlyByPosition(2, Date(2002, 12, 31), FirstWeek, Monday))),
        SeriesItem("yearly", Date(2001, 12, 24), 1,
                   From(Date(2001, 12, 24), YearlyByDate(1, Date(2010, 12, 31), 12, 24))),
        SeriesItem("yearly by position", Date(2001, 11, 22), 1,
                   From(Date(2001, 11, 22), YearlyByPosition(1, Date(2005, 12, 31), Month(11), FourthWeek, Thursday))),
    };
    SetText(items[0].Location, "Room \"3\", east");
    SetMemo(items[0].Memo, "first line\r\nsecond \"quoted\" line\r\nC:\\path\\<col#004>");
    SetMemo(items[1].Memo, "<ico#007>");
    items[1].EndTime = MakePackedTime(25, 30);
    items[2].ToDo = 1;
    items[2].Secret = 1;
    items[3].AlarmEnabled = 1;
    items[3].LeadTime = 30;
    for (ItemRecord& item : items) {
        ASSERT_TRUE(bench.change.Store(item, BeforeCopy{}, Occurrences::All)) << item.Title;
    }
}

TEST(CsvExchange, ExportImportExportGivesTheSameFileAndTheSameRecords)
{
    for (const TimeStyle style : {TimeStyle::TwentyFourHour, TimeStyle::TwelveHour}) {
        ExchangeBench original;
        StoreOneOfEverything(original);
        const std::string exported = original.Export(Everything(), style);
        // Ten line ends are the header plus one row for each of the nine series, however many days
        // each series was stored on.
        ASSERT_EQ(std::count(exported.begin(), exported.end(), '\n'), 10);

        ExchangeBench copy;
        ASSERT_TRUE(copy.Import(exported, {}, style));
        EXPECT_EQ(copy.Export(Everything(), style), exported);
        EXPECT_EQ(copy.change.Lines(), original.change.Lines());
    }
}

TEST(CsvImport, AShortLineFillsOnlyItsNamedFieldsAndTheRestTakeTheDefaults)
{
    ExchangeBench bench;
    bench.change.settings.DefStartTime = 9;
    bench.change.settings.DefDuration = MakePackedTime(1, 30);
    bench.change.settings.PrivateLeadTime = 5;
    // Worked numbers: the default start 9:00 plus the default duration 1:30 gives an end of 10:30.
    // The short row keeps that end even though its own start reads 10:00. The bare row also takes
    // the lead time 5, the cursor date and one day.
    const std::vector<ItemRecord> items = bench.Read(Cp932(kHeader) + "\"short\",\"10:00\"\r\n\"bare\"\r\n");
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].StartTime, MakePackedTime(10, 0));
    EXPECT_EQ(items[0].EndTime, MakePackedTime(10, 30));
    EXPECT_EQ(items[1].StartTime, MakePackedTime(9, 0));
    EXPECT_EQ(items[1].EndTime, MakePackedTime(10, 30));
    EXPECT_EQ(items[1].LeadTime, 5);
    EXPECT_EQ(items[1].ItemDate, bench.cursorDate);
    EXPECT_EQ(items[1].KeyDate, bench.cursorDate);
    EXPECT_EQ(items[1].ConsecutiveDays, 1);
}

TEST(CsvImport, SkipsEmptyAndUnreadableLinesAndKeepsAnUnendedLastLine)
{
    ExchangeBench bench;
    const std::string header = "\"表題\",\"期日\"\r\n";
    // Of the five rows, the empty line, the row with no title and the row dated 30 February are
    // skipped. The last row is still read without a line end.
    const std::vector<ItemRecord> items = bench.Read(Cp932(u"\"表題\",\"期日\"\r\n") +
                                                     "\"one\",\"2002/1/5\"\r\n"
                                                     "\r\n"
                                                     "\"\",\"2002/1/6\"\r\n"
                                                     "\"bad date\",\"2002/2/30\"\r\n"
                                                     "\"last\",\"2002/1/7\"");
    ASSERT_EQ(items.size(), 2u);
    EXPECT_STREQ(items[0].Title, "one");
    EXPECT_STREQ(items[1].Title, "last");
    EXPECT_EQ(items[1].ItemDate, Date(2002, 1, 7));
}

// The flag value the file holds and the value that choice must store.
struct ChoiceCase {
    FlagChoice choice;
    std::int32_t read;
    std::int32_t stored;
};

TEST(CsvImport, AppliesTheFourChoicesToTheSecretAndToDoFlags)
{
    const std::vector<ChoiceCase> cases{
        {FlagChoice::AsRead, 0, 0}, {FlagChoice::AsRead, 1, 1}, {FlagChoice::Clear, 1, 0}, {FlagChoice::Clear, 0, 0},
        {FlagChoice::Set, 0, 1},    {FlagChoice::Set, 1, 1},    {FlagChoice::Swap, 0, 1},  {FlagChoice::Swap, 1, 0},
    };
    ExchangeBench bench;
    for (const ChoiceCase& c : cases) {
        const std::string flag = std::to_string(c.read);
        // Both flags read the same value, so a choice is checked on one flag while the other must
        // keep exactly what was read.
        const std::string file = Cp932(u"\"表題\",\"To\",\"秘\"\r\n") + "\"x\",\"" + flag + "\",\"" + flag + "\"\r\n";
        const std::vector<ItemRecord> secret = bench.Read(file, {.secret = c.choice});
        const std::vector<ItemRecord> toDo = bench.Read(file, {.toDo = c.choice});
        ASSERT_EQ(secret.size(), 1u);
        ASSERT_EQ(toDo.size(), 1u);
        EXPECT_EQ(secret[0].Secret, c.stored) << static_cast<int>(c.choice) << ' ' << c.read;
        EXPECT_EQ(secret[0].ToDo, c.read);
        EXPECT_EQ(toDo[0].ToDo, c.stored) << static_cast<int>(c.choice) << ' ' << c.read;
        EXPECT_EQ(toDo[0].Secret, c.read);
    }
}

TEST(CsvImport, SwappingBothTurnsANormalAppointmentIntoASecretToDoItem)
{
    ExchangeBench source({MeetingItem()});
    ExchangeBench bench;
    // The meeting row holds 0 for both To and 秘, so swapping each gives 1 for both.
    ASSERT_TRUE(bench.Import(source.Export(), {FlagChoice::Swap, FlagChoice::Swap}));
    const std::vector<ItemRecord> records = bench.change.Records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].Secret, 1);
    EXPECT_EQ(records[0].ToDo, 1);
}

TEST(CsvImport, IsOneChangeThatTakingBackRemovesWhole)
{
    ExchangeBench source;
    StoreOneOfEverything(source);
    ExchangeBench bench({MeetingItem()});
    const store_test::Bytes before = bench.change.Schedule();
    ASSERT_TRUE(bench.Import(source.Export()));
    EXPECT_EQ(bench.change.Lines().size(), source.change.Lines().size() + 1);

    // Taking back one change brings back the schedule bytes from before the import, so every
    // imported record belonged to that single change.
    ASSERT_TRUE(bench.change.store.SwapWithPrevious());
    EXPECT_EQ(bench.change.Schedule(), before);
}

TEST(CsvImport, GivesItemsOfOneDayAndTimeSerialsOfTheirOwnThatLaterSavesNeverReuse)
{
    for (const Holding holding : {Holding::Memory, Holding::File}) {
        ExchangeBench bench({}, holding);
        const std::string twins = Cp932(u"\"表題\",\"期日\"\r\n") + "\"one\",\"2002/1/5\"\r\n\"two\",\"2002/1/5\"\r\n";
        ASSERT_TRUE(bench.Import(twins));
        ASSERT_TRUE(bench.change.Store(SeriesItem("three", Date(2002, 1, 5), 1), BeforeCopy{}, Occurrences::All));
        ASSERT_TRUE(bench.change.Store(SeriesItem("four", Date(2002, 1, 5), 1), BeforeCopy{}, Occurrences::All));
        std::vector<std::uint32_t> serials;
        for (const ItemRecord& record : bench.change.Records()) serials.push_back(record.Serial);
        ASSERT_EQ(serials.size(), 4u);
        std::sort(serials.begin(), serials.end());
        // After sorting, any repeated serial sits next to its twin, so adjacent_find reaching the
        // end means the four serials are distinct.
        EXPECT_EQ(std::adjacent_find(serials.begin(), serials.end()), serials.end());

        // Deleting one of the twins leaves the other.
        ASSERT_TRUE(bench.change.Delete(bench.change.Selected(Date(2002, 1, 5), "two"), Occurrences::All));
        EXPECT_EQ(bench.change.DaysOf("one"), "2002/1/5");
        EXPECT_EQ(bench.change.DaysOf("two"), "");
    }
}

TEST(CsvExport, WritesTheItemsOfTheRangeAndKinds)
{
    std::vector<ItemRecord> items{
        store_test::Item(Date(2002, 1, 15), "jan"),         store_test::Item(Date(2002, 2, 10), "feb"),
        store_test::Item(Date(2002, 3, 1), "mar 1"),        store_test::Item(Date(2002, 3, 20), "mar 20"),
        store_test::Item(Date(2002, 3, 21), "secret"),      store_test::Item(Date(2002, 3, 22), "todo"),
        store_test::Item(Date(2002, 3, 23), "secret todo"),
    };
    items[4].Secret = 1;
    items[5].ToDo = 1;
    items[6].Secret = 1;
    items[6].ToDo = 1;
    const PackedDate feb1 = Date(2002, 2, 1);
    const PackedDate mar1 = Date(2002, 3, 1);
    const KindChoice all = KindChoice::All;
    const std::vector<RangeCase> cases{
        {Range(false, 0, true, mar1, all, all), "jan feb"},
        {Range(true, mar1, false, 0, all, all), "mar 1 mar 20 secret todo secret todo"},
        {Range(true, feb1, true, mar1, all, all), "feb"},
        {Range(true, mar1, true, feb1, all, all), "jan mar 1 mar 20 secret todo secret todo"},
        {Range(true, mar1, true, mar1, all, all), "jan feb mar 1 mar 20 secret todo secret todo"},
        {Range(true, mar1, false, 0, KindChoice::Off, all), "mar 1 mar 20 todo"},
        {Range(true, mar1, false, 0, KindChoice::On, all), "secret secret todo"},
        {Range(true, mar1, false, 0, all, KindChoice::Off), "mar 1 mar 20 secret"},
        {Range(true, mar1, false, 0, KindChoice::On, KindChoice::On), "secret todo"},
        {Range(true, YearLess(3, 1), false, 0, all, all), "jan feb mar 1 mar 20 secret todo secret todo"},
    };
    ExchangeBench bench(items);
    for (const RangeCase& c : cases) {
        std::string titles;
        for (const ItemRecord& item : bench.Read(bench.Export(c.filter)))
            titles += (titles.empty() ? "" : " ") + std::string(item.Title);
        EXPECT_EQ(titles, c.expected) << c.filter.afterDate << ' ' << c.filter.beforeDate;
    }
}

TEST(CsvExport, WritesAMultiDayItemOnceAndARepeatingItemAsOneRow)
{
    ExchangeBench bench;
    StoreOneOfEverything(bench);
    std::string titles;
    const RangeFilter december = Range(true, Date(2001, 12, 1), true, Date(2002, 1, 1));
    for (const ItemRecord& item : bench.Read(bench.Export(december))) titles += std::string(item.Title) + ";";
    // Each series appears once, in order of its first December date. The three-day item from 29
    // November is left out although its third day is 1 December.
    EXPECT_EQ(titles, "daily;weekly;by position;monthly;yearly;");
}

}  // namespace
}  // namespace dz
