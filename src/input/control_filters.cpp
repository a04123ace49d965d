/*
 * Event filters for the entry form's controls. ControlFilter::eventFilter reports focus and mouse
 * presses to the form, turns hardware buttons into input commands and Alt with a letter into
 * mnemonic focus, then hands other key presses to the subclass's Key. Each subclass decides,
 * through SendCommonKey, whether Enter is sent or left to break lines, and what else its control
 * does with a key. MakeControlFilter gives each ControlKind its filter, all sharing the
 * FilterTarget's form, sink and index.
 */
#include "input/control_filters.h"

#include "input/date_keys.h"
#include "input/field_characters.h"
#include "input/form_events.h"
#include "input/input_commands.h"
#include "input/stepping_edit.h"
#include "input/time_field_filter.h"
#include "program/key_translation.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <limits>

namespace dz {
namespace {

bool IsTab(const QKeyEvent& event) { return event.key() == Qt::Key_Tab || event.key() == Qt::Key_Backtab; }

bool IsEnter(const QKeyEvent& event) { return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter; }

// Text and plain fields take only the common keys; any other key returns false and reaches the
// edit.
class TextFieldFilter : public ControlFilter {
public:
    using ControlFilter::ControlFilter;

protected:
    bool Key(QObject* watched, QKeyEvent& event) override { return SendCommonKey(watched, event, false); }
};

class NumberFieldFilter final : public TextFieldFilter {
public:
    using TextFieldFilter::TextFieldFilter;

protected:
    bool Key(QObject* watched, QKeyEvent& event) override
    {
        auto& edit = static_cast<QLineEdit&>(*watched);
        // The step adds `by` to the number, kept between 0 and the largest long long, for both
        // arrows and typed characters.
        const EditStep step = [&edit](int by) { StepNumberEdit(edit, by, 0, std::numeric_limits<long long>::max()); };
        // Arrows are tried first, then Tab, Enter and Escape, and last a typed character checked
        // against the field's characters and textLimit.
        if (StepByArrow(event, 1, step) || SendCommonKey(watched, event, false)) return true;
        return TypeFieldCharacter(edit, event, NumberFieldCharacter, target_.textLimit, step);
    }
};

// Shift with an arrow steps a week.
class DateFieldFilter final : public TextFieldFilter {
public:
    using TextFieldFilter::TextFieldFilter;

protected:
    bool Key(QObject* watched, QKeyEvent& event) override
    {
        auto& edit = static_cast<QLineEdit&>(*watched);
        // The arrow check comes first so that an arrow with Shift is taken as a week step.
        if (StepDateByArrow(edit, event)) return true;
        if (SendCommonKey(watched, event, false)) return true;
        return TypeDateCharacter(edit, event, target_.textLimit);
    }
};

class MemoFieldFilter final : public ControlFilter {
public:
    using ControlFilter::ControlFilter;

protected:
    // Enter breaks lines in a memo, so only Tab and Escape are taken from it.
    bool Key(QObject* watched, QKeyEvent& event) override { return SendCommonKey(watched, event, true); }
};

class CheckFilter final : public ControlFilter {
public:
    using ControlFilter::ControlFilter;

protected:
    bool Key(QObject* watched, QKeyEvent& event) override { return SendCommonKey(watched, event, false); }
};

// The repeat button opens the repeat dialog on a press or on Enter.
class RepeatButtonFilter final : public ControlFilter {
public:
    using ControlFilter::ControlFilter;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The press is consumed to open the dialog, so the form is told of the focus here, as the
        // base filter would have done.
        if (event->type() == QEvent::MouseButtonPress) {
            target_.form.ControlFocused(target_.index);
            target_.sink.OnInputCommand(input_command::RepeatDialog, false);
            return true;
        }
        return ControlFilter::eventFilter(watched, event);
    }
    bool Key(QObject* watched, QKeyEvent& event) override
    {
        // Enter is caught before SendCommonKey, so passing true below only keeps Enter from being
        // sent as a command.
        if (IsEnter(event)) {
            target_.sink.OnInputCommand(input_command::RepeatDialog, false);
            return true;
        }
        return SendCommonKey(watched, event, true);
    }
};

// OK, ｷｬﾝｾﾙ, the icon, time and no-time buttons act on a click (which the
// form connects) or on Enter.
class FixedButtonFilter final : public ControlFilter {
public:
    using ControlFilter::ControlFilter;

protected:
    bool Key(QObject* watched, QKeyEvent& event) override
    {
        if (IsEnter(event)) {
            // click() makes Enter do exactly what a mouse click does through the form's
            // connection.
            static_cast<QAbstractButton*>(watched)->click();
            return true;
        }
        return SendCommonKey(watched, event, true);
    }
};

}  // namespace

