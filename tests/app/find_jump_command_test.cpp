/*
 * Tests the find and jump-to-date commands through the main window, over a month view and a
 * schedule view of stored items. Each modal dialog is answered by a callback registered with
 * AnswerNextDialog before OnCommand opens it. The checks cover which items match, where the cursor
 * lands, and which schedule-view row is selected. Next starts after the cursor day in the month
 * view and after the selected item in the schedule view. Neither command opens outside the
 * calendar views or without a schedule.
 */
#include "answer_dialog.h"
#include "app/main_window.h"
#include "dialogs/find/find_dialog.h"
#include "dialogs/find/jump_dialog.h"
#include "program/command_ids.h"
#include "views/month/month_view_fixture.h"
#include "views/schedule/schedule_view.h"

#include <QAbstractButton>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <memory>

namespace dz {
namespace {

// An item the month and the schedule view show.
ItemRecord DayItem(PackedDate date, std::string_view title, PackedTime start, std::uint32_t serial,
                   std::string_view memo)
{
    // ShowInDay is set on top of what MonthItem builds, so the schedule view lists the item as
    // well as the month view.
    ItemRecord item = MonthItem(date, title, 1, start, serial);
    item.ShowInDay = 1;
    record_test::SetMemo(item.Memo, memo);
    return item;
}

// 検索 and 日付 in the main window over a schedule with three items.
class FindJumpCommandTest : public MonthViewFixture {
protected:
    FindJumpCommandTest()
    {
        // Dentist's memo holds "X-ray" in another case than the searches use, and it is the only
        // item at 14:00.
        const ItemRecord late = DayItem(November(20), "Dentist", MakePackedTime(14, 0), 3, "bring the X-ray");
        ItemRecord hidden = MonthItem(November(10), "x-ray results", 0, 0, 2);
        // The title contains "x-ray", but the month view does not show this item, so a find from
        // the month view passes over it.
        hidden.ShowInMonth = 0;
        StoreItems({DayItem(November(5), "Lunch", MakePackedTime(12, 0), 1, ""), hidden, late});
        const auto stored = [](bool, bool) { return true; };
        window.SetView(kMonthView, std::make_unique<MonthView>(program, window, stored));
        window.SetView(kScheduleView,
                       std::make_unique<ScheduleView>(program, window, stored, [](Occurrences) { return true; }));
        window.show();
        // The cursor starts on the 1st, before every stored item.
        PutCursorOn(2001, 11, 1);
    }

    // Runs 検索 with that text and fields, pressing 検索 or 次ﾃﾞｰﾀ.
    void Find(const char* text, bool title, bool memo, int button = FindDialog::kFind)
    {
        AnswerNextDialog<FindDialog>([=](FindDialog& dialog) {
            static_cast<QLineEdit*>(dialog.Item(FindDialog::kText))->setText(text);
            dialog.Button(FindDialog::kTitle)->setChecked(title);
            // Location is always unchecked, so only the fields the caller chooses are searched.
            dialog.Button(FindDialog::kLocation)->setChecked(false);
            dialog.Button(FindDialog::kMemo)->setChecked(memo);
            dialog.Button(button)->click();
        });
        window.OnCommand(cmd::Find);
    }

    MainWindow window{program};
};

TEST_F(FindJumpCommandTest, FindsAnItemByAWordOfItsMemoAndSelectsItsTimeInTheScheduleView)
{
    window.OnCommand(cmd::ScheduleView);
    // "x-RAY" matches the memo "bring the X-ray", so case is ignored.
    Find("x-RAY", false, true);
    EXPECT_EQ(program.grid.CursorDate(), November(20));
    const VisibleRow& row = program.listView.RowTable[static_cast<std::size_t>(program.listView.SelectedRow)];
    EXPECT_EQ(row.serial, 3u);
    // 14:00 gives 14 × 2 = 28.
    EXPECT_EQ(program.listView.RememberedStep, 28);  // half hours since midnight
    EXPECT_TRUE(ui.boxes.empty());
    EXPECT_EQ(program.settings.FindText, u"x-RAY");
}

TEST_F(FindJumpCommandTest, PassesOverWhatTheMonthViewDoesNotShowAndTextsNotChosen)
{
    // "results" occurs only in the hidden item's title, so nothing is found, a box is shown and
    // the cursor stays put.
    Find("results", true, true);
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text, u"見つかりませんでした。");
    EXPECT_EQ(ui.boxes[0].caption, u"Find");
    EXPECT_EQ(program.grid.CursorDate(), November(1));

