#include "program/command_ids.h"
#include "views/todo/todo_view_fixture.h"

#include <gmock/gmock.h>

namespace dz {
namespace {

using testing::ElementsAre;

class ToDoViewInputTest : public ToDoViewFixture {
protected:
    // Enough items for two screens: task1 .. taskN, one a day from today.
    void StoreTasks(int count)
    {
        program.settings.ToDoRange = count;
        std::vector<ItemRecord> items;
        for (int i = 1; i <= count; ++i)
            items.push_back(Task("task" + std::to_string(i), static_cast<std::uint32_t>(i), i - 1));
        StoreItems(items);
    }

    // Two pixels into a row's top, in window coordinates below the command bar.
    int RowY(int row) const { return kCommandBar + ListLayout().RowTop(row) + 2; }
};

TEST_F(ToDoViewInputTest, UpAndDownMoveTheSelectionAndScrollAtTheEnds)
{
    const int rows = ListLayout().rows;
    StoreTasks(rows + 2);
    Paint();
    // Pressing Down rows - 1 times reaches the last visible row without scrolling. The next two
    // presses scroll by one each, and the third finds nothing after the last task and changes
    // nothing.
    for (int i = 0; i < rows - 1; ++i) todo.OnKeyDown(vk::Down, {});
    EXPECT_EQ(InvertedRow(), rows - 1);
    EXPECT_EQ(program.toDoView.list.ToDoScroll, 0);
    todo.OnKeyDown(vk::Down, {});
    todo.OnKeyDown(vk::Down, {});
    todo.OnKeyDown(vk::Down, {});  // nothing more follows
    EXPECT_EQ(program.toDoView.list.ToDoScroll, 2);
    EXPECT_EQ(InvertedRow(), rows - 1);
    // The title is the text after the last "|" of the bottom row.
    EXPECT_EQ(Rows().back().substr(Rows().back().rfind('|') + 1), "task" + std::to_string(rows + 2));

    // Extra Up presses past the top keep scroll 0 and row 0 selected.
    for (int i = 0; i < rows + 5; ++i) todo.OnKeyDown(vk::Up, {});
    EXPECT_EQ(program.toDoView.list.ToDoScroll, 0);
    EXPECT_EQ(InvertedRow(), 0);
}

TEST_F(ToDoViewInputTest, DownStopsAtTheLastItemOfAShortList)
{
    StoreTasks(2);
    Paint();
    // Five Down presses on a two-item list stop at row 1, both in SelectedRow and on screen.
    for (int i = 0; i < 5; ++i) todo.OnKeyDown(vk::Down, {});
    EXPECT_EQ(program.listView.SelectedRow, 1);
    EXPECT_EQ(InvertedRow(), 1);
}

TEST_F(ToDoViewInputTest, TapsSelectRowsWithItemsAndDoubleTapsOpenThem)
{
    StoreTasks(3);
    Paint();
    todo.OnTap(100, RowY(2));
    EXPECT_EQ(InvertedRow(), 2);
    // Row 6 has no item and the header lies above row 0. Taps on either keep row 2 selected and
    // send nothing.
    todo.OnTap(100, RowY(6));  // below the last item
    EXPECT_EQ(InvertedRow(), 2);
    todo.OnTap(100, kCommandBar + 2);  // the header
    EXPECT_EQ(InvertedRow(), 2);
    EXPECT_TRUE(shell.commands.empty());

    // The double tap selects row 1, tomorrow's task2, and sends Input. The selection key then
    // names that day and serial 2.
    todo.OnDoubleTap(100, RowY(1));
    EXPECT_EQ(InvertedRow(), 1);
    EXPECT_THAT(shell.commands, ElementsAre(cmd::Input));
    const RecordKey key = todo.SelectionKey();
    EXPECT_EQ(key.keyDate, DaysFromToday(1));
    EXPECT_EQ(key.serial, 2u);
}

// On an empty list the input screen gets the cursor day, never date 0.
TEST_F(ToDoViewInputTest, AnEmptyListSelectsTheCursorDay)
{
    Paint();
    const RecordKey key = todo.SelectionKey();
    EXPECT_EQ(key.keyDate, program.grid.CursorDate());
    EXPECT_EQ(key.serial, 0u);
}

TEST_F(ToDoViewInputTest, EscapeReturnsToTheViewItCameFrom)
{
    const struct {
        int from;
        int command;
    } cases[] = {{kThreeMonthView, cmd::ThreeMonthView},
                 {kMonthView, cmd::MonthView},
                 {kWeekView, cmd::WeekView},
                 {kScheduleView, cmd::ScheduleView},
                 {kInputScreen, cmd::Input}};
    for (const auto& c : cases) {
        shell.commands.clear();
        program.shell.ToDoReturnView = c.from;
        todo.OnCharacter(ch::Escape);
        EXPECT_THAT(shell.commands, ElementsAre(c.command)) << c.from;
    }
    shell.commands.clear();
    program.shell.ToDoReturnView = kToDoView;
    todo.OnCharacter(ch::Escape);
    EXPECT_TRUE(shell.commands.empty());
}

TEST_F(ToDoViewInputTest, DeleteMarksTheItemDoneOnItsDay)
{
    program.settings.TimeFormat = 1;
    // report is due today at 10:00, and other is due tomorrow with no time.
    StoreItems({Task("report", 5, 0, At(10)), Task("other", 6, 1)});
    Paint();
    ui.Script({MessageAnswer::Ok});
    todo.OnCommand(ViewCommand::Delete);
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text, u"削除しますか？");
    EXPECT_EQ(ui.boxes[0].caption, u"ToDo");
    EXPECT_THAT(StoredRecords(), ElementsAre("2001/11/28 report(Done 2001/11/28)", "2001/11/29 other ToDo alarm"));
    Paint();
    EXPECT_THAT(Rows(), ElementsAre("11月 29 2001|1|other"));
}

TEST_F(ToDoViewInputTest, DeleteMarksOneDayOfARepeatingItemDone)
{
    // Three days of one item; the middle one is marked done.
    std::vector<ItemRecord> days;
    for (int i = 0; i < 3; ++i) {
        // All three records share serial 9, item date 28 November and three consecutive days, and
        // are keyed on the 28th, 29th and 30th.
        ItemRecord day = Task("trip", 9, i);
        day.ItemDate = kDay;
        day.ConsecutiveDays = 3;
        days.push_back(day);
    }
    StoreItems(days);
    program.settings.DelConfirm = 0;
    Paint();
    todo.OnKeyDown(vk::Down, {});
    // With DelConfirm 0, no box appears. The one Down press selected the 29th, and only that
    // record is marked, with its note dated 2001/11/28.
    todo.OnCommand(ViewCommand::Delete);
    EXPECT_TRUE(ui.boxes.empty());
    EXPECT_THAT(StoredRecords(), ElementsAre("2001/11/28 trip ToDo alarm", "2001/11/29 trip(Done 2001/11/28)",
                                             "2001/11/30 trip ToDo alarm"));
}

TEST_F(ToDoViewInputTest, DeleteKeepsTheTitleWholeAndCutsTheNote)
{
    // Sixty title characters plus "(Don" make the 64 stored characters: the title is kept whole
    // and the done note is cut to what fits.
    const std::string title(60, 'x');
    StoreItems({Task(title, 1, 0)});
    program.settings.DelConfirm = 0;
    Paint();
    todo.OnCommand(ViewCommand::Delete);
    EXPECT_THAT(StoredRecords(), ElementsAre("2001/11/28 " + title + "(Don"));
}

TEST_F(ToDoViewInputTest, DeleteAsksNothingOnAnEmptyListAndStopsOnCancel)
{
    Paint();
    // With no items, Delete shows no box. With one item, Cancel leaves the record as stored.
    todo.OnCommand(ViewCommand::Delete);
    EXPECT_TRUE(ui.boxes.empty());

    StoreItems({Task("kept", 1, 0)});
    Paint();
    ui.Script({MessageAnswer::Cancel});
    todo.OnCommand(ViewCommand::Delete);
    EXPECT_THAT(StoredRecords(), ElementsAre("2001/11/28 kept ToDo alarm"));
}

TEST_F(ToDoViewInputTest, CopyPasteUndoAndTyping)
{
    StoreItems({Task("copied", 3, 2)});
    Paint();
    todo.OnCharacter(ch::CtrlC);
    ASSERT_TRUE(clipboard.text.has_value());
    EXPECT_NE(clipboard.text->find(u"表題:copied"), std::u16string::npos);

    // Paste stores a new record with serial 0 on the cursor day, not on the copied item's due day
    // two days ahead.
    todo.OnCharacter(ch::CtrlV);
    ASSERT_EQ(storeCalls.size(), 1u);
    EXPECT_EQ(storeCalls[0].item.KeyDate, kDay);  // the cursor day
    EXPECT_EQ(storeCalls[0].item.Serial, 0u);

    const int redraws = shell.redraws;
    // Undo redraws the view exactly once.
    todo.OnCharacter(ch::CtrlZ);
    EXPECT_EQ(shell.redraws, redraws + 1);

    // Typing a character opens an entry for a new item that starts with that character, and sends
    // no command.
    todo.OnCharacter(u'a');
    EXPECT_TRUE(shell.commands.empty());
    ASSERT_EQ(shell.entries.size(), 1u);
    EXPECT_EQ(shell.entries[0].key.serial, 0u);  // a new item, not the selected one
    EXPECT_EQ(shell.entries[0].firstCharacter, u'a');
}

}  // namespace
}  // namespace dz
