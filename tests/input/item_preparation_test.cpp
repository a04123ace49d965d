/*
 * Checks the functions that ready an item record for the input screen. PrepareNewItem fills a new
 * item from the settings' defaults, and AdjustLoadedItem changes a stored one by the entry's
 * flags. RepeatsOverDays tells whether an item spans or repeats over days, and
 * RepeatWorkingValuesOf gives the repeat values the form starts from. The fixture's Settings use
 * different normal and private values, so each check shows which side was taken. Select gives a
 * timed key on 2001/11/28 that also carries leftovers from an earlier item.
 */
#include "input/item_preparation.h"

#include "calendar/calendar_grid.h"
#include "repeat/rule_samples.h"
#include "settings/settings.h"

#include <gtest/gtest.h>

namespace dz {
namespace {

using repeat_test::Date;

class ItemPreparation : public testing::Test {
protected:
    ItemPreparation()
    {
        // The normal and private durations, lead times, alarm flags and week flags differ, so a
        // check can tell which set PrepareNewItem took.
        settings.DefDuration = MakePackedTime(1, 0);
        settings.PrivateDuration = MakePackedTime(2, 0);
        settings.DefFinalTime = 17;
        settings.DefLeadTime = 15;
        settings.PrivateLeadTime = 30;
        settings.DefEnable = 1;
        settings.PrivateEnable = 0;
        settings.DefWeekView = 1;
        settings.PrivateWeekView = 0;
        settings.ToDoWeekView = 0;
        settings.ToDoMonthView = 1;
        settings.ToDoDayView = 0;
        Select(MakePackedTime(16, 30));
    }

    // The key the month view's selection gives.
    void Select(PackedTime start)
    {
        item = ItemRecord{};
        item.KeyDate = Date(2001, 11, 28);
        item.HasTime = 1;
        item.StartTime = static_cast<std::uint16_t>(start);
        // What the item shown before left behind.
        item.Title[0] = 'X';
        item.Memo.length = 3;
        item.ItemIcon = 7;
        item.RepeatRule.length = StoredRuleLength;
    }

    Settings settings;
    ItemRecord item;
};

TEST_F(ItemPreparation, ANewItemLastsTheDurationUpToTheFinalHour)
{
    // 16:30 plus the 1:00 duration would be 17:30, past the final hour 17, so the end is held at
    // 17:00.
    PrepareNewItem(item, settings, {});
    EXPECT_EQ(item.EndTime, MakePackedTime(17, 0));
    Select(MakePackedTime(9, 45));
    PrepareNewItem(item, settings, {});
    // 9:45 plus 1:00 stays under 17:00 and gives 10:45. The following checks show that every
    // leftover from Select was cleared and the normal defaults were applied.
    EXPECT_EQ(item.EndTime, MakePackedTime(10, 45));
    EXPECT_EQ(item.ItemDate, Date(2001, 11, 28));
    EXPECT_EQ(item.ConsecutiveDays, 1);
    EXPECT_STREQ(item.Title, "");
    EXPECT_EQ(item.Memo.length, 0);
    EXPECT_EQ(item.RepeatRule.length, 0);
    EXPECT_EQ(item.ItemIcon, -1);
    EXPECT_EQ(item.LeadTime, 15);
    EXPECT_EQ(item.AlarmEnabled, 1);
    EXPECT_EQ(item.Secret, 0);
}

struct AlternateCase {
    bool secretView;
    int secret;
};

TEST_F(ItemPreparation, TheAlternateEntryTakesTheOtherSideWithTheSecretDefaults)
{
    for (const AlternateCase c : {AlternateCase{false, 1}, AlternateCase{true, 0}}) {
        SCOPED_TRACE(c.secretView ? "secret view" : "normal view");
        Select(MakePackedTime(9, 0));
        // The alternate entry flips the secret flag against the view: 1 from the normal view and 0
        // from the secret view. Both cases take the private lead time, alarm, week flag and 2:00
        // duration, so 9:00 runs to 11:00.
        PrepareNewItem(item, settings, {.alternate = true, .secretView = c.secretView});
        EXPECT_EQ(item.Secret, c.secret);
        EXPECT_EQ(item.LeadTime, 30);
        EXPECT_EQ(item.AlarmEnabled, 0);
        EXPECT_EQ(item.ShowInWeek, 0);
        EXPECT_EQ(item.EndTime, MakePackedTime(11, 0));
    }
    Select(MakePackedTime(9, 0));
    // In the secret view a plain entry is secret and takes the private lead time.
    PrepareNewItem(item, settings, {.secretView = true});
    EXPECT_EQ(item.Secret, 1);
    EXPECT_EQ(item.LeadTime, 30);
}

TEST_F(ItemPreparation, MemoAndToDoEntriesMakeTheirKindOfItem)
{
    PrepareNewItem(item, settings, {.memo = true});
    EXPECT_STREQ(item.Title, "Memo");
    EXPECT_EQ(item.ToDo, 0);
    PrepareNewItem(item, settings, {.toDo = true});
    EXPECT_EQ(item.ToDo, 1);
    EXPECT_EQ(item.ShowInMonth, 1);
    EXPECT_EQ(item.ShowInWeek, 0);
    EXPECT_EQ(item.ShowInDay, 0);
}

TEST_F(ItemPreparation, AStoredItemChangesOnlyAsItsEntryAsks)
{
    item.Secret = 1;
    item.ToDo = 0;
    AdjustLoadedItem(item, {});
    EXPECT_EQ(item.Secret, 1);
    AdjustLoadedItem(item, {.alternate = true});
    EXPECT_EQ(item.Secret, 0);
    AdjustLoadedItem(item, {.toDo = true});
    EXPECT_EQ(item.ToDo, 1);
    item.ConsecutiveDays = 1;
    item.RepeatRule.length = 0;
    // Without a rule, one consecutive day does not count as repeating over days, but two do.
    EXPECT_FALSE(RepeatsOverDays(item));
    item.ConsecutiveDays = 2;
    EXPECT_TRUE(RepeatsOverDays(item));
}

TEST_F(ItemPreparation, TheRepeatValuesOfAnItemWithoutRuleLastAYearFromItsDate)
{
    CalendarGrid grid;
    grid.SetGridPackedDate(Date(2001, 11, 20), ShownRows::Five);
    item.ItemDate = Date(2001, 11, 28);
    item.RepeatRule.length = 0;
    // The weekday and week come from the grid's date, 2001/11/20, a Tuesday in the third week of
    // November (bit 2). The start, end, month and month day come from the item's 2001/11/28, with
    // the end one year later.
    const RepeatRule working = RepeatWorkingValuesOf(item, grid);
    EXPECT_EQ(working.kind, RepeatKind::None);
    EXPECT_EQ(working.interval, 1);
    EXPECT_EQ(working.start, Date(2001, 11, 28));
    EXPECT_EQ(working.end, Date(2002, 11, 28));
    EXPECT_EQ(working.weekdays, repeat_test::Tuesday);
    EXPECT_EQ(working.weeks, std::uint8_t{1 << 2});
    EXPECT_EQ(working.months, repeat_test::Month(11));
    EXPECT_EQ(working.monthDay, repeat_test::YearLess(11, 28));

    item.RepeatRule = EncodeRepeatRule(repeat_test::Daily(2, Date(2002, 1, 1)));
    // An item that has a rule gets that rule's own values back unchanged.
    EXPECT_EQ(RepeatWorkingValuesOf(item, grid), repeat_test::Daily(2, Date(2002, 1, 1)));
}

}  // namespace
}  // namespace dz
