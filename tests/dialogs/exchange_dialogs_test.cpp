/*
 * Drives the export range dialog and the import dialog through their buttons and fields, the way a
 * user would, and checks what each one hands back. Each test makes a fresh dialog with a FakeUi
 * that records message boxes instead of showing them. Clicking an item's check box enables its
 * date field, the radio ids choose the kind options, and id 1 accepts or id 2 cancels. After OK,
 * Filter() or Options() holds the result. The range cases are in one table so that every filling
 * of the dialog goes through the same click sequence.
 */
#include "calendar/packed_date.h"
#include "dialogs/exchange/import_dialog.h"
#include "dialogs/exchange/range_dialog.h"
#include "fakes/fake_ui.h"
#include "qt/test_application.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace dz {
namespace {

// Cursor day that most range tests open the dialog on: 2001/11/28, so the untouched before field
// shows 2001/11/29.
constexpr PackedDate kCursor = MakePackedDate(2001, 11, 28);

// Looks up a dialog item by id and treats it as a line edit, so it is only valid for the date
// field ids.
QLineEdit* Field(const RangeDialog& dialog, int id) { return static_cast<QLineEdit*>(dialog.Item(id)); }

// The dialog is opened on 2001/12/31 here, so the next day rolls the year over to 2002/1/1.
TEST(RangeDialog, OpensOnTheCursorDayAndTheNextWithEverythingOff)
{
    TestApplication();
    FakeUi ui;
    RangeDialog dialog(nullptr, ui, RangeDialogKind::Kinds, MakePackedDate(2001, 12, 31));
    EXPECT_EQ(dialog.windowTitle(), "範囲設定");
    EXPECT_EQ(Field(dialog, kAfterField)->text(), "2001/12/31");
    EXPECT_EQ(Field(dialog, kBeforeField)->text(), "2002/1/1");
    EXPECT_FALSE(dialog.Button(kAfterBox)->isChecked());
    EXPECT_FALSE(dialog.Item(kAfterField)->isEnabled());
    EXPECT_FALSE(dialog.Item(kBeforeField)->isEnabled());
    EXPECT_TRUE(dialog.Button(1105)->isChecked());
    EXPECT_TRUE(dialog.Button(1108)->isChecked());
    // In the Kinds form, the reminder check box exists but is hidden.
    EXPECT_FALSE(dialog.Item(kReminderBox)->isVisibleTo(&dialog));

    // Each box enables only its own field, and clicking it a second time disables the field again.
    dialog.Button(kBeforeBox)->click();
    EXPECT_TRUE(dialog.Item(kBeforeField)->isEnabled());
    EXPECT_FALSE(dialog.Item(kAfterField)->isEnabled());
    dialog.Button(kBeforeBox)->click();
    EXPECT_FALSE(dialog.Item(kBeforeField)->isEnabled());
}

// One filling of the dialog and what OK makes of it.
struct RangeCase {
    // Shown by SCOPED_TRACE, so a failing expectation names its case.
    const char* name;
    // nullptr: the box is left unchecked; empty: the field keeps its text.
    const char16_t* after;
    const char16_t* before;
    // Radio ids clicked in the two kind groups; the table pairs 1105 and 1108 with kAll, 1106 and
    // 1110 with kOff, and 1107 and 1109 with kOn.
    int secretRadio;
    int toDoRadio;
    // Expected dialog result when no date is bad; with no box checked, OK ends the dialog as
    // rejected.
    bool accepted;
    bool badDate;  // the dialog stays open with the message
    // Expected bounds: with only after checked, high is 0xFFFF; with only before checked, low is
    // 0.
    PackedDate low;
    PackedDate high;
    // Set when the after date is not earlier than the before date; low and high then come out
    // swapped into order.
    bool wrapped;
    KindChoice secret;
    KindChoice toDo;
};

constexpr PackedDate OnDay(int year, int month, int day) { return MakePackedDate(year, month, day); }

constexpr KindChoice kAll = KindChoice::All;
constexpr KindChoice kOff = KindChoice::Off;
constexpr KindChoice kOn = KindChoice::On;

const RangeCase kRangeCases[] = {
    {"initial dates", u"", u"", 1105, 1108, true, false, kCursor, OnDay(2001, 11, 29), false, kAll, kAll},
    {"no box checked", nullptr, nullptr, 1105, 1108, false, false, 0, 0, false, kAll, kAll},
    {"after only", u"2002/4/1", nullptr, 1105, 1108, true, false, OnDay(2002, 4, 1), 0xFFFF, false, kAll, kAll},
    {"before only", nullptr, u"2002/4/1", 1106, 1110, true, false, 0, OnDay(2002, 4, 1), false, kOff, kOff},
    {"wrapped", u"2002/3/1", u"2002/2/1", 1107, 1109, true, false, OnDay(2002, 2, 1), OnDay(2002, 3, 1), true, kOn, kOn},
    {"same day wraps", u"2002/3/1", u"2002/3/1", 1105, 1109, true, false, OnDay(2002, 3, 1), OnDay(2002, 3, 1), true, kAll,
     kOn},
    {"year-less", nullptr, u"3/1", 1105, 1108, true, false, 0, 3 * 32 + 1, false, kAll, kAll},
    {"bad after", u"2002/2/30", u"2002/4/1", 1105, 1108, false, true, 0, 0, false, kAll, kAll},
    {"bad before", u"2002/2/1", u"x", 1105, 1108, false, true, 0, 0, false, kAll, kAll},
    {"bad after alone", u"-", nullptr, 1105, 1108, false, true, 0, 0, false, kAll, kAll},
};

TEST(RangeDialog, OkReadsTheCheckedDatesAndTheKindChoices)
{
    TestApplication();
    // A new FakeUi and dialog for each case, so ui.boxes holds only that case's messages.
    for (const RangeCase& c : kRangeCases) {
        SCOPED_TRACE(c.name);
        FakeUi ui;
        RangeDialog dialog(nullptr, ui, RangeDialogKind::Kinds, kCursor);
        // Counts finished signals, which tells whether OK closed the dialog or left it open after
        // a message.
        QSignalSpy finished(&dialog, &QDialog::finished);
        if (c.after) {
            dialog.Button(kAfterBox)->click();
            // An empty string checks the box but keeps the default text that the dialog put in the
            // field.
            if (*c.after) Field(dialog, kAfterField)->setText(QString::fromStdU16String(c.after));
        }
        if (c.before) {
            dialog.Button(kBeforeBox)->click();
            if (*c.before) Field(dialog, kBeforeField)->setText(QString::fromStdU16String(c.before));
        }
        dialog.Button(c.secretRadio)->click();
        dialog.Button(c.toDoRadio)->click();
        dialog.Button(1)->click();

        // A bad date shows one OK-only message and emits no finished, so the dialog is still open.
        if (c.badDate) {
            EXPECT_EQ(finished.count(), 0);
            ASSERT_EQ(ui.boxes.size(), 1u);
            EXPECT_EQ(ui.boxes[0].text, u"日付が正しくありません。");
            EXPECT_EQ(ui.boxes[0].caption, u"範囲指定");
            EXPECT_EQ(ui.boxes[0].buttons, MessageButtons::Ok);
            continue;
        }
        EXPECT_TRUE(ui.boxes.empty());
        ASSERT_EQ(finished.count(), 1);
        ASSERT_EQ(dialog.result(), c.accepted ? QDialog::Accepted : QDialog::Rejected);
        if (!c.accepted) continue;
        const RangeFilter& filter = dialog.Filter();
        EXPECT_EQ(filter.low, c.low);
        EXPECT_EQ(filter.high, c.high);
        EXPECT_EQ(filter.wrapped, c.wrapped);
        EXPECT_EQ(filter.secret, c.secret);
        EXPECT_EQ(filter.toDo, c.toDo);
        // The Kinds form never sets exportAlarm.
        EXPECT_FALSE(filter.exportAlarm);
    }
}

// Arrow keys step by a day, or by a week with Shift. '-' and '=' step back the same way, and each
// step selects the whole text.
TEST(RangeDialog, TheDateFieldsStepAndTakeOnlyDateCharacters)
{
    TestApplication();
    FakeUi ui;
    RangeDialog dialog(nullptr, ui, RangeDialogKind::Kinds, kCursor);
    dialog.Button(kAfterBox)->click();
    QLineEdit* after = Field(dialog, kAfterField);
    QTest::keyClick(after, Qt::Key_Down);
    EXPECT_EQ(after->text(), "2001/11/29");
    QTest::keyClick(after, Qt::Key_Down, Qt::ShiftModifier);
    // 2001/11/29 plus seven days is 2001/12/6; '-' and '=' then take one day and seven days off,
    // giving 2001/12/5 and then 2001/11/28.
    EXPECT_EQ(after->text(), "2001/12/6");
    QTest::keyClick(after, '-');
    QTest::keyClick(after, '=');
    EXPECT_EQ(after->text(), "2001/11/28");
    EXPECT_EQ(after->selectedText(), after->text());
    // The text is selected, so typing replaces it; the 'x' and 'a' are dropped as they are not
    // date characters.
    QTest::keyClicks(after, "2002x/3a/1");
    EXPECT_EQ(after->text(), "2002/3/1");
    QTest::keyClick(after, Qt::Key_Backspace);
    EXPECT_EQ(after->text(), "2002/3/");
    // Fourteen more digits after the seven-character "2002/3/" would make 21, but the field stops
    // at 15.
    QTest::keyClicks(after, "12345678901234");
    EXPECT_EQ(after->text().size(), 15);
}

TEST(RangeDialog, CancelEndsWithoutAFilter)
{
    TestApplication();
    FakeUi ui;
    RangeDialog dialog(nullptr, ui, RangeDialogKind::Kinds, kCursor);
    dialog.Button(kAfterBox)->click();
    dialog.Button(2)->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    // The cancel caption is checked on button id 2, the same id that rejects.
    EXPECT_EQ(dialog.Button(2)->text(), "ｷｬﾝｾﾙ");
}

// The Reminders form hides the kind radios and shows the reminder box in their place.
TEST(RangeDialog, TheCalendarFormHidesTheKindsAndOffersReminders)
{
    TestApplication();
    for (const bool reminders : {false, true}) {
        FakeUi ui;
        RangeDialog dialog(nullptr, ui, RangeDialogKind::Reminders, kCursor);
        EXPECT_FALSE(dialog.Item(1105)->isVisibleTo(&dialog));
        EXPECT_FALSE(dialog.Item(1109)->isVisibleTo(&dialog));
        ASSERT_TRUE(dialog.Item(kReminderBox)->isVisibleTo(&dialog));
        EXPECT_EQ(dialog.Button(kReminderBox)->text(), "出力予定のｱﾗｰﾑを有効にする");
        dialog.Button(kAfterBox)->click();
        if (reminders) dialog.Button(kReminderBox)->click();
        dialog.Button(1)->click();
        ASSERT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(dialog.Filter().exportAlarm, reminders);
        EXPECT_EQ(dialog.Filter().secret, KindChoice::All);
        EXPECT_EQ(dialog.Filter().low, kCursor);
        // Only after is checked, so low is the cursor day and high is 0xFFFF, and the kinds stay
        // at All.
        EXPECT_EQ(dialog.Filter().high, 0xFFFF);
    }
}

// Each radio id maps to the FlagChoice its group reports. 1111 and 1112 both give Swap, and the
// two groups are read independently.
TEST(ImportDialog, EachGroupGivesTheIndexOfItsCheckedRadio)
{
    TestApplication();
    struct Case {
        int secretRadio;
        int toDoRadio;
        FlagChoice secret;
        FlagChoice toDo;
    };
    const Case cases[] = {
        {1105, 1108, FlagChoice::AsRead, FlagChoice::AsRead}, {1106, 1110, FlagChoice::Clear, FlagChoice::Clear},
        {1107, 1109, FlagChoice::Set, FlagChoice::Set},       {1111, 1112, FlagChoice::Swap, FlagChoice::Swap},
        {1111, 1108, FlagChoice::Swap, FlagChoice::AsRead},
    };
    for (const Case& c : cases) {
        // ImportDialog takes no FakeUi, so these checks cover only its results.
        ImportDialog dialog(nullptr);
        EXPECT_EQ(dialog.windowTitle(), "ｲﾝﾎﾟｰﾄ");
        EXPECT_TRUE(dialog.Button(1105)->isChecked());
        EXPECT_TRUE(dialog.Button(1108)->isChecked());
        dialog.Button(c.secretRadio)->click();
        dialog.Button(c.toDoRadio)->click();
        EXPECT_TRUE(dialog.Button(c.secretRadio)->isChecked());
        dialog.Button(1)->click();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(dialog.Options().secret, c.secret);
        EXPECT_EQ(dialog.Options().toDo, c.toDo);
    }
    // Cancel on a fresh dialog rejects without any choice being made.
    ImportDialog cancelled(nullptr);
    cancelled.Button(2)->click();
    EXPECT_EQ(cancelled.result(), QDialog::Rejected);
}

}  // namespace
}  // namespace dz
