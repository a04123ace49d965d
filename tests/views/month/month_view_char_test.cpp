/*
 * Drives the month view's character handler and checks each outcome it can ask for: opening the
 * schedule view, storing a pasted item, opening the input screen, closing the window or tapping
 * the tray, undoing, or beeping a refusal. The fixture's recording shell, store callback,
 * clipboard and fake UI catch these requests. A background save in progress is set through
 * program.runner.SaveInProgress just around the call. While it runs, paste and undo only beep and
 * typing does nothing.
 */
#include "program/command_ids.h"
#include "views/month/month_view_fixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace dz {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class MonthViewCharTest : public MonthViewFixture {
protected:
    // Fails on any request the view could make: commands, input screens, redraws, closes, tray
    // taps, store writes or beeps.
    void ExpectNothingAsked() const
    {
        EXPECT_THAT(shell.commands, IsEmpty());
        EXPECT_THAT(shell.entries, IsEmpty());
        EXPECT_EQ(shell.redraws, 0);
        EXPECT_EQ(shell.closes, 0);
        EXPECT_EQ(shell.trayTaps, 0);
        EXPECT_THAT(storeCalls, IsEmpty());
        EXPECT_THAT(ui.beeps, IsEmpty());
    }

    // The titles of the schedule's records, in key order.
    std::vector<std::string> StoredTitles()
    {
        std::vector<std::string> titles;
        // ReadNext fills program.item, so each title is copied from there as the walk goes.
        program.item = ItemRecord{};
        program.store.SeekKey();
        while (program.store.ReadNext()) titles.emplace_back(program.item.Title);
        return titles;
    }
};

TEST_F(MonthViewCharTest, EnterAnchorsOnTheSelectedDayAndOpensTheScheduleView)
{
    // GridCursor lists the column before the row, as CellOf builds it. Column 6 of row 4 of the
    // November 2001 grid is 1 December, so Enter must move the anchor to December.
    program.grid.cursor = {6, 4};  // 1 December, trailing the November grid

    view.OnCharacter(ch::Return);

    EXPECT_EQ(program.grid.GridAnchor(), (GridMonth{2001, 12}));
    EXPECT_EQ(program.grid.CursorDate(), MakePackedDate(2001, 12, 1));
    EXPECT_THAT(shell.commands, ElementsAre(cmd::ScheduleView));
}

TEST_F(MonthViewCharTest, PastingPutsTheClipboardItemOnTheSelectedDayAsANewItem)
{
    program.grid.SetGridDate(2001, 11, 20, ShownRows::Five);
    program.shell.SecretMode = 1;
    program.item.Serial = 99;
    program.item.ToDo = 1;
    // Only the title and place reach the stored item. The date comes from the selected day,
    // secrecy from the mode, and serial and to-do are reset, so the 2001/1/1 in the text is not
    // used.
    clipboard.text = u"表題:Pasted\r\n場所:Room 3\r\n期日:2001/1/1\r\n秘:0\r\n";

    view.OnCharacter(ch::CtrlV);

    // The store callback is asked once, with both of its flags set; the item it records is
    // program.item at that moment.
    ASSERT_EQ(storeCalls.size(), 1u);
    EXPECT_TRUE(storeCalls[0].all);
    EXPECT_TRUE(storeCalls[0].flag);
    const ItemRecord& stored = storeCalls[0].item;
    EXPECT_STREQ(stored.Title, "Pasted");
    EXPECT_STREQ(stored.Location, "Room 3");
    EXPECT_EQ(stored.ItemDate, November(20));
    EXPECT_EQ(stored.KeyDate, November(20));
    EXPECT_EQ(stored.Serial, 0u);
    EXPECT_EQ(stored.Secret, 1);
    EXPECT_EQ(stored.ToDo, 0);
    EXPECT_EQ(stored.ShowInMonth, program.settings.PrivateMonthView);
    EXPECT_EQ(shell.redraws, 1);
    EXPECT_THAT(ui.beeps, IsEmpty());
}

// A pasted start without an end ends the default duration later, as on the
// input screen, never before it starts.
TEST_F(MonthViewCharTest, APastedStartWithoutAnEndLastsTheDefaultDuration)
{
    program.grid.SetGridDate(2001, 11, 20, ShownRows::Five);
    clipboard.text = u"表題:Call\r\n開始:10:00\r\n";

    view.OnCharacter(ch::CtrlV);

    ASSERT_EQ(storeCalls.size(), 1u);
    const ItemRecord& stored = storeCalls[0].item;
    EXPECT_EQ(stored.EndTime, stored.StartTime + program.settings.DefDuration);
    EXPECT_GE(stored.ConsecutiveDays, 1);
}

TEST_F(MonthViewCharTest, PastingTakesTheSecrecyOfTheModeNotOfTheText)
{
    program.grid.SetGridDate(2001, 11, 20, ShownRows::Five);
    clipboard.text = u"表題:Open\r\n秘:1\r\n";

    view.OnCharacter(ch::CtrlV);

    ASSERT_EQ(storeCalls.size(), 1u);
    EXPECT_EQ(storeCalls[0].item.Secret, 0);
}

