/*
 * Drives the Qt repeat dialog through its buttons, edits and keystrokes against a FakeUi that
 * records message boxes instead of showing them. The fixture opens a RepeatDialog on
 * NewItemValues; tests choose a kind, change edits, press OK and then read the dialog's result,
 * the recorded boxes or Values(). A refused OK must leave exactly one box and the dialog open.
 * EditRepeat is checked separately by running it modally and pressing through it from a zero-delay
 * timer.
 */
#include "dialogs/input/repeat_dialog.h"
#include "dialogs/input/repeat_dialog_window.h"
#include "fakes/fake_ui.h"
#include "qt/test_application.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace dz {
namespace {

using namespace repeat_id;

// Control ids of check boxes used below; the Tuesday and Wednesday boxes are the weekdays the
// tests switch.
constexpr int kTuesdayBox = 1017;
constexpr int kWednesdayBox = 1018;
constexpr int kMayBox = 1027;

// The values a new item of 2001/11/28 (a Wednesday) brings: no kind, every
// year's 11/28, Wednesday of the fourth week of November.
RepeatRule NewItemValues()
{
    RepeatRule working;
    working.interval = 1;
    working.start = MakePackedDate(2001, 11, 28);
    working.end = MakePackedDate(2002, 11, 28);
    // Bit 3 of the weekday and week masks and bit 10 of the month mask are read back in
    // OpensOnTheWorkingValues as the Wednesday, fourth-week and November boxes; monthDay holds the
    // year-less date under the year 1950.
    working.weekdays = 1u << 3;
    working.weeks = 1u << 3;
    working.months = 1u << 10;
    working.monthDay = MakePackedDate(1950, 11, 28);
    return working;
}

class RepeatDialogTest : public testing::Test {
protected:
    void Choose(int kind) { dialog.Button(kind)->click(); }
    void SetText(int edit, const QString& text) { dialog.Edit(edit)->setText(text); }
    // Presses OK; the message it answered with, empty when it accepted.
    std::u16string PressOk()
    {
        // Cleared first so that only the box raised by this press is counted.
        ui.boxes.clear();
        dialog.Button(Ok)->click();
        // An accepted dialog gives empty text; a refusal must have raised exactly one box with the
        // error caption and only an OK button.
        if (dialog.result() == QDialog::Accepted) return {};
        EXPECT_EQ(ui.boxes.size(), 1u);
        if (ui.boxes.empty()) return u"(no message)";
        EXPECT_EQ(ui.boxes[0].caption, u"繰り返しエラー");
        EXPECT_EQ(ui.boxes[0].buttons, MessageButtons::Ok);
        return ui.boxes[0].text;
    }
    void KeyIn(int edit, const QString& keys)
    {
        // Focus and a full selection make the first key replace the old text, as typing over a
        // selected field does.
        dialog.Edit(edit)->setFocus();
        dialog.Edit(edit)->selectAll();
        for (const QChar c : keys) {
            // Key code 0 with the character as event text: the edit's own key handling, not
            // setText, decides what each key does, so its filtering and stepping are exercised.
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(dialog.Edit(edit), &press);
        }
    }

