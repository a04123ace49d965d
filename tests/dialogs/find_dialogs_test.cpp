/*
 * Tests the find dialog and the jump dialog, which both read their fields and their outcome
 * through TableDialog item ids. The find dialog starts from the last search stored in Settings and
 * writes the new one back only when Find or Next is accepted. The jump dialog edits a date string
 * that starts at the CalendarGrid's cursor date. Its stepping buttons and keys change only the
 * text, while OK or Today moves the grid cursor. Fakes stand in for the clock and for message
 * boxes so that results can be checked exactly.
 */
#include "calendar/date_text.h"
#include "dialogs/find/find_dialog.h"
#include "dialogs/find/jump_dialog.h"
#include "fakes/fake_clock.h"
#include "fakes/fake_ui.h"
#include "platform/qt/qt_text.h"
#include "qt/test_application.h"
#include "settings/settings.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <string>

namespace dz {
namespace {

// Treats the item as a line edit, so it is only used with ids of text fields.
QLineEdit& EditOf(const TableDialog& dialog, int id) { return *static_cast<QLineEdit*>(dialog.Item(id)); }

class FindDialogTest : public testing::Test {
protected:
    // Stores a previous search of "meeting" in the title and note fields. The tests check that a
    // refused search leaves these values unchanged.
    FindDialogTest()
    {
        TestApplication();
        settings.FindText = u"meeting";
        settings.FindTitle = 1;
        settings.FindLocation = 0;
        settings.FindNote = 1;
    }

