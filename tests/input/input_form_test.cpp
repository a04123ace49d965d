/*
 * Tests the input form through real Qt widgets. SetUp sets the defaults and a timed item from 9:00
 * to 10:00 on 2001/12/28, then builds the form, places it in a 240-pixel-wide window and shows it.
 * Each test then types keys, presses buttons and checks field texts, captions, focus and geometry.
 * Every Tab command goes to RingSink, which moves the form's focus. Every other command is
 * recorded, so a test can compare the string against the commands the screen would get.
 */
#include "input/input_form.h"

#include "calendar/packed_date.h"
#include "platform/code_page.h"
#include "platform/qt/qt_text.h"
#include "qt/test_application.h"
#include "settings/settings.h"
#include "store/item_record.h"
#include "store/item_schema.h"
#include "views/icon_bitmaps.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace dz {
namespace {

// Moves the focus as the input screen does and records every other command.
class RingSink final : public InputCommandSink {
public:
    // A Tab command with a form set moves the focus; `backward` comes from Shift+Tab. Any other
    // command is appended, so Return, F5, F6 and Escape in the title read back as "\r\rW\x1b".
    void OnInputCommand(char16_t command, bool backward) override
    {
        if (command == u'\t' && form != nullptr) {
            form->MoveFocus(backward);
            return;
        }
        commands.push_back(command);
    }
    // Stays null until SetUp points it at the fixture's form; until then a Tab would be recorded
    // instead of moving the focus.
    InputForm* form = nullptr;
    // One char16_t per command, in the order they arrived.
    std::u16string commands;
};

// The form of an item from 9:00 to 10:00 on 2001/12/28, shown in a window
// of the pocket screen's size with the settings' defaults (24-hour times,
// steps of 15 minutes, items of one hour).
class InputFormWidgets : public testing::Test {
protected:
    void SetUp() override
    {
        settings.TimeFormat = 1;
        settings.HourStep = 15;
        // One hour is what a completed end adds to the start: a start of 9:30 gives an end of
        // 10:30.
        settings.DefDuration = MakePackedTime(1, 0);
        record.HasTime = 1;
        record.StartTime = static_cast<std::uint16_t>(MakePackedTime(9, 0));
        record.EndTime = static_cast<std::uint16_t>(MakePackedTime(10, 0));
        // The item's date and its key date both start on the same day.
        record.ItemDate = record.KeyDate = MakePackedDate(2001, 12, 28);
        record.ConsecutiveDays = 1;
        sink.form = &form;
        // Build comes before Place, and Place comes before Show, which runs from ShowRecord at the
        // end of SetUp.
        form.Build();
        form.Place(240, kPocketFormHeight, 0);
        window.resize(240, kPocketFormHeight);
        window.show();
        window.activateWindow();
        // Focus checks need an active window, so the test stops here if it never becomes active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        ShowRecord(false);
    }

    void ShowRecord(bool memoMode)
    {
        // Show reads a copy, so the fixture's record keeps the values that clicking the no-time
        // button restores.
        ItemRecord shown = record;
        // The "title" text is what memo mode shows in its title line.
        form.Show(memoMode, FormStateOf(form.Layout(), shown, codePage, TimeStyle::TwentyFourHour), -1, u"title");
    }

    std::size_t Index(FieldSlot slot) const
    {
        // Linear search of the layout by slot.
        for (std::size_t i = 0; i < form.Layout().size(); ++i)
            if (form.Layout()[i].slot == slot) return i;
        // A missing slot fails the test but still returns 0, so the caller acts on the first
        // control instead of crashing.
        ADD_FAILURE() << "no such control";
        return 0;
    }

    // Unchecked cast: call it only for slots whose control is a QLineEdit.
    QLineEdit* Edit(FieldSlot slot) const { return static_cast<QLineEdit*>(form.Control(Index(slot))); }
    QString Caption(int id) const { return static_cast<QPushButton*>(form.ControlById(id))->text(); }

