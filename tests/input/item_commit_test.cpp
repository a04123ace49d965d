/*
 * Exercises CommitItem, which turns the input form into stored records, once for each ChangeWay
 * that EveryChangeWay lists. OpenNew and OpenStored fill the bench's item, the ItemEditing state
 * and the form the way the screen would. A test then edits form values through Field and calls
 * Commit, which runs the commit and polls the bench until its pending work is done. Message box
 * answers are scripted on the bench beforehand. Schedule bytes taken before a commit let a test
 * prove that a refused, cancelled or failed commit wrote nothing.
 */
#include "input/item_commit.h"

#include "repeat/item_change_bench.h"
#include "store/item_schema.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dz {
namespace {

using namespace repeat_test;

// The input screen's commit on a schedule, with the form as the user left
// it and the editing state of the item it was opened for.
class ItemCommit : public testing::TestWithParam<ChangeWay> {
protected:
    void SetUp() override { bench.OpenSchedule(store_test::ScheduleOf({}, 10)); }

    // Opens the form for a new item on `day`.
    void OpenNew(PackedDate day)
    {
        // Starting from an empty record keeps nothing from an earlier open. PrepareNewItem then
        // fills in the defaults around the given day and the 9:00 start.
        bench.item = ItemRecord{};
        bench.item.KeyDate = day;
        bench.item.HasTime = 1;
        bench.item.StartTime = static_cast<std::uint16_t>(MakePackedTime(9, 0));
        PrepareNewItem(bench.item, bench.settings, {});
        editing = ItemEditing{};
        // Kind None makes the new item a single occurrence unless a test sets working afterwards,
        // as StoreMonthly does.
        editing.working.kind = RepeatKind::None;
        form = FormStateOf(layout, bench.item, bench.codePage, TimeStyle::TwentyFourHour);
    }

    // Opens the form for the stored record of `day` titled `title`.
    void OpenStored(PackedDate day, std::string_view title)
    {
        bench.item = bench.Selected(day, title);
        editing = ItemEditing{};
        // These fields mirror what the screen keeps for a stored item: its state before editing,
        // which occurrence was opened, whether it repeats over days, and its rule decoded into
        // working values.
        editing.before = BeforeCopyOf(bench.item);
        editing.occurrenceDate = day;
        editing.repeats = RepeatsOverDays(bench.item);
        editing.working = DecodeRepeatRule(bench.item.RepeatRule);
        form = FormStateOf(layout, bench.item, bench.codePage, TimeStyle::TwentyFourHour);
    }

    ControlValue& Field(FieldSlot slot)
    {
        // form.values runs parallel to layout, so the slot's index in layout is also the index of
        // its value.
        for (std::size_t i = 0; i < layout.size(); ++i) {
            if (layout[i].slot == slot) return form.values[i];
        }
        // A missing slot fails the test but still returns a value, so the caller can go on writing
        // without an out-of-range access.
        ADD_FAILURE() << "no such field";
        return form.values[0];
    }

    CommitOutcome Commit()
    {
        const CommitResult result = CommitItem(bench.context, layout, form, bench.codePage, editing, bench.item);
        // Polling to the end lets runs whose work continues on a second thread finish before the
        // test reads the schedule.
        bench.PollToTheEnd();
        return result.outcome;
    }

    // A title repeating monthly on the 28th from 2001/11/28 to 2002/2/28.
    void StoreMonthly(std::string_view title)
    {
        OpenNew(Date(2001, 11, 28));
        Field(FieldSlot::Title).text = std::u16string(title.begin(), title.end());
        // Interval 1, until 2002/2/28, on day 28 gives four occurrences: 2001/11/28, 12/28,
        // 2002/1/28 and 2/28.
        editing.working = MonthlyByDate(1, Date(2002, 2, 28), 28);
        ASSERT_EQ(Commit(), CommitOutcome::Stored);
    }

    // Opens the December occurrence of the monthly "Rent", retitles it and
    // commits, answering the change-all question with `answer`.
    CommitOutcome RetitleDecember(std::u16string_view title, MessageAnswer answer)
    {
        OpenStored(Date(2001, 12, 28), "Rent");
        Field(FieldSlot::Title).text = title;
        // The scripted answer is given to the change-all question that the commit asks for a
        // repeating item.
        bench.boxes.Script({answer});
        return Commit();
    }