    // Members are built in declaration order, so the application exists before any widget of the
    // dialog, and ui exists before the dialog it is passed to.
    QApplication& application = TestApplication();
    FakeUi ui;
    RepeatDialog dialog{nullptr, ui, NewItemValues()};
};

TEST_F(RepeatDialogTest, OpensOnTheWorkingValues)
{
    EXPECT_EQ(dialog.windowTitle(), "繰り返し指定");
    EXPECT_TRUE(dialog.Button(None)->isChecked());
    EXPECT_TRUE(dialog.Button(ByDate)->isChecked());
    EXPECT_EQ(dialog.Edit(Start)->text(), "2001/11/28");
    EXPECT_EQ(dialog.Edit(End)->text(), "2002/11/28");
    EXPECT_EQ(dialog.Edit(Interval)->text(), "1");
    EXPECT_EQ(dialog.Edit(Day)->text(), "28");
    EXPECT_TRUE(dialog.Button(kWednesdayBox)->isChecked());
    EXPECT_TRUE(dialog.Button(1014)->isChecked());  // the fourth week
    EXPECT_TRUE(dialog.Button(1033)->isChecked());  // November
    // With no kind chosen the interval edit is disabled.
    EXPECT_FALSE(dialog.Edit(Interval)->isEnabled());
}

// What each kind and by-date state enables, and what the unit, the box and
// the day edit then show.
TEST_F(RepeatDialogTest, TheKindDecidesWhatCanBeEdited)
{
    struct Case {
        int kind;
        bool byDate;
        const char* unit;
        const char* box;
        const char* day;
        bool interval, dayEdit, weeks, weekdays, months;
    };
    const std::vector<Case> cases = {
        {Daily, false, "日間", "毎月日(&B)", "28", true, false, false, false, false},
        {Weekly, false, "週間", "毎月日(&B)", "28", true, false, false, true, false},
        {Monthly, true, "月間", "毎月日(&B)", "28", true, true, false, false, false},
        {Monthly, false, "月間", "毎月日(&B)", "28", true, false, true, true, false},
        {Yearly, true, "年間", "日付ごと(&D)", "11/28", true, true, false, false, false},
        {Yearly, false, "年間", "日付ごと(&D)", "11/28", true, false, true, true, true},
        {None, false, "日間", "毎月日(&B)", "28", false, false, false, false, false},
    };
    for (const Case& c : cases) {
        // ByDate is set before the kind is clicked, so the click recomputes the enabled state with
        // that flag.
        dialog.Button(ByDate)->setChecked(c.byDate);
        Choose(c.kind);
        // The unit label is found by its object name, "control" followed by its id.
        const QLabel* unit = dialog.findChild<QLabel*>(QStringLiteral("control%1").arg(Unit));
        ASSERT_NE(unit, nullptr);
        EXPECT_EQ(unit->text(), c.unit) << c.kind;
        EXPECT_EQ(dialog.Button(ByDate)->text(), c.box) << c.kind;
        EXPECT_EQ(dialog.Edit(Day)->text(), c.day) << c.kind;
        EXPECT_EQ(dialog.Edit(Start)->isEnabled(), c.interval) << c.kind;
        EXPECT_EQ(dialog.Edit(Day)->isEnabled(), c.dayEdit) << c.kind << c.byDate;
        EXPECT_EQ(dialog.Button(FirstWeek)->isEnabled(), c.weeks) << c.kind << c.byDate;
        EXPECT_EQ(dialog.Button(kTuesdayBox)->isEnabled(), c.weekdays) << c.kind << c.byDate;
        EXPECT_EQ(dialog.Button(kMayBox)->isEnabled(), c.months) << c.kind << c.byDate;
    }
}

TEST_F(RepeatDialogTest, EachWrongEntryHasItsMessageAndKeepsTheDialogOpen)
{
    struct Case {
        int kind;
        int edit;  // 0: no edit changed
        const char* text;
        std::u16string message;
    };
    const std::vector<Case> cases = {
        {Daily, Day, "40", u"日付が正しくありません。"},
        {Daily, Start, "2001/13/1", u"開始日が正しくありません。"},
        {None, End, "2002/2/29", u"終了日が正しくありません。"},
        {Daily, Interval, "0", u"間隔指定が正しくありません。"},
        {Daily, Interval, "x", u"間隔指定が正しくありません。"},
        {Weekly, 0, "", u"ﾁｪｯｸﾎﾞｯｸｽを指定して下さい。"},
    };
    for (const Case& c : cases) {
        // A fresh dialog per case keeps an earlier refused OK or changed control out of the next
        // case; ui is shared, so boxes is cleared before each press.
        RepeatDialog fresh{nullptr, ui, NewItemValues()};
        fresh.Button(c.kind)->click();
        // Wednesday is the only weekday the new item checks, so unchecking it leaves Weekly with
        // no weekday at all.
        if (c.kind == Weekly) fresh.Button(kWednesdayBox)->setChecked(false);
        if (c.edit != 0) fresh.Edit(c.edit)->setText(c.text);
        ui.boxes.clear();
        fresh.Button(Ok)->click();
        EXPECT_NE(fresh.result(), QDialog::Accepted) << c.text;
        ASSERT_EQ(ui.boxes.size(), 1u) << c.text;
        EXPECT_EQ(ui.boxes[0].text, c.message) << c.text;
        EXPECT_EQ(ui.boxes[0].caption, u"繰り返しエラー");
    }
}

TEST_F(RepeatDialogTest, ADailyRuleNeedsNoBoxesAndTheIntervalKeepsItsLowByte)
{
    Choose(Daily);
    // Even with every one of these boxes off, Daily is accepted.
    for (const int box : {1022, 1016, 1017, 1018, 1019, 1020, 1021}) dialog.Button(box)->setChecked(false);
    SetText(Interval, "300");
    EXPECT_EQ(PressOk(), u"");
    EXPECT_EQ(dialog.Values().kind, RepeatKind::Daily);
    // 300 keeps its low byte: 300 - 256 = 44.
    EXPECT_EQ(dialog.Values().interval, 44);
}

TEST_F(RepeatDialogTest, AMonthlyRuleByPositionStartsOnItsFirstOccurrence)
{
    Choose(Monthly);
    dialog.Button(ByDate)->setChecked(false);
    // Moves the week from fourth to second and the weekday from Wednesday to Tuesday; with a start
    // of 2001/11/20 the stored start becomes the second Tuesday of November 2001, the 13th.
    dialog.Button(1014)->setChecked(false);
    dialog.Button(1012)->setChecked(true);  // the second week
    dialog.Button(kWednesdayBox)->setChecked(false);
    dialog.Button(kTuesdayBox)->setChecked(true);
    SetText(Start, "2001/11/20");
    EXPECT_EQ(PressOk(), u"");
    EXPECT_EQ(dialog.Values().start, MakePackedDate(2001, 11, 13));
    EXPECT_TRUE(dialog.Values().byPosition);
}

TEST_F(RepeatDialogTest, AYearlyDateReplacesTheMonthAndDay)
{
    Choose(Yearly);
    dialog.Button(ByDate)->setChecked(true);
    SetText(Day, "3/5");
    EXPECT_EQ(PressOk(), u"");
    // The day text 3/5 replaces both the month and the day of the year-less date.
    EXPECT_EQ(dialog.Values().monthDay, MakePackedDate(1950, 3, 5));
    EXPECT_FALSE(dialog.Values().byPosition);
}

// Keys typed into the edits: the date fields step a day, the day field
// stays within 1 to 31, and only what can form a value is typed.
TEST_F(RepeatDialogTest, TheEditsStepAndFilterTheirCharacters)
{
    // ByDate is still checked from the new item, so Monthly enables the day edit that the Day
    // cases type into.
    Choose(Monthly);
    EXPECT_TRUE(dialog.Edit(Day)->isEnabled());
    struct Case {
        int edit;
        const char* before;
        QString keys;
        const char* after;
    };
    // Plus and semicolon step a date one day forward and minus one day back, across a year end and
    // into a leap day; text that is no date is left alone; the day field stops at 31 and 1;
    // full-width digits type as ASCII and letters are dropped.
    const std::vector<Case> cases = {
        {Start, "2001/12/31", "+", "2002/1/1"},
        {Start, "2001/3/1", ";", "2001/3/2"},
        {End, "2000/3/1", "-", "2000/2/29"},
        {End, "nonsense", "+", "nonsense"},
        {Day, "31", "+", "31"},
        {Day, "1", "-", "1"},
        {Day, "9", "+", "10"},
        {Interval, "", QString::fromUtf16(u"１x2"), "12"},
        {Start, "", QString::fromUtf16(u"２001/a5/６"), "2001/5/6"},
    };
    for (const Case& c : cases) {
        SetText(c.edit, c.before);
        KeyIn(c.edit, c.keys);
        EXPECT_EQ(dialog.Edit(c.edit)->text(), c.after) << c.before << " " << c.keys.toStdString();
    }
    SetText(Start, "2001/11/28");
    dialog.Edit(Start)->setFocus();
    // The Down arrow also steps a day forward and leaves the whole new text selected.
    QTest::keyClick(dialog.Edit(Start), Qt::Key_Down);
    EXPECT_EQ(dialog.Edit(Start)->text(), "2001/11/29");
    EXPECT_EQ(dialog.Edit(Start)->selectedText(), "2001/11/29");
}

// Runs the dialog as the input screen does, pressing through `steps` once
// it is shown; whether it ended with OK.
bool RunDialog(FakeUi& ui, RepeatRule& working, const std::function<void(RepeatDialog&)>& steps)
{
    // Makes sure the application exists before the timer is set.
    TestApplication();
    // A zero-delay shot fires only once an event loop runs, so by then the dialog is found as the
    // active modal widget.
    QTimer::singleShot(0, [&steps] {
        auto* shown = dynamic_cast<RepeatDialog*>(QApplication::activeModalWidget());
        // An ASSERT here ends only this lambda, not the test.
        ASSERT_NE(shown, nullptr);
        steps(*shown);
    });
    return EditRepeat(nullptr, ui, working);
}

// Cancel after a failed OK leaves the input screen's values as they were.
TEST(RepeatDialogRun, CancelKeepsTheWorkingValuesAndOkGivesTheAcceptedOnes)
{
    FakeUi ui;
    RepeatRule working = NewItemValues();
    // Weekly with no weekday is refused with one box; Cancel then makes the run return false and
    // working keeps every value.
    EXPECT_FALSE(RunDialog(ui, working, [](RepeatDialog& shown) {
        shown.Button(Weekly)->click();
        shown.Edit(Interval)->setText("3");
        shown.Button(kWednesdayBox)->setChecked(false);
        shown.Button(Ok)->click();
        shown.Button(Cancel)->click();
    }));
    EXPECT_EQ(working, NewItemValues());
    EXPECT_EQ(ui.boxes.size(), 1u);

    EXPECT_TRUE(RunDialog(ui, working, [](RepeatDialog& shown) {
        shown.Button(Weekly)->click();
        shown.Edit(Interval)->setText("2");
        shown.Button(Ok)->click();
    }));
    EXPECT_EQ(working.kind, RepeatKind::Weekly);
    EXPECT_EQ(working.interval, 2);
    // boxes is not cleared between runs, so a count still at one means the accepted run raised
    // none.
    EXPECT_EQ(ui.boxes.size(), 1u);
}

}  // namespace
}  // namespace dz
