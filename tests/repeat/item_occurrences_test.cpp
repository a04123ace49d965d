/*
 * Tests StoreItemWithOccurrences and DeleteItemOccurrences through ItemChangeBench, which opens a
 * real schedule in a temporary folder and logs wait-cursor changes, redraws and run ends in one
 * event list. Most tests run in all four change ways, memory or file holding on the foreground or
 * background thread, and read the schedule back with a separate store after any background run has
 * been polled to its end. Each test starts from StartSchedule's single neighbour record, which
 * every change has to leave in place. Faults come from failing the nth creation of a chosen file,
 * or from raising the runner's abort flag at once or from the file system hook.
 */
#include "repeat/item_occurrences.h"

#include "repeat/item_change_bench.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dz {
namespace {

using namespace repeat_test;
using store_test::Bytes;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// The generation written into the start schedule; a new item's serial takes the generation its
// save began with, as the second test checks.
constexpr std::uint32_t StartGeneration = 41;
// The neighbour's serial differs from StartGeneration, so its records cannot pass for a new
// item's.
constexpr std::uint32_t NeighbourSerial = 7;

// The schedule every test starts from: one timed item of another serial on
// a day that the series below also cover.
Bytes StartSchedule()
{
    // ScheduleOf writes the single neighbour record at 9:00 with StartGeneration as the file's
    // generation.
    return store_test::ScheduleOf(
        {store_test::Item(Date(2001, 11, 30), "neighbour", 1, MakePackedTime(9, 0), NeighbourSerial)}, StartGeneration);
}

// Two days every seventh day from 2001/11/29 to 2001/12/20: two records on
// each of four occurrences.
ItemRecord TwoDaysWeekly(std::string_view title)
{
    // Daily(7, end) starts an occurrence every seventh day up to 2001/12/20. The last occurrence's
    // second day, 2001/12/21, lies past the end date and is still written, since the end bounds
    // the starts.
    return SeriesItem(title, Date(2001, 11, 29), 2, Daily(7, Date(2001, 12, 20)));
}

constexpr const char* TwoDaysWeeklyDays =
    "2001/11/29 2001/11/30 2001/12/6 2001/12/7 2001/12/13 2001/12/14 2001/12/20 2001/12/21";

class ItemOccurrences : public testing::TestWithParam<ChangeWay> {
protected:
    // The bench is built from the parameter before SetUp opens the start schedule in it.
    void SetUp() override { bench.OpenSchedule(StartSchedule()); }

    bool InMemory() const { return GetParam().holding == Holding::Memory; }
    bool InForeground() const { return GetParam().thread == Thread::Foreground; }

    // Writes a new item in all its occurrences.
    void StoreNew(const ItemRecord& item)
    {
        // On failure the message boxes shown are printed, since they explain a refusal.
        ASSERT_TRUE(bench.Store(item, BeforeCopy{}, Occurrences::All))
            << testing::PrintToString(store_test::BoxTexts(bench.boxes));
    }

