#include "day_list/todo_list.h"
#include "calendar/date_text.h"
#include "calendar/unicode_text.h"
#include "store/store_bench.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace dz {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

constexpr PackedDate kToday = MakePackedDate(2001, 11, 28);

PackedDate DaysFrom(PackedDate date, int days)
{
    // Steps one day at a time with the calendar's own NextDay and PreviousDay, so month and year
    // ends follow its rules. Zero days returns the date unchanged.
    for (; days > 0; --days) NextDay(date);
    for (; days < 0; ++days) PreviousDay(date);
    return date;
}

// A ToDo item due `dueIn` days after today, untimed unless a start is
// given. Its alarm is on, so that no lead days hold it back.
ItemRecord ToDo(std::string_view title, std::uint32_t serial, int dueIn, PackedTime start = -1)
{
    // A negative start makes the item untimed: the timed flag passed is 0 and the stored start is
    // 0.
    ItemRecord item = store_test::Item(DaysFrom(kToday, dueIn), title, start >= 0 ? 1 : 0,
                                       static_cast<std::uint16_t>(start >= 0 ? start : 0), serial);
    item.ToDo = 1;
    item.AlarmEnabled = 1;
    return item;
}

ItemRecord NoAlarmLead(ItemRecord item, int days)
{
    // With the alarm off, the lead time in days decides how early the item first shows.
    item.AlarmEnabled = 0;
    item.LeadTime = static_cast<std::uint8_t>(days);
    return item;
}

ItemRecord Secret(ItemRecord item)
{
    item.Secret = 1;
    return item;
}

ItemRecord NotToDo(ItemRecord item)
{
    item.ToDo = 0;
    return item;
}

ItemRecord At(ItemRecord item, std::string_view location)
{
    record_test::SetText(item.Location, location);
    return item;
}

struct ToDoBench : store_test::StoreBench {
    explicit ToDoBench(const std::vector<ItemRecord>& items) { OpenSchedule(store_test::ScheduleOf(items)); }

    // One line per entry: due date, time when timed, text.
    std::vector<std::string> Build(ToDoRequest request)
    {
        BuildToDoList({main, item, codePage}, request, list);
        std::vector<std::string> lines;
        for (int i = 0; i < list.ToDoCount; ++i) {
            const ToDoEntry& entry = list.entries[static_cast<std::size_t>(i)];
            std::string line = Utf16ToUtf8(FormatDate(entry.due));
            // Dividing the packed time by 64 prints the hour, as the 14h and 9h expectations show.
            if (entry.item.timed) line += " " + std::to_string(entry.item.time / 64) + "h";
            line += " " + Utf16ToUtf8(std::u16string(entry.item.Text()));
            lines.push_back(line);
        }
        return lines;
    }

    ToDoList list;
};

// Range 15 lists items due up to 15 days after today: in15 is listed, in16 is not.
ToDoRequest Request(PackedDate today = kToday) { return {.today = today, .range = 15}; }

struct ToDoCase {
    const char* name;
    std::vector<ItemRecord> items;
    ToDoRequest request;
    std::vector<std::string> expected;
};

ToDoRequest AllMode()
{
    ToDoRequest request = Request();
    request.all = true;
    return request;
}

ToDoRequest SecretMode()
{
    ToDoRequest request = Request();
    request.secretMode = true;
    return request;
}

ToDoRequest TimeSorted()
{
    ToDoRequest request = Request();
    request.timeSort = true;
    return request;
}

ToDoRequest Busy(std::uint32_t serial)
{
    ToDoRequest request = Request();
    request.busySerial = serial;
    return request;
}

