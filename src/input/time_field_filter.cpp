#include "input/time_field_filter.h"

#include "calendar/time_text.h"
#include "input/field_characters.h"
#include "input/form_values.h"
#include "input/input_form.h"
#include "input/stepping_edit.h"
#include "input/time_steps.h"
#include "platform/qt/qt_text.h"
#include "settings/settings.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace dz {
namespace {

QLineEdit& EditOf(InputForm& form, std::size_t field) { return static_cast<QLineEdit&>(*form.Control(field)); }

bool ShowsNone(const QLineEdit& edit) { return edit.text() == ToQString(kNoTimeText); }

}  // namespace

void StepTimeField(InputForm& form, std::size_t field, int direction)
{
    QLineEdit& edit = EditOf(form, field);
    if (ShowsNone(edit)) return;
    const TimeStyle style = TimeStyleOf(form.ProgramSettings().TimeFormat);
    const int step = form.ProgramSettings().HourStep;
    if (const std::optional<PackedTime> time = ParseTime(FromQString(edit.text()), style)) {
        const PackedTime stepped = direction > 0 ? StepTimeForward(*time, step) : StepTimeBack(*time, step);
        edit.setText(ToQString(FormatTime(stepped, style)));
        form.TimeNotify(direction > 0 ? u'+' : u'-', field);
    }
    edit.selectAll();
    form.RefreshTimeButton();
}

void TimeFieldFilter::FocusedIn(QObject*) { form_.SetFresh(true); }

bool TimeFieldFilter::Key(QObject* watched, QKeyEvent& event)
{
    auto& edit = static_cast<QLineEdit&>(*watched);
    const bool backspace = event.key() == Qt::Key_Backspace;
    if (event.key() == Qt::Key_Delete || (backspace && form_.Fresh())) {
        form_.ToggleTime(index_);
        return true;
    }
    switch (event.key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
        if (ShowsNone(edit)) return true;
        form_.SetFresh(false);
        return false;
    case Qt::Key_Up: Step(-1); return true;
    case Qt::Key_Down: Step(1); return true;
    case Qt::Key_Escape: return SendCommonKey(watched, event, false);
    default: break;
    }
    if (event.key() == Qt::Key_Backtab) {
        Leave();
        return SendCommonKey(watched, event, false);
    }
    if (event.text().isEmpty()) return ShowsNone(edit);
    return Character(watched, event);
}

bool TimeFieldFilter::Character(QObject* watched, QKeyEvent& event)
{
    auto& edit = static_cast<QLineEdit&>(*watched);
    const TimeCharacter verdict = TimeFieldCharacter(event.text().at(0).unicode(), form_.Fresh(), ShowsNone(edit));
    if (verdict.leaves) {
        Leave();
        return SendCommonKey(watched, event, false);
    }
    if (verdict.makesTimed) {
        form_.SetFresh(false);
        form_.TimeNotify(u'V', index_);
    }
    if (verdict.emptiesEnd) form_.TimeNotify(u'E', index_);
    if (verdict.clearsFresh) form_.SetFresh(false);
    switch (verdict.field.action) {
    case FieldCharacter::Action::Type:
        TypeWithinLimit(edit, ToQString(verdict.field.typed), form_.Layout()[index_].textLimit);
        return true;
    case FieldCharacter::Action::Step: Step(verdict.field.step); return true;
    case FieldCharacter::Action::Drop: return true;
    case FieldCharacter::Action::PassOn: return false;
    }
    return true;
}

void TimeFieldFilter::Step(int direction) { StepTimeField(form_, index_, direction); }

void TimeFieldFilter::Leave()
{
    QLineEdit& edit = EditOf(form_, index_);
    if (!ShowsNone(edit)) {
        const TimeStyle style = TimeStyleOf(form_.ProgramSettings().TimeFormat);
        if (const std::optional<PackedTime> time = ParseTime(FromQString(edit.text()), style)) {
            edit.setText(ToQString(FormatTime(*time, style)));
        } else {
            form_.TimeNotify(u'I', index_);
        }
    }
    form_.TimeNotify(u'S', index_);
    edit.selectAll();
}

}  // namespace dz