    // Types into whatever has the focus, as the keyboard or an input method
    // would: one event per character, with its text.
    static void Type(std::u16string_view text)
    {
        // Each character becomes a single key press carrying its text.
        for (const char16_t c : text) {
            const QString one(QChar{c});
            // ASCII gets its upper-cased key code, as Qt numbers letter keys. Anything else, such
            // as "：３０", gets key 0, so only the event's text carries it.
            QKeyEvent press(QEvent::KeyPress, c < 128 ? QChar(c).toUpper().unicode() : 0, Qt::NoModifier, one);
            QApplication::sendEvent(QApplication::focusWidget(), &press);
        }
    }

    static void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // keyClick sends both the press and the release to the focused widget.
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key), modifiers);
    }

    void FocusOn(FieldSlot slot) { form.Focus(Index(slot)); }

    // Members are built in declaration order, so the application exists before any widget below.
    QApplication& application = TestApplication();
    class NoCodePage final : public CodePage {
    public:
        // One UTF-16 unit per byte each way, with no decoding, so plain ASCII texts round-trip.
        std::u16string ToWide(std::string_view bytes) const override { return {bytes.begin(), bytes.end()}; }
        std::string ToMultiByte(std::u16string_view text) const override { return {text.begin(), text.end()}; }
    } codePage;
    Settings settings;
    ItemRecord record;
    IconBitmaps icons;
    QWidget window;
    RingSink sink;
    // Declared last so that everything it refers to is already built.
    InputForm form{&window, sink, settings, record, icons};
};

TEST_F(InputFormWidgets, ShowingFocusesTheTitleAndFillsTheTimes)
{
    EXPECT_EQ(QApplication::focusWidget(), form.Control(Index(FieldSlot::Title)));
    EXPECT_EQ(Edit(FieldSlot::StartTime)->text(), "9:00");
    EXPECT_EQ(Caption(form_id::TimeButton), "9:00 - 10:00");
    EXPECT_EQ(Caption(form_id::NoTimeButton), "指定なし");
    EXPECT_EQ(Edit(FieldSlot::Title)->maxLength(), 64);
    // At the pocket size with no offset, the title stands at (30, 8) and is 204 pixels wide.
    EXPECT_EQ(form.Control(Index(FieldSlot::Title))->geometry(), QRect(30, 8, 204, 19));
}

TEST_F(InputFormWidgets, TabWalksTheRingAndWrapsAtBothEnds)
{
    Press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form.Control(Index(FieldSlot::StartTime)));
    // Two steps back from the start time pass the title, which puts the icon display just before
    // the title in the ring.
    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), form.ControlById(form_id::IconDisplay));
    Press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form.Control(Index(FieldSlot::Title)));
    form.Focus(Index(FieldSlot::Title));
    // setFocus bypasses Focus, so the ring has to work from whichever control Qt reports as
    // focused.
    static_cast<QPushButton*>(form.ControlById(form_id::Cancel))->setFocus();
    Press(Qt::Key_Tab);
    // Cancel is the ring's last stop, and Tab from there wraps to the colour list.
    EXPECT_EQ(QApplication::focusWidget(), form.ControlById(form_id::ColourList));
}

TEST_F(InputFormWidgets, MemoModeCyclesPadOkAndCancelOnly)
{
    form.Hide();
    ShowRecord(true);
    EXPECT_EQ(QApplication::focusWidget(), form.MemoPad());
    EXPECT_EQ(form.TitleLine()->text(), "title");
    // Memo mode's ring has just three stops: pad, OK and Cancel.
    Press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form.ControlById(form_id::Ok));
    Press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form.ControlById(form_id::Cancel));
    Press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form.MemoPad());
    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), form.ControlById(form_id::Cancel));
    EXPECT_FALSE(form.Control(Index(FieldSlot::Title))->isVisible());
}