const std::vector<ToDoCase>& Cases()
{
    // Today is 2001/11/28. Without an alarm, an item first shows its lead days before the due day:
    // due in 10 days with lead 3, it shows from today plus 7 but not today plus 6. With lead 0 it
    // shows only from the due day. A lead as long as the range, an alarm, or all mode lifts the
    // hold. Time sort puts clock time first, so 9:00 a week on precedes 14:00 today.
    static const std::vector<ToDoCase> cases = {
        {"range ends after its last day", {ToDo("in15", 1, 15), ToDo("in16", 2, 16)}, Request(), {"2001/12/13 in15"}},
        {"all mode reaches past the range",
         {ToDo("in15", 1, 15), ToDo("in16", 2, 16), ToDo("next year", 3, 400)},
         AllMode(),
         {"2001/12/13 in15", "2001/12/14 in16", "2003/1/2 next year"}},
        {"overdue items stay listed",
         {ToDo("late", 1, -2), ToDo("long ago", 2, -900)},
         Request(),
         {"1999/6/12 long ago", "2001/11/26 late"}},
        {"only ToDo items", {NotToDo(ToDo("meeting", 1, 1)), ToDo("task", 2, 1)}, Request(), {"2001/11/29 task"}},
        {"lead days hold back an item without alarm", {NoAlarmLead(ToDo("soon", 1, 10), 3)}, Request(), {}},
        {"lead days reached", {NoAlarmLead(ToDo("soon", 1, 10), 3)}, Request(DaysFrom(kToday, 7)), {"2001/12/8 soon"}},
        {"lead days not yet reached", {NoAlarmLead(ToDo("soon", 1, 10), 3)}, Request(DaysFrom(kToday, 6)), {}},
        {"an alarm shows the item at once", {ToDo("soon", 1, 10)}, Request(), {"2001/12/8 soon"}},
        {"without alarm and lead days only from the due day",
         {NoAlarmLead(ToDo("due", 1, 1), 0), NoAlarmLead(ToDo("now", 2, 0), 0)},
         Request(),
         {"2001/11/28 now"}},
        {"lead days as long as the range do not hold back",
         {NoAlarmLead(ToDo("soon", 1, 10), 15)},
         Request(),
         {"2001/12/8 soon"}},
        {"all mode ignores lead days", {NoAlarmLead(ToDo("soon", 1, 10), 3)}, AllMode(), {"2001/12/8 soon"}},
        {"secret items only in secret mode",
         {Secret(ToDo("hidden", 1, 1)), ToDo("open", 2, 2)},
         Request(),
         {"2001/11/30 open"}},
        {"secret mode shows only secret items",
         {Secret(ToDo("hidden", 1, 1)), ToDo("open", 2, 2)},
         SecretMode(),
         {"2001/11/29 hidden"}},
        {"by date, then time of day",
         {ToDo("today 14", 1, 0, MakePackedTime(14, 0)), ToDo("week 9", 2, 7, MakePackedTime(9, 0))},
         Request(),
         {"2001/11/28 14h today 14", "2001/12/5 9h week 9"}},
        {"time sort puts time of day first",
         {ToDo("today 14", 1, 0, MakePackedTime(14, 0)), ToDo("week 9", 2, 7, MakePackedTime(9, 0)),
          ToDo("later 14", 3, 8, MakePackedTime(14, 0))},
         TimeSorted(),
         {"2001/12/5 9h week 9", "2001/11/28 14h today 14", "2001/12/6 14h later 14"}},
        {"the item being rewritten is left out",
         {ToDo("busy", 7, 1), ToDo("calm", 8, 1)},
         Busy(7),
         {"2001/11/29 calm"}},
        {"location follows the title", {At(ToDo("call", 1, 1), "office")}, Request(), {"2001/11/29 call @office"}},
    };
    return cases;
}

TEST(ToDoList, ListsTheItemsTheRequestAsksFor)
{
    // A fresh bench per case keeps the items of one case out of the next.
    for (const ToDoCase& c : Cases()) {
        ToDoBench bench(c.items);
        EXPECT_THAT(bench.Build(c.request), ElementsAreArray(c.expected)) << c.name;
    }
}

TEST(ToDoList, TextIsCutToTheListsLength)
{
    const std::string title(64, 't');
    ToDoBench bench({At(ToDo(title, 1, 1), "room")});
    bench.Build(Request());
    ASSERT_EQ(bench.list.ToDoCount, 1);
    EXPECT_EQ(bench.list.entries[0].item.textLength, kDayTextLength);
    EXPECT_EQ(bench.list.entries[0].item.serial, 1u);
    EXPECT_EQ(bench.list.entries[0].item.toDo, 1);
}

TEST(ToDoList, KeepsTheFirstItemsThatFit)
{
    std::vector<ItemRecord> items;
    // kToDoCapacity + 5 items are all due tomorrow at 9:00. Only the first kToDoCapacity by serial
    // are kept, ending at t128.
    for (std::uint32_t serial = 1; serial <= kToDoCapacity + 5; ++serial)
        items.push_back(ToDo("t" + std::to_string(serial), serial, 1, MakePackedTime(9, 0)));
    ToDoBench bench(items);
    const std::vector<std::string> lines = bench.Build(Request());
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(kToDoCapacity));
    EXPECT_EQ(lines.front(), "2001/11/29 9h t1");
    EXPECT_EQ(lines.back(), "2001/11/29 9h t128");
}

