/*
 * Checks TimeFieldFilter, the event filter put on a time field's QLineEdit. It turns focus and key
 * events into FormEvents calls on the form and into commands on an InputCommandSink. The recording
 * form and sink keep what they were told, so each test can compare the events with the field index
 * given to the filter. Tests send events straight to the edit and focus it first, since retyping
 * depends on a fresh focus.
 */
#include "input/time_field_filter.h"

#include "input/form_values.h"
#include "input/input_commands.h"
#include "platform/qt/qt_text.h"
#include "qt/test_application.h"

#include <QKeyEvent>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace dz {
namespace {

// The form's side of a time field's filter: what the field told it.
class RecordingForm final : public FormEvents {
public:
    // Keeps every focus report in order, and the retype test expects exactly one.
    void ControlFocused(std::size_t index) override { focused.push_back(index); }
    void FocusMnemonic(char16_t) override {}
    void TimeFieldChanged(std::size_t field, TimeEvent event) override { events.emplace_back(field, event); }

    std::vector<std::size_t> focused;
    std::vector<std::pair<std::size_t, TimeEvent>> events;
};

class RecordingSink final : public InputCommandSink {
public:
    void OnInputCommand(char16_t command, bool) override { commands.push_back(command); }
    std::u16string commands;
};

class TimeFieldFilterTest : public testing::Test {
protected:
    // Any index would work, because the tests only check that events carry back the one given.
    static constexpr std::size_t kField = 3;

    TimeFieldFilterTest()
    {
        edit.setText(QStringLiteral("9:00"));
        edit.installEventFilter(&filter);
    }

    void Focus()
    {
        QFocusEvent in(QEvent::FocusIn);
        QApplication::sendEvent(&edit, &in);
    }
    void Press(Qt::Key key, const QString& text = {})
    {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(&edit, &press);
    }

    // Members are built in declaration order, so the application exists before the QLineEdit is
    // created.
    QApplication& application = TestApplication();
    RecordingForm form;
    RecordingSink sink;
    QLineEdit edit;
    // The filter is declared after form, sink and edit, so everything it refers to already exists
    // when it is built.
    TimeFieldFilter filter{FilterTarget{form, sink, kField, 8}, nullptr};
};

TEST_F(TimeFieldFilterTest, KeysReachTheFormAsTimeEventsOfTheirField)
{
    struct Case {
        Qt::Key key;
        QString text;
        TimeEvent event;
    };
    // Up steps back and Down steps forward, while Plus steps forward and Minus back. Delete
    // toggles times and Backtab reports Left.
    const std::vector<Case> cases = {
        {Qt::Key_Up, {}, TimeEvent::StepBack},
        {Qt::Key_Down, {}, TimeEvent::StepForward},
        {Qt::Key_Plus, QStringLiteral("+"), TimeEvent::StepForward},
        {Qt::Key_Minus, QStringLiteral("-"), TimeEvent::StepBack},
        {Qt::Key_Delete, {}, TimeEvent::TimesToggled},
        {Qt::Key_Backtab, {}, TimeEvent::Left},
    };
    for (const Case& c : cases) {
        form.events.clear();
        // Each case starts with a focus-in, so every key meets the field just as it was focused.
        Focus();
        Press(c.key, c.text);
        EXPECT_EQ(form.events, (std::vector<std::pair<std::size_t, TimeEvent>>{{kField, c.event}})) << c.key;
    }
    EXPECT_EQ(edit.text(), QStringLiteral("9:00"));  // the form changes the text, not the filter
}

// A fresh field's first digit replaces its time and empties a start's end;
// the next digits only type.
TEST_F(TimeFieldFilterTest, OnlyTheFirstDigitOfAFreshFieldRetypesIt)
{
    Focus();
    edit.selectAll();
    // Focus plus a full selection makes the field fresh. The "1" reports StartRetyped once, and
    // the "0" only types, leaving "10".
    Press(Qt::Key_1, QStringLiteral("1"));
    Press(Qt::Key_0, QStringLiteral("0"));
    EXPECT_EQ(form.events, (std::vector<std::pair<std::size_t, TimeEvent>>{{kField, TimeEvent::StartRetyped}}));
    EXPECT_EQ(edit.text(), QStringLiteral("10"));
    // The focus-in was reported once, with the field's index.
    EXPECT_EQ(form.focused, std::vector<std::size_t>{kField});
}

TEST_F(TimeFieldFilterTest, ADigitInAnUntimedFieldMakesTheItemTimed)
{
    edit.setText(ToQString(kNoTimeText));
    Focus();
    edit.selectAll();
    // A digit typed over the no-time text reports BecameTimed instead of StartRetyped.
    Press(Qt::Key_8, QStringLiteral("8"));
    EXPECT_EQ(form.events, (std::vector<std::pair<std::size_t, TimeEvent>>{{kField, TimeEvent::BecameTimed}}));
}

TEST_F(TimeFieldFilterTest, EnterGoesToTheScreen)
{
    Focus();
    Press(Qt::Key_Return, QStringLiteral("\r"));
    // Return is handed to the sink as the screen's Enter command.
    EXPECT_EQ(sink.commands, std::u16string(1, input_command::Enter));
}

}  // namespace
}  // namespace dz
