/*
 * Drives BuildDayList through a store bench opened on a small schedule and checks the flat list it
 * fills. Untimed items come first, then a ladder of hourly or half-hourly step rows from 0:00 to
 * the hour after the final hour, with timed items slotted after the step they fall in. Further
 * cases cover the four bar columns of overlapping items, the half-hour load array, secret mode,
 * the view filters, the excluded busy item, and text cut with its location. The entry cap and the
 * StepIndex and OnStepBoundary helpers are also checked.
 */
#include "day_list/day_list_samples.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace dz {
namespace {

using namespace day_list_test;
using testing::ElementsAre;
using testing::ElementsAreArray;

// Packs a clock time so that item starts and ends read as hour and minute.
constexpr PackedTime T(int hour, int minute) { return MakePackedTime(hour, minute); }

// Step rows "from:00" .. "to:00" in hour steps.
std::vector<std::string> HourSteps(int from, int to)
{
    std::vector<std::string> rows;
    // Both ends are included, so HourSteps(12, 24) gives 13 rows, 12:00 through 24:00.
    for (int hour = from; hour <= to; ++hour) rows.push_back(std::to_string(hour) + ":00");
    return rows;
}

std::vector<std::string> Joined(std::initializer_list<std::vector<std::string>> parts)
{
    std::vector<std::string> all;
    // Concatenates the parts in order, so an expected ladder can be written as steps, then items,
    // then steps.
    for (const std::vector<std::string>& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

TEST(DayList, LaddersTimedItemsBetweenHourSteps)
{
    // The 9:00 item falls on a step, so it takes the place of the 9:00 step row instead of being
    // listed after it. The 9:30 and 11:15 items lie between hour steps and get rows of their own.
    DayListBench bench({DayItem("long", 1, T(9, 0), T(10, 0)), DayItem("half", 2, T(9, 30), T(9, 30)),
                        DayItem("late", 3, T(11, 15), T(11, 15))});
    const DayList& list = bench.Build(DayRequest());
    EXPECT_THAT(Rows(list),
                ElementsAreArray(Joined(
                    {HourSteps(0, 8), {"9:00 long", "9:30 half", "10:00", "11:00", "11:15 late"}, HourSteps(12, 24)})));
    EXPECT_EQ(list.UntimedCount, 0);
    // There are nine steps before 9:00, five rows from 9:00 to 11:15 (three items and two steps),
    // and thirteen steps from 12:00 to 24:00. Both items and steps count as timed entries.
    EXPECT_EQ(list.TimedCount, 9 + 5 + 13);
    EXPECT_EQ(list.ItemCount, 3);
}

TEST(DayList, AnEmptyDayIsAWholeLadderToTheHourAfterTheLast)
{
    // The only item falls on the next day, so the list holds nothing but steps.
    DayListBench bench({At(DayItem("other day", 1, T(9, 0)), MakePackedDate(2001, 11, 29))});
    EXPECT_THAT(Rows(bench.Build(DayRequest())), ElementsAreArray(HourSteps(0, 24)));
    EXPECT_EQ(bench.list.TimedCount, 25);

    // With half hours and a final hour of 5, the ladder stops at 6:00, giving 13 rows.
    const DayList& halves = bench.Build(DayRequest({.halfHours = true, .finalHour = 5}));
    EXPECT_THAT(Rows(halves), ElementsAre("0:00", "0:30", "1:00", "1:30", "2:00", "2:30", "3:00", "3:30", "4:00",
                                          "4:30", "5:00", "5:30", "6:00"));
    EXPECT_EQ(halves.ItemCount, 0);
}

TEST(DayList, AnItemBetweenHalfHourStepsFollowsItsStepRow)
{
    DayListBench bench({DayItem("quarter", 1, T(9, 15)), DayItem("half", 2, T(9, 30))});
    // Rows 0 to 15 are the half-hour steps 0:00 to 7:30, so they are skipped before comparing.
    const std::vector<std::string> rows = Rows(bench.Build(DayRequest({.halfHours = true, .finalHour = 10})));
    // The 9:15 item lies inside the 9:00 half hour, so it follows that step. The 9:30 item takes
    // the place of its own step row.
    EXPECT_THAT(std::vector<std::string>(rows.begin() + 16, rows.end()),
                ElementsAre("8:00", "8:30", "9:00", "9:15 quarter", "9:30 half", "10:00", "10:30", "11:00"));
}

TEST(DayList, ItemsOfOneStepFollowEachOtherAfterTheUntimedOnes)
{
    // Items are given out of order: "b" (serial 3) comes before "a" (serial 2), and the untimed
    // one comes last.
    DayListBench bench(
        {DayItem("b", 3, T(7, 20)), DayItem("a", 2, T(7, 20)), DayItem("c", 4, T(7, 40)), DayItem("all day", 1)});
    const std::vector<std::string> rows = Rows(bench.Build(DayRequest({.finalHour = 8})));
    // The untimed item leads, and "a" precedes "b" at 7:20 whatever order they were stored in. A
    // final hour of 8 ends the ladder at 9:00.
    EXPECT_THAT(rows, ElementsAre("- all day", "0:00", "1:00", "2:00", "3:00", "4:00", "5:00", "6:00", "7:00", "7:20 a",
                                  "7:20 b", "7:40 c", "8:00", "9:00"));
    EXPECT_EQ(bench.list.UntimedCount, 1);
    EXPECT_EQ(bench.list.ItemCount, 4);
}

TEST(DayList, BarsRunFromStartToEndAndLoadCountsHalfHours)
{
    DayListBench bench({DayItem("meeting", 1, T(9, 0), T(11, 0)), DayItem("call", 2, T(10, 30), T(10, 30)),
                        DayItem("lunch", 3, T(12, 0), T(12, 40))});
    // Bars lists timed entries only, so offset 9 below skips the steps 0:00 to 8:00.
    const DayList& list = bench.Build(DayRequest({.finalHour = 13}));
    // The meeting holds column 0: 3 on its start row, 2 on rows inside it, 4 on the 11:00 row
    // where it ends. The point call shows 1 in column 1. Lunch ends inside its hour and shows only
    // its start mark.
    const std::vector<std::string> bars = Bars(list);
    // 9:00 meeting, 10:00 step, 10:30 call, 11:00 step, 12:00 lunch, 13:00, 14:00
    EXPECT_THAT(std::vector<std::string>(bars.begin() + 9, bars.end()),
                ElementsAre("3000", "2000", "2100", "4000", "3000", "0000", "0000"));
    // 9:00-11:00 covers half hours 18..21; 12:00-12:40 rounds to 24 alone;
    // the point item counts nothing.
    HalfHourLoad expected{};
    for (int cell : {18, 19, 20, 21, 24}) expected[static_cast<std::size_t>(cell)] = 1;
    EXPECT_EQ(bench.load, expected);
}

TEST(DayList, AFifthOverlappingItemGetsNoBarAndNoLoad)
{
    std::vector<ItemRecord> items;
    // Five identical 14:00 to 15:00 items, one more than the kBarColumns columns available.
    for (std::uint32_t serial = 1; serial <= 5; ++serial) items.push_back(DayItem("busy", serial, T(14, 0), T(15, 0)));
    DayListBench bench(items);
    const DayList& list = bench.Build(DayRequest());
    const std::vector<std::string> bars = Bars(list);
    // Offset 14 skips the steps 0:00 to 13:00. Items one to four each open the next free column in
    // turn. The fifth row only carries the four bars already running, and the 15:00 step ends all
    // four.
    EXPECT_THAT(std::vector<std::string>(bars.begin() + 14, bars.begin() + 20),
                ElementsAre("3000", "2300", "2230", "2223", "2222", "4444"));
    // Cells 28 and 29 (14:00 and 14:30) count four, not five, because the item with no column adds
    // no load.
    EXPECT_EQ(bench.load[28], 4);
    EXPECT_EQ(bench.load[29], 4);
}

TEST(DayList, SecretItemsShowOnlyInSecretMode)
{
    DayListBench bench(
        {DayItem("open", 1, T(9, 0)), Secret(DayItem("hidden", 2, T(10, 0))), Secret(DayItem("hidden all day", 3))});
    DayListRequest request = DayRequest({.finalHour = 10});
    // Outside secret mode, secret items are left out whether timed or untimed.
    EXPECT_THAT(Rows(bench.Build(request)), Contains(testing::StrEq("9:00 open")));
    EXPECT_EQ(bench.list.ItemCount, 1);

    // Secret mode turns the filter around: only secret items show, so the open item disappears and
    // the count stays two.
    request.secretMode = true;
    const std::vector<std::string> rows = Rows(bench.Build(request));
    // The secret untimed item leads because untimed entries always precede the ladder.
    EXPECT_EQ(rows.front(), "- hidden all day");
    EXPECT_THAT(rows, Contains(testing::StrEq("10:00 hidden")));
    EXPECT_THAT(rows, Not(Contains(testing::StrEq("9:00 open"))));
    EXPECT_EQ(bench.list.ItemCount, 2);
}

TEST(DayList, EachViewListsTheItemsTickedForItAndNoneBeingRewritten)
{
    ItemRecord notInDay = DayItem("week only", 1);
    notInDay.ShowInDay = 0;
    ItemRecord notInWeek = DayItem("day only", 2);
    notInWeek.ShowInWeek = 0;
    DayListBench bench({notInDay, notInWeek, DayItem("rewritten", 3)});
    struct Case {
        DayViewFilter filter;
        std::uint32_t busySerial;
        std::vector<std::string> untimed;
    };
    // Any takes items ticked for either view. A nonzero busySerial drops the item with that serial
    // from the list, while 0 drops none.
    for (const Case& c : {Case{DayViewFilter::Day, 0, {"- day only", "- rewritten"}},
                          Case{DayViewFilter::Week, 0, {"- week only", "- rewritten"}},
                          Case{DayViewFilter::Any, 0, {"- week only", "- day only", "- rewritten"}},
                          Case{DayViewFilter::Any, 3, {"- week only", "- day only"}}}) {
        DayListRequest request = DayRequest();
        request.filter = c.filter;
        request.busySerial = c.busySerial;
        const std::vector<std::string> rows = Rows(bench.Build(request));
        // Only the untimed prefix is compared, since every item here is untimed and the ladder
        // follows it.
        EXPECT_EQ(std::vector<std::string>(rows.begin(), rows.begin() + bench.list.UntimedCount), c.untimed)
            << static_cast<int>(c.filter) << " busy " << c.busySerial;
    }
}

TEST(DayList, TextsAreCutTo63CharactersLocationIncluded)
{
    // A 64-character title keeps 63 characters. With a location, " @" and the location share the
    // same 63: 50 title characters, plus 2, plus 11 location characters.
    const std::string title64(64, 'T');
    ItemRecord located = DayItem(std::string(50, 'A'), 2);
    record_test::SetText(located.Location, std::string(20, 'L'));
    ItemRecord shortLocated = DayItem("tea", 3);
    record_test::SetText(shortLocated.Location, "home");
    DayListBench bench({DayItem(title64, 1), located, shortLocated});

    const std::vector<std::string> rows = Rows(bench.Build(DayRequest()));
    EXPECT_EQ(rows[0], "- " + std::string(63, 'T'));
    EXPECT_EQ(rows[1], "- " + std::string(50, 'A') + " @" + std::string(11, 'L'));
    EXPECT_EQ(rows[2], "- tea @home");

    DayListRequest withoutLocation = DayRequest();
    withoutLocation.withLocation = false;
    // With withLocation off, the " @home" suffix is not added.
    EXPECT_EQ(Rows(bench.Build(withoutLocation))[2], "- tea");
}

TEST(DayList, KeepsTheFirst128Entries)
{
    std::vector<ItemRecord> items;
    // 140 untimed items fill all kDayListCapacity entries. Later items and every step row are
    // dropped, so no timed entries remain and serial 128 is last.
    for (std::uint32_t serial = 1; serial <= 140; ++serial) items.push_back(DayItem("many", serial));
    DayListBench bench(items);
    const DayList& list = bench.Build(DayRequest());
    EXPECT_EQ(list.UntimedCount, kDayListCapacity);
    EXPECT_EQ(list.TimedCount, 0);
    EXPECT_EQ(list.entries.back().serial, 128u);
}

TEST(DayList, StepIndexCountsHalfHoursInBothModes)
{
    // Without half hours, 9:45 gives 18, twice its hour. With half hours it gives 19, the half
    // hour it falls in. 25:00 is accepted and gives 50.
    EXPECT_EQ(StepIndex(T(9, 45), false), 18);
    EXPECT_EQ(StepIndex(T(9, 45), true), 19);
    EXPECT_EQ(StepIndex(T(25, 0), true), 50);
    // 9:30 counts as a step boundary only when half-hour steps are on.
    EXPECT_TRUE(OnStepBoundary(T(9, 30), true));
    EXPECT_FALSE(OnStepBoundary(T(9, 30), false));
}

}  // namespace
}  // namespace dz
