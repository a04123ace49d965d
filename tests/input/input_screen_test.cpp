/*
 * Drives the real main window through its commands, typed characters and key presses, then checks
 * which view is current and which records the store holds. The fixture opens the window on a new
 * schedule, points the month grid at 2001/11/28 and waits until the window is active. Type and
 * Press deliver input to whatever widget has the focus, so a test's first command has to open the
 * screen and place the focus before any typing. Stored reads every record back through the
 * program's shared item, which it overwrites.
 */
#include "input/input_screen.h"

#include "input/form_layout.h"
#include "input/views_over_new_schedule.h"
#include "program/command_ids.h"
#include "store/item_schema.h"
#include "store/store_bench.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <algorithm>
#include <string>

namespace dz {
namespace {

// The real input screen behind the main window's commands, on a new
// schedule whose month view selects 2001/11/28.
class InputScreenInWindow : public ViewsOverANewSchedule {
protected:
    void SetUp() override
    {
        program.settings.TimeFormat = 1;
        ASSERT_NO_FATAL_FAILURE(OpenWindow());
        program.grid.SetGridPackedDate(MakePackedDate(2001, 11, 28), ShownRows::Five);
        window->activateWindow();
        // Type and Press send their events to the focus widget, so the window must be active
        // before a test types anything.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        window->RedrawView();
    }

    static void Type(std::u16string_view text)
    {
        for (const char16_t c : text) {
            // With key code 0 and only the text set, any character reaches the widget as typed
            // text, including characters that have no Qt::Key of their own.
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(QChar{c}));
            QApplication::sendEvent(QApplication::focusWidget(), &press);
        }
    }

    static void Press(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }

    // "date time title" of every stored record.
    std::vector<std::string> Stored()
    {
        std::vector<std::string> lines;
        // Each ReadNext fills program.item through this reference, so calling Stored() replaces
        // whatever item the window was holding.
        ItemRecord& item = program.item;
        item = ItemRecord{};
        program.store.SeekKey();
        while (program.store.ReadNext()) {
            // The day is only the day of the month and HasTime prints as 0 or 1, so "28 1 Lunch"
            // is a timed item on the 28th.
            lines.push_back(std::to_string(DayOf(item.KeyDate)) + " " + std::to_string(item.HasTime) + " " +
                            item.Title);
        }
        return lines;
    }
};

TEST_F(InputScreenInWindow, CtrlIOpensANewItemThatEnterStoresOnTheSelectedDay)
{
    window->OnCommand(cmd::Input);
    EXPECT_EQ(program.shell.ViewMode, kInputScreen);
    EXPECT_EQ(program.shell.PreviousView, kMonthView);
    Type(u"会議");
    // Enter on the title stores the item and returns to the view the screen was opened from,
    // without showing a message box.
    Press(Qt::Key_Return);
    EXPECT_EQ(store_test::BoxTexts(ui), std::vector<std::u16string>{});
    EXPECT_EQ(program.shell.ViewMode, kMonthView);
    EXPECT_EQ(Stored(), std::vector<std::string>{"28 1 ??"});
}

TEST_F(InputScreenInWindow, AnEmptyTitleKeepsTheFormOpen)
{
    window->OnCommand(cmd::Input);
    // Enter with no title shows one "No Description" box and keeps the screen open, and the same
    // form then accepts a typed title.
    Press(Qt::Key_Return);
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text, u"No Description");
    EXPECT_EQ(program.shell.ViewMode, kInputScreen);
    Type(u"Lunch");
    Press(Qt::Key_Return);
    EXPECT_EQ(Stored(), std::vector<std::string>{"28 1 Lunch"});
}

TEST_F(InputScreenInWindow, EscLeavesWithoutStoring)
{
    window->OnCommand(cmd::Memo);
    // The Memo command puts the focus in the multi-line memo field rather than in the title.
    EXPECT_NE(qobject_cast<QPlainTextEdit*>(QApplication::focusWidget()), nullptr);
    Type(u"note");
    // The first Escape in the memo field does not leave the screen. Only the second returns to the
    // month view, and neither one stores the typed memo.
    Press(Qt::Key_Escape);
    EXPECT_EQ(program.shell.ViewMode, kInputScreen);
    Press(Qt::Key_Escape);
    EXPECT_EQ(program.shell.ViewMode, kMonthView);
    EXPECT_TRUE(Stored().empty());
}