ControlFilter::ControlFilter(const FilterTarget& target, QObject* parent) : QObject(parent), target_(target) {}

bool ControlFilter::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::FocusIn:
        target_.form.ControlFocused(target_.index);
        FocusedIn(watched);
        // Returning false lets the control take the focus or press as usual; the filter only
        // reports them.
        return false;
    case QEvent::MouseButtonPress: target_.form.ControlFocused(target_.index); return false;
    case QEvent::KeyPress: {
        auto& key = static_cast<QKeyEvent&>(*event);
        // Hardware buttons are checked before anything else, so they win over every control's own
        // keys.
        if (const std::optional<char16_t> command = HardwareButtonCommand(key)) {
            target_.sink.OnInputCommand(*command, false);
            return true;
        }
        // For example, Alt+S focuses the control whose mnemonic is u's'.
        if (key.modifiers().testFlag(Qt::AltModifier) && key.key() >= Qt::Key_A && key.key() <= Qt::Key_Z) {
            target_.form.FocusMnemonic(static_cast<char16_t>(u'a' + (key.key() - Qt::Key_A)));
            return true;
        }
        return Key(watched, key);
    }
    default: return false;
    }
}

bool ControlFilter::SendCommonKey(QObject* watched, QKeyEvent& event, bool enterBreaksLines)
{
    if (IsTab(event)) {
        // Shift+Tab may arrive as Backtab or as Tab with Shift held; either one steps back.
        const bool back = event.key() == Qt::Key_Backtab || event.modifiers().testFlag(Qt::ShiftModifier);
        target_.sink.OnInputCommand(input_command::Tab, back);
        return true;
    }
    if (IsEnter(event) && !enterBreaksLines) {
        target_.sink.OnInputCommand(input_command::Enter, false);
        return true;
    }
    if (event.key() != Qt::Key_Escape) return false;
    // The first Escape undoes the edit, clears its modified mark and selects the text, so a second
    // Escape reaches the sink.
    if (auto* edit = qobject_cast<QLineEdit*>(watched); edit != nullptr && edit->isModified()) {
        edit->undo();
        edit->setModified(false);
        edit->selectAll();
        return true;
    }
    if (auto* memo = qobject_cast<QPlainTextEdit*>(watched); memo != nullptr && memo->document()->isModified()) {
        memo->undo();
        memo->document()->setModified(false);
        memo->selectAll();
        return true;
    }
    // Escape on an unmodified control is sent as a command and consumed.
    target_.sink.OnInputCommand(input_command::Escape, false);
    return true;
}

ControlFilter* MakeControlFilter(const FilterTarget& target, ControlKind kind, QObject* parent)
{
    switch (kind) {
    case ControlKind::NumberField: return new NumberFieldFilter(target, parent);
    case ControlKind::DateField: return new DateFieldFilter(target, parent);
    case ControlKind::TimeField: return new TimeFieldFilter(target, parent);
    case ControlKind::TextField:
    case ControlKind::PlainField: return new TextFieldFilter(target, parent);
    case ControlKind::MemoField: return new MemoFieldFilter(target, parent);
    case ControlKind::CheckBox:
    case ControlKind::RadioButton: return new CheckFilter(target, parent);
    case ControlKind::RepeatButton: return new RepeatButtonFilter(target, parent);
    case ControlKind::NoTimeButton:
    case ControlKind::TimeButton:
    case ControlKind::IconButton:
    case ControlKind::OkButton:
    case ControlKind::CancelButton: return new FixedButtonFilter(target, parent);
    case ControlKind::ColourList:
    case ControlKind::IconDisplay: return new CheckFilter(target, parent);
    // Any other kind gets no filter and the caller receives nullptr.
    default: return nullptr;
    }
}

std::optional<char16_t> HardwareButtonCommand(const QKeyEvent& event)
{
    const std::optional<int> key = TranslateKey(event).key;
    // A key the translation does not map gives no command, as does a mapped key the switch does
    // not list.
    if (!key) return std::nullopt;
    switch (*key) {
    case vk::ButtonA: return input_command::Enter;
    case vk::ApplicationKey2: return input_command::Escape;
    case vk::ApplicationKey3:
    case vk::ButtonB:
    case vk::ButtonC:
    // These four keys all toggle full screen.
    case vk::ButtonStart: return input_command::FullScreen;
    default: return std::nullopt;
    }
}

}  // namespace dz