    // Each instance builds its bench from the ChangeWay under test.
    ItemChangeBench bench{GetParam()};
    std::vector<FormControl> layout = BuildFormLayout(kItemSchema);
    ItemEditing editing;
    FormState form;
};

TEST_P(ItemCommit, ANewItemIsStoredInEveryOccurrence)
{
    StoreMonthly("Rent");
    EXPECT_EQ(bench.DaysOf("Rent"), "2001/11/28 2001/12/28 2002/1/28 2002/2/28");
    EXPECT_TRUE(bench.boxes.boxes.empty());
}

TEST_P(ItemCommit, ARefusedFormLeavesScheduleAndItemAsTheyWere)
{
    OpenNew(Date(2001, 11, 28));
    const ItemRecord before = bench.item;
    const store_test::Bytes schedule = bench.Schedule();
    Field(FieldSlot::Title).text = u"Rent";
    // 31:01 is one minute past 31:00, the latest time the time steps allow, so the form is refused
    // before anything is written.
    Field(FieldSlot::EndTime).text = u"31:01";
    EXPECT_EQ(Commit(), CommitOutcome::Invalid);
    ASSERT_EQ(bench.boxes.boxes.size(), 1u);
    EXPECT_EQ(bench.boxes.boxes[0].text, u"Invalid Time");
    EXPECT_EQ(bench.boxes.boxes[0].caption, u"Input Error");
    EXPECT_EQ(bench.boxes.beeps.size(), 1u);
    // The unchanged bytes and title show that the refusal wrote nothing and left the item as it
    // was opened.
    EXPECT_EQ(bench.Schedule(), schedule);
    EXPECT_STREQ(bench.item.Title, before.Title);
}

TEST_P(ItemCommit, AllOccurrencesChangeOnYes)
{
    StoreMonthly("Rent");
    ASSERT_EQ(RetitleDecember(u"Lease", MessageAnswer::Yes), CommitOutcome::Stored);
    ASSERT_EQ(bench.boxes.boxes.size(), 1u);
    EXPECT_EQ(bench.boxes.boxes[0].text, u"全て変更しますか?");
    EXPECT_EQ(bench.boxes.boxes[0].caption, u"繰り返し変更");
    EXPECT_EQ(bench.boxes.boxes[0].buttons, MessageButtons::YesNoCancel);
    // On Yes every occurrence takes the new title, so none is named "Rent" any more.
    EXPECT_EQ(bench.DaysOf("Rent"), "");
    EXPECT_EQ(bench.DaysOf("Lease"), "2001/11/28 2001/12/28 2002/1/28 2002/2/28");
}

TEST_P(ItemCommit, OnlyTheOpenedOccurrenceChangesOnNo)
{
    StoreMonthly("Rent");
    ASSERT_EQ(RetitleDecember(u"Moved", MessageAnswer::No), CommitOutcome::Stored);
    EXPECT_EQ(bench.DaysOf("Rent"), "2001/11/28 2002/1/28 2002/2/28");
    EXPECT_EQ(bench.DaysOf("Moved"), "2001/12/28");
    // On No the December record is split off on its own with an empty repeat rule, while "Rent"
    // keeps the other three days.
    EXPECT_EQ(bench.Selected(Date(2001, 12, 28), "Moved").RepeatRule.length, 0);
}

TEST_P(ItemCommit, CancelLeavesEverythingUntouched)
{
    StoreMonthly("Rent");
    const store_test::Bytes schedule = bench.Schedule();
    // Cancel returns Cancelled, and both the schedule bytes and the item's title are as they were
    // before the commit.
    EXPECT_EQ(RetitleDecember(u"Moved", MessageAnswer::Cancel), CommitOutcome::Cancelled);
    EXPECT_EQ(bench.Schedule(), schedule);
    EXPECT_STREQ(bench.item.Title, "Rent");
}

TEST_P(ItemCommit, WithoutTheQuestionAllOccurrencesChange)
{
    StoreMonthly("Rent");
    // With MultiConfirm at 0 no question is asked, and the change goes to every occurrence.
    bench.settings.MultiConfirm = 0;
    OpenStored(Date(2001, 12, 28), "Rent");
    Field(FieldSlot::Title).text = u"Lease";
    ASSERT_EQ(Commit(), CommitOutcome::Stored);
    EXPECT_TRUE(bench.boxes.boxes.empty());
    EXPECT_EQ(bench.DaysOf("Lease"), "2001/11/28 2001/12/28 2002/1/28 2002/2/28");
}

TEST_P(ItemCommit, AFailedWriteSaysSoAndKeepsScheduleAndItem)
{
    OpenNew(Date(2001, 11, 28));
    const store_test::Bytes schedule = bench.Schedule();
    Field(FieldSlot::Title).text = u"Rent";
    bench.faults.fault = FaultInjectingFileSystem::Fault::FailStep;
    // steps counts the file system steps taken so far, so the commit's first step is the one that
    // fails.
    bench.faults.faultStep = bench.faults.steps + 1;
    // A run that reached the second thread fails there, after the commit
    // has returned; the timer's poll tells of it.
    const CommitOutcome outcome = Commit();
    if (GetParam().thread == Thread::Foreground) {
        EXPECT_EQ(outcome, CommitOutcome::Failed);
    }
    if (outcome == CommitOutcome::Failed) {
        // A failed commit leaves the item as it was before the commit, which for a new item is an
        // empty title.
        EXPECT_STREQ(bench.item.Title, "");
    }
    // Whichever thread met the failure, a message box has reported it by the end of the polling.
    EXPECT_FALSE(bench.boxes.boxes.empty());
    bench.faults.fault = FaultInjectingFileSystem::Fault::None;
    EXPECT_EQ(bench.Schedule(), schedule);
    // Once the fault is cleared the same form commits and stores a single day, because no repeat
    // was set.
    EXPECT_EQ(Commit(), CommitOutcome::Stored);
    EXPECT_EQ(bench.DaysOf("Rent"), "2001/11/28");
}

// Test names come from NameOf, so each ChangeWay runs under its own name.
INSTANTIATE_TEST_SUITE_P(EveryWay, ItemCommit, testing::ValuesIn(EveryChangeWay),
                         [](const testing::TestParamInfo<ChangeWay>& info) { return NameOf(info.param); });

}  // namespace
}  // namespace dz
