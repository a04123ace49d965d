// The input form's two time fields, the time button that shows them and the
// no-time button that switches the item between timed and untimed.
#include "calendar/time_text.h"
#include "input/form_values.h"
#include "input/input_form.h"
#include "input/time_steps.h"
#include "platform/qt/qt_text.h"
#include "settings/settings.h"
#include "store/item_record.h"
#include "store/item_schema.h"

#include <QAbstractButton>
#include <QLineEdit>

namespace dz {

// Casts without checking; callers pass startField_, endField_ or an index reported by a time
// field's filter.
QLineEdit* InputForm::TimeEdit(std::size_t index) const { return static_cast<QLineEdit*>(controls_[index]); }

QLineEdit* InputForm::OtherTimeEdit(std::size_t index) const
{
    // Any index other than the start field's maps to the start edit, so only the two time fields
    // have a real partner.
    return TimeEdit(IsStart(index) ? endField_ : startField_);
}

// An exact match only: any other text, even "none", is treated as a time to parse.
bool InputForm::ShowsNoTime(std::size_t field) const { return TimeEdit(field)->text() == ToQString(kNoTimeText); }

void InputForm::EnableAlarm(bool enabled)
{
    // Alarm controls are found by slot, so they follow timed_ wherever the layout puts them.
    for (std::size_t i = 0; i < layout_.size(); ++i) {
        if (layout_[i].slot == FieldSlot::AlarmEnabled || layout_[i].slot == FieldSlot::LeadTime)
            controls_[i]->setEnabled(enabled);
    }
}

void InputForm::ShowRecordTime(std::size_t field)
{
    // The text comes from record_, the item as loaded, not from what was typed; while untimed it
    // is "None" whatever the record holds.
    const TimeStyle style = TimeStyleOf(settings_.TimeFormat);
    const PackedTime time = IsStart(field) ? record_.StartTime : record_.EndTime;
    TimeEdit(field)->setText(timed_ ? ToQString(FormatTime(time, style)) : ToQString(kNoTimeText));
}

void InputForm::RefreshTimeButton()
{
    SetCaption(form_id::TimeButton,
               TimeButtonCaption(FromQString(TimeEdit(startField_)->text()), FromQString(TimeEdit(endField_)->text())));
}

std::pair<std::u16string, std::u16string> InputForm::TimeTexts() const
{
    return {FromQString(TimeEdit(startField_)->text()), FromQString(TimeEdit(endField_)->text())};
}

void InputForm::ApplyPickedTimes(const std::u16string& start, const std::u16string& end)
{
    const TimeStyle style = TimeStyleOf(settings_.TimeFormat);
    // The start is handled before the end, so an empty end first gets the default duration and may
    // then be replaced by the picked end.
    for (const auto& [field, text] : {std::pair{startField_, &start}, std::pair{endField_, &end}}) {
        if (const std::optional<PackedTime> time = ParseTime(*text, style)) {
            TimeEdit(field)->setText(ToQString(FormatTime(*time, style)));
            // The first valid time makes an untimed item timed and re-enables the alarm controls.
            if (!timed_) {
                timed_ = true;
                EnableAlarm(true);
                SetCaption(form_id::NoTimeButton, kTimesOff);
            }
        } else {
            // An unparsable picked text restores the record's time rather than keeping the bad
            // text.
            ShowRecordTime(field);
        }
        SettleTimes(field);
        TimeEdit(field)->selectAll();
    }
    RefreshTimeButton();
}

void InputForm::TimeFieldChanged(std::size_t field, TimeEvent event)
{
    switch (event) {
    case TimeEvent::StepForward: StepTime(field, 1); break;
    case TimeEvent::StepBack: StepTime(field, -1); break;
    case TimeEvent::StartRetyped:
        // Retyping the start clears the end, so leaving the start fills the end again from the
        // default duration.
        if (IsStart(field)) TimeEdit(endField_)->clear();
        break;
    case TimeEvent::BecameTimed:
        // Both edits are cleared, so the user types times afresh.
        TimeEdit(startField_)->clear();
        TimeEdit(endField_)->clear();
        timed_ = true;
        EnableAlarm(true);
        break;
    case TimeEvent::Left: LeaveTimeField(field); break;
    case TimeEvent::TimesToggled: ToggleTime(field); break;
    }
}

void InputForm::StepTime(std::size_t field, int direction)
{
    QLineEdit* edit = TimeEdit(field);
    // "None" is never stepped; the text is left as it is.
    if (ShowsNoTime(field)) return;
    const TimeStyle style = TimeStyleOf(settings_.TimeFormat);
    if (const std::optional<PackedTime> time = ParseTime(FromQString(edit->text()), style)) {
        const int step = settings_.HourStep;
        // settings_.HourStep is the amount of each step, in either direction.
        const PackedTime stepped = direction > 0 ? StepTimeForward(*time, step) : StepTimeBack(*time, step);
        edit->setText(ToQString(FormatTime(stepped, style)));
        // Stepping the start moves the end by the same step; this recursion stops after one level
        // because the end field is not a start.
        if (IsStart(field)) StepTime(endField_, direction);
    }
    edit->selectAll();
    RefreshTimeButton();
}

void InputForm::LeaveTimeField(std::size_t field)
{
    QLineEdit* edit = TimeEdit(field);
    if (!ShowsNoTime(field)) {
        const TimeStyle style = TimeStyleOf(settings_.TimeFormat);
        // A parsable time is rewritten in the current style; an unparsable one reverts to the
        // record's.
        if (const std::optional<PackedTime> time = ParseTime(FromQString(edit->text()), style)) {
            edit->setText(ToQString(FormatTime(*time, style)));
        } else {
            ShowRecordTime(field);
        }
    }
    SettleTimes(field);
    edit->selectAll();
}

void InputForm::SettleTimes(std::size_t field)
{
    // A start left with no end gets the default duration.
    if (IsStart(field) && TimeEdit(endField_)->text().isEmpty()) {
        const TimeStyle style = TimeStyleOf(settings_.TimeFormat);
        const std::optional<PackedTime> start = ParseTime(FromQString(TimeEdit(startField_)->text()), style);
        // When the start fails to parse or CompletedEndTime gives nothing, the end stays empty.
        const std::optional<PackedTime> end = start ? CompletedEndTime(*start, settings_.DefDuration) : std::nullopt;
        if (end) TimeEdit(endField_)->setText(ToQString(FormatTime(*end, style)));
    }
    // The time button is only refreshed while timed, so an untimed caption stays "None".
    if (timed_) RefreshTimeButton();
}

void InputForm::ToggleTime(std::size_t field)
{
    QLineEdit* edit = TimeEdit(field);
    // Leaving "None" restores both times from the record and turns the alarm controls back on.
    if (ShowsNoTime(field)) {
        timed_ = true;
        ShowRecordTime(startField_);
        ShowRecordTime(endField_);
        EnableAlarm(true);
        SetCaption(form_id::NoTimeButton, kTimesOff);
        RefreshTimeButton();
    } else {
        if (timed_) {
            timed_ = false;
            // Going untimed writes "None" into the other field as well.
            OtherTimeEdit(field)->setText(ToQString(kNoTimeText));
            EnableAlarm(false);
        }
        edit->setText(ToQString(kNoTimeText));
        SetCaption(form_id::TimeButton, kNoTimeText);
        SetCaption(form_id::NoTimeButton, kTimesOn);
    }
    edit->selectAll();
}

}  // namespace dz