TEST_F(InputFormWidgets, ADigitInAFreshStartEmptiesTheEndWhichTabCompletes)
{
    FocusOn(FieldSlot::StartTime);
    // A digit typed into the start as freshly shown replaces it and empties the end until the
    // start is finished.
    Type(u"9");
    EXPECT_EQ(Edit(FieldSlot::StartTime)->text(), "9");
    EXPECT_EQ(Edit(FieldSlot::EndTime)->text(), "");
    Type(u"：３０");
    // Tab completes 9:30 and fills the end with 9:30 plus the one-hour default, 10:30.
    Press(Qt::Key_Tab);
    EXPECT_EQ(Edit(FieldSlot::StartTime)->text(), "9:30");
    EXPECT_EQ(Edit(FieldSlot::EndTime)->text(), "10:30");
    EXPECT_EQ(Caption(form_id::TimeButton), "9:30 - 10:30");
    // Focus is now on the end field; Return makes "11" into 11:00.
    Type(u"11");
    Press(Qt::Key_Return);
    EXPECT_EQ(Caption(form_id::TimeButton), "9:30 - 11:00");
}

// On the pocket-sized window the widest times and dates stay whole, in
// both time styles.
TEST_F(InputFormWidgets, TheWidestTimesAndDatesFitTheirFields)
{
    // Style 0 is the 12-hour form and 1 the 24-hour form; each gets its own widest time text.
    for (const std::int32_t style : {0, 1}) {
        settings.TimeFormat = style;
        ShowRecord(false);
        for (const auto& [slot, text] : {std::pair{FieldSlot::StartTime, QString(style == 0 ? "12:00am" : "31:00")},
                                         std::pair{FieldSlot::ItemDate, QString("2026/12/16")}}) {
            QLineEdit* edit = Edit(slot);
            edit->setText(text);
            edit->home(false);
            // The caret's centre at position 0 marks where the first character stands when nothing
            // is scrolled.
            const QPoint first = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
            // With the caret at the end a text too wide would scroll its
            // first character out of sight.
            edit->end(false);
            // If the text had scrolled after moving to the end, that point would map past position
            // 0.
            EXPECT_EQ(edit->cursorPositionAt(first), 0) << text.toStdString();
            EXPECT_LE(edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().right(), edit->width())
                << text.toStdString();
            EXPECT_GE(QFontInfo(edit->font()).pixelSize(), 7);
        }
    }
}

TEST_F(InputFormWidgets, AnAcceptedRepeatNamesItsKindAndMovesTheDateToTheFirstDay)
{
    RepeatRule working;
    working.kind = RepeatKind::Weekly;
    working.start = MakePackedDate(2001, 12, 3);
    form.ApplyRepeat(working);
    // The rule's start date replaces the date field.
    EXPECT_EQ(Edit(FieldSlot::ItemDate)->text(), "2001/12/3");
    const auto* button = [this]() -> const QPushButton* {
        // The repeat button has no slot or id here, so it is found by its kind.
        for (std::size_t i = 0; i < form.Layout().size(); ++i)
            if (form.Layout()[i].kind == ControlKind::RepeatButton) return static_cast<QPushButton*>(form.Control(i));
        return nullptr;
    }();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), "週間");
}

TEST_F(InputFormWidgets, LettersOtherThanTheDayPartsAreNeverTyped)
{
    FocusOn(FieldSlot::StartTime);
    // 'a' alone is refused, so the freshly shown time stays as it was.
    Type(u"a");
    EXPECT_EQ(Edit(FieldSlot::StartTime)->text(), "9:00");
    Type(u"8xあ");
    EXPECT_EQ(Edit(FieldSlot::StartTime)->text(), "8am");
}