TEST_F(InputScreenInWindow, ACharacterTypedInTheMonthViewStartsTheTitle)
{
    // A character sent to the month view opens the input screen with that character as the start
    // of the title, so the four typed letters complete "Lunch".
    window->OnCharacter(u'L');
    EXPECT_EQ(program.shell.ViewMode, kInputScreen);
    Type(u"unch");
    Press(Qt::Key_Return);
    EXPECT_EQ(Stored(), std::vector<std::string>{"28 1 Lunch"});
}

// A request names the place of a new item and the first character of its
// title.
TEST_F(InputScreenInWindow, AnEntryRequestWithACharacterStartsTheTitleAtItsPlace)
{
    // The request's key picks 2001/11/30 over the grid's 28th, and the stored line "30 0 Trip"
    // shows the item was kept without a time.
    window->OpenInputScreen({RecordKey{MakePackedDate(2001, 11, 30), 0, 0, 0}, EntryKind::Appointment, u'T'});
    EXPECT_EQ(program.shell.ViewMode, kInputScreen);
    auto* title = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), QStringLiteral("T"));
    Type(u"rip");
    Press(Qt::Key_Return);
    EXPECT_EQ(Stored(), std::vector<std::string>{"30 0 Trip"});
}

// The 編集 menu's commands act on the field that has the keyboard, as their
// keys do there.
TEST_F(InputScreenInWindow, TheEditMenuActsOnTheFocusedField)
{
    window->OnCommand(cmd::Input);
    Type(u"Lunch");
    auto* title = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(title, nullptr);
    title->selectAll();
    window->OnCommand(cmd::Copy);
    // end(false) moves the cursor to the end and drops the selection, so Paste appends instead of
    // replacing: "Lunch" plus "Lunch".
    title->end(false);
    window->OnCommand(cmd::Paste);
    EXPECT_EQ(title->text(), QStringLiteral("LunchLunch"));
    title->selectAll();
    window->OnCommand(cmd::Cut);
    EXPECT_EQ(title->text(), QString());
    // Undo reverses the Cut and brings back the doubled text.
    window->OnCommand(cmd::Undo);
    EXPECT_EQ(title->text(), QStringLiteral("LunchLunch"));
    // Nothing is stored, because Enter was never pressed in this test.
    EXPECT_TRUE(Stored().empty());
}

// Typing on a list view starts a new item at the selected row's time, even
// when the row holds one: the item there keeps its title.
TEST_F(InputScreenInWindow, ACharacterTypedOnASelectedItemStartsANewOne)
{
    window->OnCommand(cmd::Input);
    Type(u"Lunch");
    Press(Qt::Key_Return);
    window->OnCommand(cmd::ScheduleView);
    const auto& rows = program.listView.RowTable;
    // The first row with a nonzero serial is the row showing the stored "Lunch". Selecting it
    // directly sets up the case where typing lands on an occupied row.
    const auto held = std::find_if(rows.begin(), rows.end(), [](const VisibleRow& row) { return row.serial != 0; });
    ASSERT_NE(held, rows.end());
    program.listView.SelectedRow = static_cast<int>(held - rows.begin());

    window->OnCharacter(u'D');
    EXPECT_EQ(program.shell.ViewMode, kInputScreen);
    Type(u"inner");
    Press(Qt::Key_Return);
    std::vector<std::string> stored = Stored();
    // Sorting makes the check independent of the order in which the store returns records.
    std::ranges::sort(stored);
    EXPECT_EQ(stored, (std::vector<std::string>{"28 1 Dinner", "28 1 Lunch"}));

    // Ctrl+I on the same row still opens the item that is there.
    window->OnCommand(cmd::Input);
    // A nonzero serial means the stored item was loaded rather than a fresh record.
    EXPECT_NE(program.item.Serial, 0u);
}

}  // namespace
}  // namespace dz