    // File or memory holding and the thread both come from the test's parameter.
    ItemChangeBench bench{GetParam()};
};

struct WriteCase {
    const char* name;
    ItemRecord item;
    Occurrences occurrences;
    std::string days;
};

// In the first case the next start would be 2001/12/6, after the 12/5 end, so only the first
// occurrence's three days are written. Monthly on the 31st falls on the last day of shorter months
// (2/28, 4/30). In the 2077 case the second occurrence loses 2078/1/1. Zero consecutive days write
// nothing, and ThisRecord writes only the start day.
const WriteCase WriteCases[] = {
    {"three days every seventh day, the second occurrence after the end",
     SeriesItem("camp", Date(2001, 11, 29), 3, Daily(7, Date(2001, 12, 5))), Occurrences::All,
     "2001/11/29 2001/11/30 2001/12/1"},
    {"an end date before the start keeps the first occurrence",
     SeriesItem("camp", Date(2001, 11, 29), 1, Daily(1, Date(2001, 11, 1))), Occurrences::All, "2001/11/29"},
    {"a rule ending on 2077-12-31, days after it left out",
     SeriesItem("camp", Date(2076, 12, 30), 3, YearlyByDate(1, CalendarEnd, 12, 30)), Occurrences::All,
     "2076/12/30 2076/12/31 2077/1/1 2077/12/30 2077/12/31"},
    {"monthly on the 31st", SeriesItem("camp", Date(2001, 1, 31), 1, MonthlyByDate(1, Date(2001, 4, 30), 31)),
     Occurrences::All, "2001/1/31 2001/2/28 2001/3/31 2001/4/30"},
    {"two days on Monday and Thursday every second week",
     SeriesItem("camp", Date(2001, 11, 5), 2, Weekly(2, Date(2001, 11, 30), Monday | Thursday)), Occurrences::All,
     "2001/11/5 2001/11/6 2001/11/8 2001/11/9 2001/11/19 2001/11/20 2001/11/22 2001/11/23"},
    {"occurrences of no days store nothing", SeriesItem("camp", Date(2001, 11, 29), 0, Daily(7, Date(2001, 12, 5))),
     Occurrences::All, ""},
    {"this record only of a repeating item of three days",
     SeriesItem("camp", Date(2001, 11, 29), 3, Daily(7, Date(2001, 12, 31))), Occurrences::ThisRecord, "2001/11/29"},
    {"three days without a rule", SeriesItem("camp", Date(2001, 11, 29), 3), Occurrences::All,
     "2001/11/29 2001/11/30 2001/12/1"},
    {"one day without a rule", SeriesItem("camp", Date(2001, 11, 29), 1), Occurrences::All, "2001/11/29"},
};

TEST_P(ItemOccurrences, WritesARecordForEveryDayOfEveryOccurrence)
{
    for (const WriteCase& c : WriteCases) {
        SCOPED_TRACE(c.name);
        // A fresh bench per case, so records from earlier cases cannot show up in DaysOf.
        ItemChangeBench fresh{GetParam()};
        fresh.OpenSchedule(StartSchedule());
        EXPECT_TRUE(fresh.Store(c.item, BeforeCopy{}, c.occurrences));
        EXPECT_EQ(fresh.DaysOf("camp"), c.days);
        // The neighbour shares 2001/11/30 with several series and must survive every case.
        EXPECT_EQ(fresh.DaysOf("neighbour"), "2001/11/30");
        // A successful write shows no message box.
        EXPECT_THAT(fresh.boxes.boxes, IsEmpty());
    }
}

TEST_P(ItemOccurrences, EveryRecordCarriesTheItemAndTheGenerationItsSaveBeganWith)
{
    const RepeatRule rule = Daily(7, Date(2001, 12, 5));
    // Kept to compare with the previous file once the save is done.
    const Bytes before = bench.Schedule();
    StoreNew(SeriesItem("camp", Date(2001, 11, 29), 3, rule));

    // Store passes bench.item by reference, so the serial the save gave it can be read here: 41,
    // the generation the save started with.
    EXPECT_EQ(bench.item.Serial, StartGeneration);
    const std::vector<ItemRecord> records = bench.Records();
    // Three camp records (11/29 to 12/1, since the 12/6 occurrence is past the 12/5 end) plus the
    // neighbour.
    ASSERT_EQ(records.size(), 4u);
    for (const ItemRecord& record : records) {
        if (std::string_view(record.Title) != "camp") continue;
        EXPECT_EQ(record.Serial, StartGeneration);
        EXPECT_EQ(record.ItemDate, Date(2001, 11, 29));
        EXPECT_EQ(record.ConsecutiveDays, 3);
        EXPECT_EQ(DecodeRepeatRule(record.RepeatRule), rule);
    }
    // Memory mode writes the schedule once; file mode rewrites the working
    // file for each of the three records.
    EXPECT_EQ(store_test::GenerationOf(bench.Schedule()), StartGeneration + (InMemory() ? 1 : 3));
    // The file as it was before the save is kept as the previous file, byte for byte.
    EXPECT_EQ(store_test::FileBytes(bench.Paths().previous), before);
}

struct RewriteCase {
    const char* name;
    ItemRecord old;
    PackedDate selected;
    ItemRecord rewritten;
    std::string days;
};

// In the weekly case 2001/11/5 is a Monday, so the selected 11/22 is a Thursday occurrence.
// Whichever record is selected, the rewrite has to remove every old record, even on days the new
// series does not use.
const RewriteCase RewriteCases[] = {
    {"daily to monthly on another start", TwoDaysWeekly("old"), Date(2001, 12, 7),
     SeriesItem("new", Date(2001, 12, 10), 1, MonthlyByDate(1, Date(2002, 2, 28), 10)),
     "2001/12/10 2002/1/10 2002/2/10"},
    {"weekly at 9:00 to every third day at 10:30",
     Timed(SeriesItem("old", Date(2001, 11, 5), 1, Weekly(1, Date(2001, 11, 30), Monday | Thursday)), 9, 0),
     Date(2001, 11, 22), Timed(SeriesItem("new", Date(2001, 11, 20), 1, Daily(3, Date(2001, 11, 26))), 10, 30),
     "2001/11/20 2001/11/23 2001/11/26"},
    {"a series to a single day", TwoDaysWeekly("old"), Date(2001, 11, 30), SeriesItem("new", Date(2001, 12, 24), 1),
     "2001/12/24"},
    {"three days without a rule moved and shortened", SeriesItem("old", Date(2001, 11, 29), 3), Date(2001, 11, 30),
     SeriesItem("new", Date(2001, 12, 3), 2), "2001/12/3 2001/12/4"},
    {"a single day to a series", SeriesItem("old", Date(2001, 11, 30), 1), Date(2001, 11, 30), TwoDaysWeekly("new"),
     TwoDaysWeeklyDays},
};

TEST_P(ItemOccurrences, RewritingEveryOccurrenceReplacesTheWholeOldSeries)
{
    for (const RewriteCase& c : RewriteCases) {
        SCOPED_TRACE(c.name);
        ItemChangeBench fresh{GetParam()};
        fresh.OpenSchedule(StartSchedule());
        ASSERT_TRUE(fresh.Store(c.old, BeforeCopy{}, Occurrences::All));
        // Reads the stored record back, so the edit carries the serial the store gave the old
        // item.
        const ItemRecord loaded = fresh.Selected(c.selected, "old");
        ItemRecord edited = c.rewritten;
        // Keeping the loaded serial makes the edit the same item, and the before copy built from
        // the loaded record describes the old series that disappears below.
        edited.Serial = loaded.Serial;

        EXPECT_TRUE(fresh.Store(edited, BeforeCopyOf(loaded), Occurrences::All));
        EXPECT_EQ(fresh.DaysOf("old"), "");
        EXPECT_EQ(fresh.DaysOf("new"), c.days);
        EXPECT_EQ(fresh.DaysOf("neighbour"), "2001/11/30");
    }
}

// What the input screen does when only the selected occurrence is to
// change: the item becomes a plain one-day item on that day, and the before
// copy points at that day alone.
TEST_P(ItemOccurrences, ChangingOnlyThisOccurrenceReplacesItsOneRecord)
{
    const ItemRecord old = Timed(TwoDaysWeekly("old"), 9, 0);
    StoreNew(old);
    const ItemRecord loaded = bench.Selected(Date(2001, 12, 7), "old");
    // The loaded record is turned into a one-day item on 12/7 at 11:00, with no rule and a new
    // title.
    ItemRecord edited = Timed(loaded, 11, 0);
    record_test::SetText(edited.Title, "moved");
    // Absent gives a rule that is stored as none, as the moved record's empty RepeatRule shows
    // below.
    edited.RepeatRule = EncodeRepeatRule(Absent(DecodeRepeatRule(edited.RepeatRule)));
    edited.ConsecutiveDays = 1;
    edited.ItemDate = edited.KeyDate = Date(2001, 12, 7);
    BeforeCopy before = BeforeCopyOf(loaded);
    // Pointing the before copy at 12/7 alone makes only that record of the series be replaced.
    before.ItemDate = Date(2001, 12, 7);
    // The generation before this save, which the moved record's serial must equal.
    const std::uint32_t generation = bench.store.Generation();

    ASSERT_TRUE(bench.Store(edited, before, Occurrences::ThisRecord));

    // Only 12/7 leaves the old series; 12/6, the other day of the same occurrence, stays.
    EXPECT_EQ(bench.DaysOf("old"), "2001/11/29 2001/11/30 2001/12/6 2001/12/13 2001/12/14 2001/12/20 2001/12/21");
    EXPECT_EQ(bench.DaysOf("moved"), "2001/12/7");
    const ItemRecord moved = bench.Selected(Date(2001, 12, 7), "moved");
    // The moved record gets a new serial, while the kept records keep 41 and the old rule.
    EXPECT_EQ(moved.Serial, generation);
    EXPECT_EQ(moved.ItemDate, Date(2001, 12, 7));
    EXPECT_EQ(moved.ConsecutiveDays, 1);
    EXPECT_EQ(moved.RepeatRule.length, 0);
    EXPECT_EQ(moved.StartTime, MakePackedTime(11, 0));
    const ItemRecord kept = bench.Selected(Date(2001, 12, 6), "old");
    EXPECT_EQ(kept.Serial, StartGeneration);
    EXPECT_EQ(DecodeRepeatRule(kept.RepeatRule), Daily(7, Date(2001, 12, 20)));
}

struct DeleteCase {
    const char* name;
    ItemRecord item;
    PackedDate selected;
    Occurrences occurrences;
    std::string daysLeft;
};

// Deleting all from a record on 12/7 or 12/1 still removes the records before it, because KeyDate
// is first reset to ItemDate. One record of a rule-less three-day item leaves the days on either
// side of it.
const DeleteCase DeleteCases[] = {
    {"every occurrence of a series", Timed(TwoDaysWeekly("old"), 9, 0), Date(2001, 12, 7), Occurrences::All, ""},
    {"the selected record of a series", Timed(TwoDaysWeekly("old"), 9, 0), Date(2001, 12, 7), Occurrences::ThisRecord,
     "2001/11/29 2001/11/30 2001/12/6 2001/12/13 2001/12/14 2001/12/20 2001/12/21"},
    {"every day of three without a rule", SeriesItem("old", Date(2001, 11, 29), 3), Date(2001, 12, 1), Occurrences::All,
     ""},
    {"the selected day of three without a rule", SeriesItem("old", Date(2001, 11, 29), 3), Date(2001, 11, 30),
     Occurrences::ThisRecord, "2001/11/29 2001/12/1"},
};

// Before deleting all, the delete commands set KeyDate to ItemDate; before
// deleting one record they leave it on the selected day.
TEST_P(ItemOccurrences, DeletesEveryOccurrenceOrTheSelectedRecord)
{
    for (const DeleteCase& c : DeleteCases) {
        SCOPED_TRACE(c.name);
        ItemChangeBench fresh{GetParam()};
        fresh.OpenSchedule(StartSchedule());
        ASSERT_TRUE(fresh.Store(c.item, BeforeCopy{}, Occurrences::All));
        ItemRecord selected = fresh.Selected(c.selected, "old");
        // Mirrors the delete commands: a delete of all starts from the item's first day.
        if (c.occurrences == Occurrences::All) selected.KeyDate = selected.ItemDate;

        EXPECT_TRUE(fresh.Delete(selected, c.occurrences));
        EXPECT_EQ(fresh.DaysOf("old"), c.daysLeft);
        EXPECT_EQ(fresh.DaysOf("neighbour"), "2001/11/30");
    }
}

TEST_P(ItemOccurrences, AnAbortRequestedBeforeTheRunCommitsNothing)
{
    const Bytes before = bench.Schedule();
    // Set before the run starts, so the runner commits nothing.
    bench.runner.AbortRequested = true;

    // In the foreground the aborted save returns false; in the background it returns true because
    // the run was started, and the failure shows only in RunSucceeded.
    EXPECT_EQ(bench.Store(TwoDaysWeekly("camp"), BeforeCopy{}, Occurrences::All), !InForeground());

    EXPECT_FALSE(bench.runner.RunSucceeded);
    EXPECT_EQ(bench.Schedule(), before);
    // No previous file exists, because nothing was committed.
    EXPECT_FALSE(store_test::FileExists(bench.Paths().previous));
    // Unlike a commit that fails, an abort requested beforehand brings no redraw.
    EXPECT_THAT(bench.events, Not(Contains("redraw")));
}

// In file mode the second record's insert cannot write its new working
// file; in memory mode the commit cannot write the new schedule.
TEST_P(ItemOccurrences, AFailedWriteOfTheWorkingFileLeavesTheScheduleUnchanged)
{
    const RelatedPaths paths = bench.Paths();
    // In memory holding the first working file fails at its first creation; in file holding the
    // scratch file fails at its second creation, the second record's insert.
    const std::u16string failing =
        InMemory() ? store_test::FirstWorkingPath(paths) : store_test::FirstScratchPath(paths);
    bench.FailCreation(failing, InMemory() ? 1 : 2);
    const Bytes before = bench.Schedule();

    EXPECT_EQ(bench.Store(TwoDaysWeekly("camp"), BeforeCopy{}, Occurrences::All), !InForeground());

    EXPECT_EQ(bench.Schedule(), before);
    EXPECT_FALSE(store_test::FileExists(paths.previous));
    // The failure is reported once, naming the file that could not be created.
    EXPECT_THAT(store_test::BoxTexts(bench.boxes), ElementsAre(failing + u" Can't Create | Temp File"));
    // Read back, the schedule holds only the neighbour.
    EXPECT_THAT(bench.Lines(), ElementsAre("2001/11/30 neighbour"));
}

// PrintToStringParamName goes through PrintTo, so the tests are named MemoryForeground and so on.
INSTANTIATE_TEST_SUITE_P(Ways, ItemOccurrences, testing::ValuesIn(EveryChangeWay), testing::PrintToStringParamName());

TEST(ItemOccurrencesInForeground, ASaveRedrawsAndSchedulesTheAlarmUnderTheWaitCursor)
{
    ItemChangeBench bench{{Holding::Memory, Thread::Foreground}};
    bench.OpenSchedule(StartSchedule());

    EXPECT_TRUE(bench.Store(TwoDaysWeekly("camp"), BeforeCopy{}, Occurrences::All));

    // Two nested wait-cursor spans: the redraw comes after the inner span ends and before the
    // outer one does.
    EXPECT_THAT(bench.events, ElementsAre("cursor on", "cursor on", "cursor off", "redraw", "cursor off"));
    // A foreground save leaves no serial busy once it returns.
    EXPECT_EQ(bench.runner.BusySerial(), 0u);
    EXPECT_EQ(bench.DaysOf("camp"), TwoDaysWeeklyDays);
}

TEST(ItemOccurrencesInForeground, ADeleteRedrawsAndSchedulesTheAlarmUnderTheWaitCursor)
{
    ItemChangeBench bench{{Holding::File, Thread::Foreground}};
    bench.OpenSchedule(StartSchedule());
    // The neighbour, a single record, is deleted on its own day.
    ItemRecord selected = bench.Selected(Date(2001, 11, 30), "neighbour");

    EXPECT_TRUE(bench.Delete(selected, Occurrences::ThisRecord));

    EXPECT_THAT(bench.events, ElementsAre("cursor on", "cursor on", "cursor off", "redraw", "cursor off"));
    EXPECT_EQ(bench.runner.BusySerial(), 0u);
    // Nothing is left in the schedule.
    EXPECT_THAT(bench.Lines(), IsEmpty());
}

// An import's saves stay on the calling thread, one after the other, and
// leave the redraw to the import.
TEST(ItemOccurrencesInForeground, ABatchSaveNeverGoesToTheBackgroundNorRedraws)
{
    for (const Holding holding : {Holding::Memory, Holding::File}) {
        // The Background setting is on, so the test shows that batch style overrides it.
        ItemChangeBench bench{{holding, Thread::Background}};
        bench.OpenSchedule(StartSchedule());
        bench.item = TwoDaysWeekly("camp");

        EXPECT_TRUE(
            StoreItemWithOccurrences(bench.context, bench.item, BeforeCopy{}, Occurrences::All, SaveStyle::Batch));

        // No background run was started, even with Background set.
        EXPECT_FALSE(bench.runner.SaveInProgress);
        // The same cursor spans as an interactive save, but without the redraw.
        EXPECT_THAT(bench.events, ElementsAre("cursor on", "cursor on", "cursor off", "cursor off"));
        EXPECT_EQ(bench.DaysOf("camp"), TwoDaysWeeklyDays);
    }
}

TEST(ItemOccurrencesInForeground, ACommitThatFailsIsRedrawnAllTheSame)
{
    ItemChangeBench bench{{Holding::Memory, Thread::Foreground}};
    bench.OpenSchedule(StartSchedule());
    // In memory holding the first working file is written by the commit, so the commit is what
    // fails.
    bench.FailCreation(store_test::FirstWorkingPath(bench.Paths()), 1);

    EXPECT_FALSE(bench.Store(TwoDaysWeekly("camp"), BeforeCopy{}, Occurrences::All));

    // The redraw still comes between the cursor changes, although nothing was written.
    EXPECT_THAT(bench.events, ElementsAre("cursor on", "cursor on", "cursor off", "redraw", "cursor off"));
    EXPECT_THAT(bench.Lines(), ElementsAre("2001/11/30 neighbour"));
}

TEST(ItemOccurrencesInFileMode, AWorkingCopyThatCannotBePreparedStartsNothing)
{
    for (const Thread thread : {Thread::Foreground, Thread::Background}) {
        ItemChangeBench bench{{Holding::File, thread}};
        bench.OpenSchedule(StartSchedule());
        // In file holding the working file is made before the runner starts, so its failure stops
        // the save on either thread.
        bench.FailCreation(store_test::FirstWorkingPath(bench.Paths()), 1);
        const Bytes before = bench.Schedule();
        bench.item = TwoDaysWeekly("camp");

        EXPECT_FALSE(StoreItemWithOccurrences(bench.context, bench.item, BeforeCopy{}, Occurrences::All,
                                              SaveStyle::Interactive));

        EXPECT_FALSE(bench.runner.SaveInProgress);
        EXPECT_EQ(bench.runner.BusySerial(), 0u);
        // Not even the wait cursor was shown.
        EXPECT_THAT(bench.events, IsEmpty());
        EXPECT_THAT(store_test::BoxTexts(bench.boxes),
                    ElementsAre(store_test::FirstWorkingPath(bench.Paths()) + u" Can't Create | Temp File"));
        EXPECT_EQ(bench.Schedule(), before);
    }
}

TEST(ItemOccurrencesInFileMode, AnAbortDuringABackgroundRunStopsAfterTheRecordBeingWritten)
{
    ItemChangeBench bench{{Holding::File, Thread::Background}};
    bench.OpenSchedule(StartSchedule());
    const Bytes before = bench.Schedule();
    // In file holding each insert creates this scratch file, so counting its creations counts the
    // inserts.
    const std::string scratch = OnDisk(store_test::FirstScratchPath(bench.Paths()));
    int inserts = 0;
    // The abort is raised as the second insert creates its file; that insert finishes, and no
    // third one begins.
    bench.files.beforeCreate = [&](const std::string& path) {
        if (path == scratch && ++inserts == 2) bench.runner.AbortRequested = true;
    };

    // Store returns true because the background run was started; the abort shows in RunSucceeded.
    EXPECT_TRUE(bench.Store(TwoDaysWeekly("camp"), BeforeCopy{}, Occurrences::All));

    EXPECT_EQ(inserts, 2);
    EXPECT_FALSE(bench.runner.RunSucceeded);
    // The schedule keeps its bytes, with no previous file written.
    EXPECT_EQ(bench.Schedule(), before);
    EXPECT_FALSE(store_test::FileExists(bench.Paths().previous));
}

class ItemOccurrencesInBackground : public testing::TestWithParam<Holding> {
protected:
    void SetUp() override { bench.OpenSchedule(StartSchedule()); }