    Settings settings;
    FakeUi ui;
};

TEST_F(FindDialogTest, OpensWithTheLastSearch)
{
    FindDialog dialog(nullptr, settings, ui);
    EXPECT_EQ(dialog.windowTitle(), "検索");
    EXPECT_EQ(EditOf(dialog, FindDialog::kText).text(), "meeting");
    // The search text is limited to 255 characters.
    EXPECT_EQ(EditOf(dialog, FindDialog::kText).maxLength(), 255);
    EXPECT_TRUE(dialog.Button(FindDialog::kTitle)->isChecked());
    EXPECT_FALSE(dialog.Button(FindDialog::kLocation)->isChecked());
    EXPECT_TRUE(dialog.Button(FindDialog::kMemo)->isChecked());
    EXPECT_EQ(dialog.Button(FindDialog::kNext)->text(), "次ﾃﾞｰﾀ");
    EXPECT_EQ(dialog.Button(FindDialog::kCancel)->text(), "ｷｬﾝｾﾙ");
}

// Find and Next both accept the dialog and write the text and all three check states into
// settings; they differ only in the FindMode reported by Mode().
TEST_F(FindDialogTest, FindAndNextStoreTheSearchAndEndWithTheirMode)
{
    struct Case {
        int button;
        FindMode mode;
    };
    // Each loop pass opens a new dialog on the same settings, so the second pass starts from what
    // the first one stored.
    for (const Case& c : {Case{FindDialog::kFind, FindMode::FromStart}, Case{FindDialog::kNext, FindMode::Next}}) {
        FindDialog dialog(nullptr, settings, ui);
        EditOf(dialog, FindDialog::kText).setText("Room");
        dialog.Button(FindDialog::kTitle)->setChecked(false);
        dialog.Button(FindDialog::kLocation)->setChecked(true);
        dialog.Button(c.button)->click();
        EXPECT_EQ(dialog.result(), QDialog::Accepted) << c.button;
        EXPECT_EQ(dialog.Mode(), c.mode) << c.button;
        EXPECT_EQ(settings.FindText, u"Room");
        EXPECT_EQ(settings.FindTitle, 0);
        EXPECT_EQ(settings.FindLocation, 1);
        EXPECT_EQ(settings.FindNote, 1);
    }
    EXPECT_TRUE(ui.boxes.empty());
}

// Shown first so that isVisible() can show the dialog stayed open after each refusal.
TEST_F(FindDialogTest, AnEmptyTextOrNoFieldIsRefusedAndTheDialogStaysOpen)
{
    FindDialog dialog(nullptr, settings, ui);
    dialog.show();
    EditOf(dialog, FindDialog::kText).clear();
    // An empty text is refused even though title and note are still checked.
    dialog.Button(FindDialog::kFind)->click();
    EditOf(dialog, FindDialog::kText).setText("x");
    for (const int field : {FindDialog::kTitle, FindDialog::kLocation, FindDialog::kMemo})
        dialog.Button(field)->setChecked(false);
    dialog.Button(FindDialog::kNext)->click();

    ASSERT_EQ(ui.boxes.size(), 2u);
    for (const FakeUi::Box& box : ui.boxes) {
        EXPECT_EQ(box.text, u"データがありません!");
        EXPECT_EQ(box.caption, u"Find Error");
    }
    EXPECT_TRUE(dialog.isVisible());
    // Neither refusal sets a mode, and the stored search text stays "meeting".
    EXPECT_FALSE(dialog.Mode().has_value());
    EXPECT_EQ(settings.FindText, u"meeting");
    dialog.Button(FindDialog::kCancel)->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

class JumpDialogTest : public testing::Test {
protected:
    // The clock's date, 2001/11/28, is what Today jumps to, and the grid cursor starts on
    // 2001/3/31.
    JumpDialogTest()
    {
        TestApplication();
        clock.now = {2001, 11, 28, 9, 0, 0};
        grid.SetGridDate(2001, 3, 31, ShownRows::Five);
    }

    CalendarGrid grid;
    FakeClock clock;
    FakeUi ui;
};

TEST_F(JumpDialogTest, OpensOnTheCursorDate)
{
    JumpDialog dialog(nullptr, grid, ShownRows::Five, clock, ui);
    EXPECT_EQ(dialog.windowTitle(), "ｼﾞｬﾝﾌﾟ");
    EXPECT_EQ(EditOf(dialog, JumpDialog::kDate).text(), "2001/3/31");
    // Ten characters fits yyyy/mm/dd and no more.
    EXPECT_EQ(EditOf(dialog, JumpDialog::kDate).maxLength(), 10);
    EXPECT_EQ(dialog.Button(JumpDialog::kToday)->text(), "今日");
}

// Month and year steps clamp the day to the target month, and steps are refused below 1951/1 and
// above 2077/12. Text with no year, or text that is not a date, is left as it is.
TEST_F(JumpDialogTest, SteppingButtonsKeepToTheirLimits)
{
    struct Case {
        const char* from;
        int button;
        const char* to;
    };
    const Case cases[] = {
        {"2001/3/31", JumpDialog::kMonthBack, "2001/2/28"},      {"2000/2/29", JumpDialog::kYearBack, "1999/2/28"},
        {"1951/1/15", JumpDialog::kMonthBack, "1951/1/15"},      {"1951/1/15", JumpDialog::kYearBack, "1951/1/15"},
        {"2077/12/31", JumpDialog::kMonthForward, "2077/12/31"}, {"2077/12/31", JumpDialog::kYearForward, "2077/12/31"},
        {"2001/12/28", JumpDialog::kWeekForward, "2002/1/4"},    {"2002/1/4", JumpDialog::kWeekBack, "2001/12/28"},
        {"2001/12/15", JumpDialog::kMonthForward, "2002/1/15"},  {"3/14", JumpDialog::kYearBack, "3/14"},
        {"not a date", JumpDialog::kWeekForward, "not a date"},
    };
    for (const Case& c : cases) {
        JumpDialog dialog(nullptr, grid, ShownRows::Five, clock, ui);
        // Shown so that each step can be checked to keep the dialog open.
        dialog.show();
        EditOf(dialog, JumpDialog::kDate).setText(c.from);
        dialog.Button(c.button)->click();
        EXPECT_EQ(EditOf(dialog, JumpDialog::kDate).text(), c.to) << c.from << " " << c.button;
        EXPECT_TRUE(dialog.isVisible()) << c.from;
    }
    // None of the stepping buttons moves the grid cursor.
    EXPECT_EQ(grid.CursorDate(), MakePackedDate(2001, 3, 31));
}

TEST_F(JumpDialogTest, OkMovesTheCursorToAFullDateOnly)
{
    JumpDialog dialog(nullptr, grid, ShownRows::Five, clock, ui);
    dialog.show();
    // A date without a year is refused on OK, with the same message and caption that the range
    // dialog uses.
    EditOf(dialog, JumpDialog::kDate).setText("3/14");
    dialog.Button(JumpDialog::kOk)->click();
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text, u"日付が正しくありません。");
    EXPECT_EQ(ui.boxes[0].caption, u"範囲指定");
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(grid.CursorDate(), MakePackedDate(2001, 3, 31));

    EditOf(dialog, JumpDialog::kDate).setText("2003/7/4");
    dialog.Button(JumpDialog::kOk)->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(grid.CursorDate(), MakePackedDate(2003, 7, 4));
}

// Today ignores the edit's text and moves the cursor to the FakeClock's date.
TEST_F(JumpDialogTest, TodayEndsAtOnceWhateverTheEditHolds)
{
    JumpDialog dialog(nullptr, grid, ShownRows::Five, clock, ui);
    EditOf(dialog, JumpDialog::kDate).setText("nonsense");
    dialog.Button(JumpDialog::kToday)->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(grid.CursorDate(), MakePackedDate(2001, 11, 28));
    EXPECT_TRUE(ui.boxes.empty());
}

TEST_F(JumpDialogTest, CancelLeavesTheCursor)
{
    JumpDialog dialog(nullptr, grid, ShownRows::Five, clock, ui);
    dialog.Button(JumpDialog::kCancel)->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(grid.CursorDate(), MakePackedDate(2001, 3, 31));
}

// The dialog's date edit uses the same keys as the range dialog's fields: ';' and '+' step forward
// a day and a week, and '-' and '=' step back a day and a week.
TEST_F(JumpDialogTest, TheDateEditStepsByDaysAndWeeksAsTheFormsDateField)
{
    struct Case {
        const char* text;  // what is typed after the edit is emptied
        const char* shows;
    };
    const Case cases[] = {
        {"2001/12/28;", "2001/12/29"}, {"2001/12/28+", "2002/1/4"}, {"2001/12/28-", "2001/12/27"},
        {"2001/12/28=", "2001/12/21"}, {"2001x/12", "2001/12"},     {"2001/12/28/55", "2001/12/28"},
    };
    for (const Case& c : cases) {
        JumpDialog dialog(nullptr, grid, ShownRows::Five, clock, ui);
        dialog.show();
        QLineEdit& edit = EditOf(dialog, JumpDialog::kDate);
        edit.clear();
        QTest::keyClicks(&edit, c.text);
        EXPECT_EQ(edit.text(), c.shows) << c.text;
    }
    JumpDialog dialog(nullptr, grid, ShownRows::Five, clock, ui);
    dialog.show();
    QLineEdit& edit = EditOf(dialog, JumpDialog::kDate);
    // From the cursor 2001/3/31, Down gives 2001/4/1, and Shift+Up then goes back a week to
    // 2001/3/25.
    QTest::keyClick(&edit, Qt::Key_Down);
    EXPECT_EQ(edit.text(), "2001/4/1");
    QTest::keyClick(&edit, Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(edit.text(), "2001/3/25");
}

}  // namespace
}  // namespace dz