TEST_F(InputFormWidgets, DeleteTogglesTheItemBetweenTimedAndUntimed)
{
    const auto alarm = [this] { return form.Control(Index(FieldSlot::AlarmEnabled))->isEnabled(); };
    FocusOn(FieldSlot::StartTime);
    // Delete makes the item untimed: both fields and the time button read "None", and the alarm
    // and lead time are disabled.
    Press(Qt::Key_Delete);
    EXPECT_EQ(Edit(FieldSlot::StartTime)->text(), "None");
    EXPECT_EQ(Edit(FieldSlot::EndTime)->text(), "None");
    EXPECT_EQ(Caption(form_id::TimeButton), "None");
    EXPECT_EQ(Caption(form_id::NoTimeButton), "指定あり");
    EXPECT_FALSE(alarm());
    EXPECT_FALSE(form.Control(Index(FieldSlot::LeadTime))->isEnabled());
    // Neither stepping nor letters change an untimed field.
    Type(u"+x");
    EXPECT_EQ(Edit(FieldSlot::StartTime)->text(), "None");

    // The button restores the record's 9:00 to 10:00, not a default.
    static_cast<QPushButton*>(form.ControlById(form_id::NoTimeButton))->click();
    EXPECT_EQ(Edit(FieldSlot::StartTime)->text(), "9:00");
    EXPECT_EQ(Edit(FieldSlot::EndTime)->text(), "10:00");
    EXPECT_EQ(Caption(form_id::NoTimeButton), "指定なし");
    EXPECT_EQ(Caption(form_id::TimeButton), "9:00 - 10:00");
    EXPECT_TRUE(alarm());
}

TEST_F(InputFormWidgets, ADigitInAnUntimedFieldGivesTheItemTimes)
{
    FocusOn(FieldSlot::EndTime);
    Press(Qt::Key_Delete);
    // A digit in an untimed end makes the item timed again and leaves the start empty to be
    // filled.
    Type(u"1");
    EXPECT_EQ(Edit(FieldSlot::EndTime)->text(), "1");
    EXPECT_EQ(Edit(FieldSlot::StartTime)->text(), "");
    EXPECT_TRUE(form.Control(Index(FieldSlot::LeadTime))->isEnabled());
}

TEST_F(InputFormWidgets, SteppingTheStartStepsTheEndToo)
{
    // setText changes only the start, so the end still holds 10:00.
    Edit(FieldSlot::StartTime)->setText("9:50");
    FocusOn(FieldSlot::StartTime);
    // '+' steps by the 15-minute HourStep: 9:50 becomes 10:05, and the end moves by the same 15,
    // from 10:00 to 10:15.
    Type(u"+");
    EXPECT_EQ(Edit(FieldSlot::StartTime)->text(), "10:05");
    EXPECT_EQ(Edit(FieldSlot::EndTime)->text(), "10:15");
    // Up steps back: two steps take 30 minutes off both, giving 9:35 and 9:45.
    Press(Qt::Key_Up);
    Press(Qt::Key_Up);
    EXPECT_EQ(Edit(FieldSlot::StartTime)->text(), "9:35");
    EXPECT_EQ(Edit(FieldSlot::EndTime)->text(), "9:45");
    EXPECT_EQ(Caption(form_id::TimeButton), "9:35 - 9:45");
    FocusOn(FieldSlot::EndTime);
    // Stepping the end moves only the end: 9:45 becomes 9:30.
    Type(u"-");
    EXPECT_EQ(Edit(FieldSlot::StartTime)->text(), "9:35");
    EXPECT_EQ(Edit(FieldSlot::EndTime)->text(), "9:30");
}