TEST(ToDoList, AnEmptyScheduleGivesAnEmptyListAndResetsTheScroll)
{
    ToDoBench bench({});
    // A nonzero scroll before the build checks that even an empty result resets it to 0.
    bench.list.ToDoScroll = 5;
    EXPECT_THAT(bench.Build(AllMode()), ElementsAre());
    EXPECT_EQ(bench.list.ToDoScroll, 0);
}

struct RefreshCase {
    const char* why;
    std::function<void(ToDoBench&, ToDoRequest&)> change;
    bool readAgain;
};

TEST(ToDoList, IsReadAgainOnlyWhenTheScheduleTheDayOrTheRequestChanged)
{
    // A change to the schedule (reopened, committed or closed) or to any request field forces a
    // new read. Only the untouched case keeps the list.
    const RefreshCase cases[] = {
        {"nothing changed", [](ToDoBench&, ToDoRequest&) {}, false},
        {"the schedule reopened", [](ToDoBench& bench, ToDoRequest&) { bench.OpenSchedule(bench.Schedule()); }, true},
        {"a change committed",
         [](ToDoBench& bench, ToDoRequest&) {
             ASSERT_TRUE(bench.working.PrepareWorkingCopy(true));
             // The insert goes between preparing and committing the working copy.
             ASSERT_TRUE(bench.Insert(ToDo("added", 9, 2)));
             ASSERT_TRUE(bench.working.CommitWorkingCopy());
         },
         true},
        {"the schedule closed", [](ToDoBench& bench, ToDoRequest&) { bench.main.CloseStore(); }, true},
        {"a new day", [](ToDoBench&, ToDoRequest& request) { NextDay(request.today); }, true},
        {"another range", [](ToDoBench&, ToDoRequest& request) { request.range = 3; }, true},
        {"sorted by time", [](ToDoBench&, ToDoRequest& request) { request.timeSort = true; }, true},
        {"secret mode", [](ToDoBench&, ToDoRequest& request) { request.secretMode = true; }, true},
        {"all items", [](ToDoBench&, ToDoRequest& request) { request.all = true; }, true},
        {"an item being rewritten", [](ToDoBench&, ToDoRequest& request) { request.busySerial = 1; }, true},
    };
    for (const RefreshCase& c : cases) {
        SCOPED_TRACE(c.why);
        ToDoBench bench({ToDo("first", 1, 1), ToDo("second", 2, 5)});
        ToDoRequest request = Request();
        // The first refresh of a new list must read the store.
        ASSERT_TRUE(RefreshToDoList({bench.main, bench.item, bench.codePage}, request, bench.list));
        // The scroll is set nonzero so the test can check that every refresh puts it back to 0,
        // whether the list is kept or read again.
        bench.list.ToDoScroll = 1;
        c.change(bench, request);
        // A copy taken before the second refresh, used to compare counts when the list is kept.
        const ToDoList kept = bench.list;
        // The return value tells whether the store was read again.
        EXPECT_EQ(RefreshToDoList({bench.main, bench.item, bench.codePage}, request, bench.list), c.readAgain);
        EXPECT_EQ(bench.list.ToDoScroll, 0);
        // Whether kept or read again, the list is the one a fresh read gives.
        ToDoList fresh;
        // Built into a separate list, so the refreshed result can be compared with a direct build
        // of the same state, including a closed store.
        BuildToDoList({bench.main, bench.item, bench.codePage}, request, fresh);
        ASSERT_EQ(bench.list.ToDoCount, fresh.ToDoCount);
        for (int i = 0; i < fresh.ToDoCount; ++i) {
            const auto at = static_cast<std::size_t>(i);
            EXPECT_EQ(bench.list.entries[at].item.Text(), fresh.entries[at].item.Text());
            EXPECT_EQ(bench.list.entries[at].due, fresh.entries[at].due);
        }
        if (!c.readAgain) {
            EXPECT_EQ(bench.list.ToDoCount, kept.ToDoCount);
        }
    }
}

}  // namespace
}  // namespace dz
