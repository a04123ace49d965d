/*
 * Filters the keys of a time line edit. Stepping, toggling and leaving are reported to the form as
 * TimeEvents for the target's index, and only typed characters are inserted here. fresh_ is set on
 * focus-in and cleared by the cursor keys and by character verdicts. It is passed to
 * TimeFieldCharacter together with whether the field shows the no-time text. Returning true
 * consumes the key.
 */
#include "input/time_field_filter.h"

#include "input/field_characters.h"
#include "input/form_values.h"
#include "input/stepping_edit.h"
#include "platform/qt/qt_text.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace dz {
namespace {

bool ShowsNone(const QLineEdit& edit) { return edit.text() == ToQString(kNoTimeText); }

// Zero counts as a step back.
TimeEvent StepEvent(int direction) { return direction > 0 ? TimeEvent::StepForward : TimeEvent::StepBack; }

}  // namespace

void TimeFieldFilter::Tell(TimeEvent event) { target_.form.TimeFieldChanged(target_.index, event); }

bool TimeFieldFilter::Key(QObject* watched, QKeyEvent& event)
{
    // The watched object must be a QLineEdit.
    auto& edit = static_cast<QLineEdit&>(*watched);
    const bool backspace = event.key() == Qt::Key_Backspace;
    // Delete always toggles timed and untimed, but Backspace does so only while the field is
    // fresh.
    if (event.key() == Qt::Key_Delete || (backspace && fresh_)) {
        Tell(TimeEvent::TimesToggled);
        // An untimed field waits for a first digit again.
        if (ShowsNone(edit)) fresh_ = true;
        return true;
    }
    switch (event.key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
        // Cursor movement is swallowed while the field shows no time.
        if (ShowsNone(edit)) return true;
        // Once the cursor has moved, the next digit edits the text instead of replacing the time.
        fresh_ = false;
        return false;
    case Qt::Key_Up: Tell(TimeEvent::StepBack); return true;
    case Qt::Key_Down: Tell(TimeEvent::StepForward); return true;
    case Qt::Key_Escape: return SendCommonKey(watched, event, false);
    default: break;
    }
    // The form learns the field was left before the shared key handling moves the focus.
    if (event.key() == Qt::Key_Backtab) {
        Tell(TimeEvent::Left);
        return SendCommonKey(watched, event, false);
    }
    // A key without text is swallowed on an untimed field and passed on otherwise.
    if (event.text().isEmpty()) return ShowsNone(edit);
    return Character(watched, event);
}

bool TimeFieldFilter::Character(QObject* watched, QKeyEvent& event)
{
    auto& edit = static_cast<QLineEdit&>(*watched);
    const TimeCharacter verdict = TimeFieldCharacter(event.text().at(0).unicode(), fresh_, ShowsNone(edit));
    if (verdict.leaves) {
        Tell(TimeEvent::Left);
        return SendCommonKey(watched, event, false);
    }
    // BecameTimed is reported before StartRetyped and before the character is typed, so the form
    // has made the item timed first.
    if (verdict.makesTimed) {
        fresh_ = false;
        Tell(TimeEvent::BecameTimed);
    }
    if (verdict.emptiesEnd) Tell(TimeEvent::StartRetyped);
    if (verdict.clearsFresh) fresh_ = false;
    switch (verdict.field.action) {
    case FieldCharacter::Action::Type:
        TypeWithinLimit(edit, ToQString(verdict.field.typed), target_.textLimit);
        return true;
    case FieldCharacter::Action::Step: Tell(StepEvent(verdict.field.step)); return true;
    case FieldCharacter::Action::Drop: return true;
    case FieldCharacter::Action::PassOn: return false;
    }
    // Reached only for an action outside the enum; the key is still consumed.
    return true;
}

}  // namespace dz