    // Only the holding varies here; the thread is always the background one.
    ItemChangeBench bench{{GetParam(), Thread::Background}};
};

TEST_P(ItemOccurrencesInBackground, ASaveReturnsAtOnceWithTheOldSerialBusy)
{
    ASSERT_TRUE(bench.Store(TwoDaysWeekly("old"), BeforeCopy{}, Occurrences::All));
    const ItemRecord loaded = bench.Selected(Date(2001, 12, 7), "old");
    ItemRecord edited = TwoDaysWeekly("new");
    edited.Serial = loaded.Serial;
    bench.item = edited;
    // Drops the first store's events, so only those of the second are checked.
    bench.events.clear();

    EXPECT_TRUE(StoreItemWithOccurrences(bench.context, bench.item, BeforeCopyOf(loaded), Occurrences::All,
                                         SaveStyle::Interactive));

    EXPECT_TRUE(bench.runner.SaveInProgress);
    // While the run goes on, the old item's serial, 41, is the busy one.
    EXPECT_EQ(bench.runner.BusySerial(), StartGeneration);
    // The call returned before any cursor change or redraw.
    EXPECT_THAT(bench.events, IsEmpty());
    bench.PollToTheEnd();
    EXPECT_TRUE(bench.runner.RunSucceeded);
    EXPECT_EQ(bench.DaysOf("old"), "");
    EXPECT_EQ(bench.DaysOf("new"), TwoDaysWeeklyDays);
}

TEST_P(ItemOccurrencesInBackground, ADeleteReturnsAtOnceWithTheItemsSerialBusy)
{
    ItemRecord selected = bench.Selected(Date(2001, 11, 30), "neighbour");

    EXPECT_TRUE(DeleteItemOccurrences(bench.context, selected, Occurrences::All));

    EXPECT_TRUE(bench.runner.SaveInProgress);
    // The delete marks the neighbour's serial, 7, as busy.
    EXPECT_EQ(bench.runner.BusySerial(), NeighbourSerial);
    EXPECT_THAT(bench.events, IsEmpty());
    bench.PollToTheEnd();
    EXPECT_THAT(bench.Lines(), IsEmpty());
}

TEST_P(ItemOccurrencesInBackground, NoChangeBeginsBeforeTheRunningOneIsPolledToItsEnd)
{
    bench.item = TwoDaysWeekly("first");
    // Serial 5 tells this run's busy serial apart from every other serial in the test.
    bench.item.Serial = 5;
    ASSERT_TRUE(
        StoreItemWithOccurrences(bench.context, bench.item, BeforeCopy{}, Occurrences::All, SaveStyle::Interactive));
    ItemRecord second = SeriesItem("second", Date(2001, 12, 1), 1);
    const ItemRecord neighbour =
        store_test::Item(Date(2001, 11, 30), "neighbour", 1, MakePackedTime(9, 0), NeighbourSerial);

    // Before the first run is polled to its end, a second save and a delete are both refused.
    EXPECT_FALSE(
        StoreItemWithOccurrences(bench.context, second, BeforeCopy{}, Occurrences::All, SaveStyle::Interactive));
    EXPECT_FALSE(DeleteItemOccurrences(bench.context, neighbour, Occurrences::All));

    // The refused save leaves its item's serial at 0, and the busy serial stays at 5.
    EXPECT_EQ(second.Serial, 0u);
    EXPECT_EQ(bench.runner.BusySerial(), 5u);
    bench.PollToTheEnd();
    EXPECT_EQ(bench.DaysOf("first"), TwoDaysWeeklyDays);
    EXPECT_EQ(bench.DaysOf("second"), "");
    // The refused delete left the neighbour in place.
    EXPECT_EQ(bench.DaysOf("neighbour"), "2001/11/30");
}

// These tests are named Memory and File after the holding.
INSTANTIATE_TEST_SUITE_P(Holdings, ItemOccurrencesInBackground, testing::Values(Holding::Memory, Holding::File),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace dz