TEST_F(InputFormWidgets, NumberAndDateFieldsStep)
{
    Edit(FieldSlot::LeadTime)->setText("0");
    FocusOn(FieldSlot::LeadTime);
    // The lead time does not step below 0.
    Type(u"-");
    EXPECT_EQ(Edit(FieldSlot::LeadTime)->text(), "0");
    Edit(FieldSlot::LeadTime)->setText("99");
    // Down adds one to a number: 99 becomes 100.
    Press(Qt::Key_Down);
    EXPECT_EQ(Edit(FieldSlot::LeadTime)->text(), "100");
    Type(u"x");
    EXPECT_EQ(Edit(FieldSlot::LeadTime)->text(), "100");

    FocusOn(FieldSlot::ItemDate);
    // Shift+Down moves a week, from 2001/12/28 to 2002/1/4.
    Press(Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(Edit(FieldSlot::ItemDate)->text(), "2002/1/4");
    // '=' brings back the record's date.
    Type(u"=");
    EXPECT_EQ(Edit(FieldSlot::ItemDate)->text(), "2001/12/28");
    Type(u";");
    EXPECT_EQ(Edit(FieldSlot::ItemDate)->text(), "2001/12/29");
    // A date that cannot be parsed is left unchanged by stepping.
    Edit(FieldSlot::ItemDate)->setText("2001/13/1");
    Type(u"+");
    EXPECT_EQ(Edit(FieldSlot::ItemDate)->text(), "2001/13/1");
}

TEST_F(InputFormWidgets, JapaneseTextGoesIntoTextFieldsAndTheMemo)
{
    Type(u"会議");
    EXPECT_EQ(Edit(FieldSlot::Title)->text(), "会議");
    FocusOn(FieldSlot::Memo);
    Type(u"メモ");
    // Return inside the memo adds a line instead of reaching the sink.
    Press(Qt::Key_Return);
    Type(u"二行目");
    EXPECT_EQ(static_cast<QPlainTextEdit*>(form.Control(Index(FieldSlot::Memo)))->toPlainText(), "メモ\n二行目");
    const FormState read = form.Read();
    EXPECT_EQ(read.values[Index(FieldSlot::Title)].text, u"会議");
    EXPECT_TRUE(sink.commands.empty());
}

TEST_F(InputFormWidgets, KeysReachTheScreenAsCommands)
{
    Press(Qt::Key_Return);
    // F5 is sent as the same command as Return.
    Press(Qt::Key_F5);
    Press(Qt::Key_F6);
    Press(Qt::Key_Escape);
    EXPECT_EQ(sink.commands, u"\r\rW\x1b");
    sink.commands.clear();
    Type(u"x");
    // With text in the title, Escape empties it and sends nothing.
    Press(Qt::Key_Escape);
    EXPECT_EQ(Edit(FieldSlot::Title)->text(), "");
    EXPECT_TRUE(sink.commands.empty());
    static_cast<QPushButton*>(form.ControlById(form_id::IconButton))->click();
    static_cast<QPushButton*>(form.ControlById(form_id::TimeButton))->click();
    static_cast<QPushButton*>(form.ControlById(form_id::Ok))->click();
    static_cast<QPushButton*>(form.ControlById(form_id::Cancel))->click();
    // The icon, time, OK and Cancel buttons send K, T, Return and Escape.
    EXPECT_EQ(sink.commands, u"KT\r\x1b");
}

// The fields follow the width; the rows keep the height their text needs,
// the memo takes the rest and the controls below it move down.
TEST_F(InputFormWidgets, ALargerWindowGivesTheFieldsItsWidthAndTheMemoItsHeight)
{
    // An offset of 30 moves the title from (30, 8) to (60, 38). Doubling the width doubles its
    // width, from 204 to 408. The icon display becomes 24 × 24.
    form.Place(480, 588, 30, 24);
    EXPECT_EQ(form.Control(Index(FieldSlot::Title))->geometry(), QRect(60, 38, 408, 19));
    // The memo grows by exactly the height added beyond the pocket height.
    EXPECT_EQ(form.Control(Index(FieldSlot::Memo))->geometry(), QRect(46, 157, 429, 38 + 588 - kPocketFormHeight));
    EXPECT_EQ(form.ControlById(form_id::Ok)->geometry(), QRect(243, 30 + 247 + 588 - kPocketFormHeight, 112, 21));
    EXPECT_EQ(form.ControlById(form_id::IconDisplay)->size(), QSize(24, 24));
}

}  // namespace
}  // namespace dz