    // "Dentist" occurs only in a title, and only the memo is searched here.
    Find("Dentist", false, true);
    EXPECT_EQ(ui.boxes.size(), 2u);
    EXPECT_EQ(program.grid.CursorDate(), November(1));
}

TEST_F(FindJumpCommandTest, NextStartsOnTheDayAfterTheCursorInTheMonthView)
{
    PutCursorOn(2001, 11, 5);
    Find("l", true, false, FindDialog::kNext);  // Lunch on the 5th is passed over
    ASSERT_EQ(ui.boxes.size(), 1u);

    // From the 4th, Next begins on the 5th and finds "Lunch", whose capital L matches because case
    // is ignored.
    PutCursorOn(2001, 11, 4);
    Find("l", true, false, FindDialog::kNext);
    EXPECT_EQ(program.grid.CursorDate(), November(5));
}

TEST_F(FindJumpCommandTest, NextInTheScheduleViewNeverFindsTheSelectedItemItself)
{
    // A second item on the 20th, at 16:00 with "x-ray" in its memo, so Next has a later match on
    // the same day.
    StoreItems({DayItem(November(20), "Dentist again", MakePackedTime(16, 0), 4, "the x-ray")});
    window.OnCommand(cmd::ScheduleView);
    Find("x-ray", false, true);
    ASSERT_EQ(program.listView.RememberedStep, 28);
    Find("x-ray", false, true, FindDialog::kNext);
    EXPECT_EQ(program.grid.CursorDate(), November(20));
    // 16:00 gives 16 × 2 = 32; the selection moves to the second item on the day rather than
    // staying on the first.
    EXPECT_EQ(program.listView.RememberedStep, 32);
    Find("x-ray", false, true, FindDialog::kNext);
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text, u"見つかりませんでした。");
}

TEST_F(FindJumpCommandTest, TheScheduleViewSelectsTheFoundItemsOwnRowEvenLateInTheDay)
{
    program.settings.DisplayStep = 0;
    StoreItems({DayItem(November(21), "Review", MakePackedTime(13, 30), 5, "x-ray"),
                DayItem(November(21), "Late call", MakePackedTime(21, 27), 6, "x-ray")});
    window.OnCommand(cmd::ScheduleView);
    const auto selectedSerial = [this] {
        return program.listView.RowTable[static_cast<std::size_t>(program.listView.SelectedRow)].serial;
    };
    // The cursor is on the 21st, yet the find button lands on the 20th, so it does not start at
    // the cursor day.
    PutCursorOn(2001, 11, 21);
    Find("x-ray", false, true);
    ASSERT_EQ(program.grid.CursorDate(), November(20));
    EXPECT_EQ(selectedSerial(), 3u);
    // Each Next selects the found item's own row by serial, including the 21:27 item, whose time
    // lies off the half-hour steps.
    for (const std::uint32_t serial : {5u, 6u}) {
        Find("x-ray", false, true, FindDialog::kNext);
        ASSERT_EQ(program.grid.CursorDate(), November(21));
        EXPECT_EQ(selectedSerial(), serial);
    }
    Find("x-ray", false, true, FindDialog::kNext);
    ASSERT_EQ(ui.boxes.size(), 1u);
}

TEST_F(FindJumpCommandTest, JumpMovesTheCursorAndCancelDoesNot)
{
    AnswerNextDialog<JumpDialog>([](JumpDialog& dialog) {
        static_cast<QLineEdit*>(dialog.Item(JumpDialog::kDate))->setText("2002/2/14");
        dialog.Button(JumpDialog::kOk)->click();
    });
    // Only the OK button moves the cursor, to the typed date; Cancel leaves it where the previous
    // jump put it.
    window.OnCommand(cmd::JumpToDate);
    EXPECT_EQ(program.grid.CursorDate(), MakePackedDate(2002, 2, 14));

    AnswerNextDialog<JumpDialog>([](JumpDialog& dialog) {
        static_cast<QLineEdit*>(dialog.Item(JumpDialog::kDate))->setText("2003/1/1");
        dialog.Button(JumpDialog::kCancel)->click();
    });
    window.OnCommand(cmd::JumpToDate);
    EXPECT_EQ(program.grid.CursorDate(), MakePackedDate(2002, 2, 14));
}

TEST_F(FindJumpCommandTest, NeitherOpensOutsideTheCalendarViewsNorWithoutASchedule)
{
    int opened = 0;
    // DialogsOpenedBy counts the dialogs that open during the call; the total must stay 0 for the
    // input screen, the to-do view, and the month view after Close has closed the schedule.
    const auto command = [&](int id) { opened += DialogsOpenedBy([&] { window.OnCommand(id); }); };
    for (const int mode : {kInputScreen, kToDoView}) {
        program.shell.ViewMode = mode;
        command(cmd::Find);
        command(cmd::JumpToDate);
    }
    program.shell.ViewMode = kMonthView;
    command(cmd::Close);
    command(cmd::Find);
    command(cmd::JumpToDate);
    EXPECT_EQ(opened, 0);
    EXPECT_TRUE(ui.boxes.empty());
}

}  // namespace
}  // namespace dz