TEST_F(MonthViewCharTest, AClipboardWithoutAnItemStoresNothing)
{
    using Text = std::optional<std::u16string>;
    // Four clipboards give no usable item: none at all, an empty text, a text without the line the
    // title comes from, and a title with an unreadable date.
    for (const Text& text : {Text{}, Text{u""}, Text{u"場所:Room 3\r\n"}, Text{u"表題:Bad\r\n期日:x\r\n"}}) {
        clipboard.text = text;
        view.OnCharacter(ch::CtrlV);
    }
    ExpectNothingAsked();
}

TEST_F(MonthViewCharTest, PastingWhileABackgroundSaveRunsOnlyBeeps)
{
    program.runner.SaveInProgress = true;
    clipboard.text = u"表題:Pasted\r\n";
    // Serial and the clipboard are checked afterwards to show the refusal left program.item and
    // the clipboard as they were.
    program.item.Serial = 5;

    view.OnCharacter(ch::CtrlV);
    program.runner.SaveInProgress = false;

    EXPECT_THAT(ui.beeps, ElementsAre(BeepKind::Refusal));
    EXPECT_THAT(storeCalls, IsEmpty());
    EXPECT_EQ(shell.redraws, 0);
    EXPECT_EQ(program.item.Serial, 5u);
    EXPECT_EQ(clipboard.text, u"表題:Pasted\r\n");
}

TEST_F(MonthViewCharTest, TypingStartsANewItemWithTheCharacterOnTheSelectedDay)
{
    PutCursorOn(2001, 11, 14);
    program.settings.DefStartTime = 10;
    // A printable letter, a space, a non-ASCII character and DEL (0x7F) each open the input
    // screen. The key is the selected day, 1, DefStartTime = 10 packed as 10:00, and 0.
    for (const char16_t character : {u'a', u' ', u'あ', u'\x7F'}) {
        shell.entries.clear();
        view.OnCharacter(character);
        ASSERT_EQ(shell.entries.size(), 1u);
        const EntryRequest& entry = shell.entries[0];
        EXPECT_EQ(entry.key, (RecordKey{November(14), 1, MakePackedTime(10, 0), 0}));
        EXPECT_EQ(entry.kind, EntryKind::Appointment);
        EXPECT_EQ(entry.firstCharacter, character);
    }
    EXPECT_THAT(shell.commands, IsEmpty());
    EXPECT_THAT(ui.beeps, IsEmpty());
    EXPECT_THAT(storeCalls, IsEmpty());
}

TEST_F(MonthViewCharTest, TypingWhileABackgroundSaveRunsDoesNothing)
{
    program.runner.SaveInProgress = true;
    view.OnCharacter(u'a');
    view.OnCharacter(u'あ');
    program.runner.SaveInProgress = false;

    ExpectNothingAsked();
}

TEST_F(MonthViewCharTest, OtherControlCharactersAreIgnored)
{
    // Control characters other than the ones the other tests handle, including Ctrl+C and Ctrl+X,
    // are ignored.
    for (const char16_t character :
         {char16_t{1}, ch::CtrlC, char16_t{8}, char16_t{9}, char16_t{10}, ch::CtrlX, char16_t{31}})
        view.OnCharacter(character);
    ExpectNothingAsked();
}

TEST_F(MonthViewCharTest, EscapeLeavesAsTheSettingSays)
{
    struct Case {
        std::int32_t escapeExit;
        int closes;
        int trayTaps;
    };
    // EscapeExit 1 closes the window and 2 taps the tray icon; 0, 3 and -1 do neither. Each case
    // builds a fresh shell and view, so its counts start at zero.
    for (const Case& c : std::vector<Case>{{1, 1, 0}, {2, 0, 1}, {0, 0, 0}, {3, 0, 0}, {-1, 0, 0}}) {
        RecordingShell fresh;
        MonthView escaping(program, fresh, {});
        program.settings.EscapeExit = c.escapeExit;
        escaping.OnCharacter(ch::Escape);
        EXPECT_EQ(fresh.closes, c.closes) << c.escapeExit;
        EXPECT_EQ(fresh.trayTaps, c.trayTaps) << c.escapeExit;
        EXPECT_THAT(fresh.commands, IsEmpty());
    }
}

TEST_F(MonthViewCharTest, CtrlZTakesBackTheLastChangeAndRedraws)
{
    StoreItems({MonthItem(November(14), "first")});
    StoreItems({MonthItem(November(15), "second", 0, 0, 2)});
    // Two commits make two changes, so one Ctrl+Z takes back only the second.
    ASSERT_THAT(StoredTitles(), ElementsAre("first", "second"));

    view.OnCharacter(ch::CtrlZ);

    EXPECT_THAT(StoredTitles(), ElementsAre("first"));
    EXPECT_EQ(shell.redraws, 1);
}

TEST_F(MonthViewCharTest, CtrlZWhileABackgroundSaveRunsOnlyBeeps)
{
    StoreItems({MonthItem(November(14), "first")});
    StoreItems({MonthItem(November(15), "second", 0, 0, 2)});
    program.runner.SaveInProgress = true;
    view.OnCharacter(ch::CtrlZ);
    program.runner.SaveInProgress = false;

    EXPECT_THAT(StoredTitles(), ElementsAre("first", "second"));
    EXPECT_EQ(shell.redraws, 0);
    EXPECT_THAT(ui.beeps, ElementsAre(BeepKind::Refusal));
}

}  // namespace
}  // namespace dz
