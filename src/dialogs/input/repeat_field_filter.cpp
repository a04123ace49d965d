/*
 * Filters key presses in the repeat dialog's edits: hardware Enter clicks OK and Escape rejects
 * the dialog, both swallowed, and other keys are stepped or typed as either a date or a day
 * number. The day edit decides which by asking the dialog for its current kind on every key, so it
 * follows kind changes without a new filter.
 */
#include "dialogs/input/repeat_field_filter.h"

#include "dialogs/input/repeat_dialog_window.h"
#include "input/control_filters.h"
#include "input/field_characters.h"
#include "input/input_commands.h"
#include "input/stepping_edit.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QLineEdit>

#include <optional>

namespace dz {
namespace {

// Day numbers step within 1 to 31.
constexpr long long kFirstDay = 1;
constexpr long long kLastDay = 31;

}  // namespace

RepeatFieldFilter::RepeatFieldFilter(RepeatDialog& dialog, RepeatFieldKind kind)
    : QObject(&dialog), dialog_(dialog), kind_(kind)
{}

bool RepeatFieldFilter::eventFilter(QObject* watched, QEvent* event)
{
    // Only key presses are handled; every other event goes on to the edit.
    if (event->type() != QEvent::KeyPress) return false;
    auto& key = static_cast<QKeyEvent&>(*event);
    // Any hardware command is consumed, including ones that are neither Enter nor Escape.
    if (const std::optional<char16_t> command = HardwareButtonCommand(key)) {
        if (*command == input_command::Enter) dialog_.Button(repeat_id::Ok)->click();
        if (*command == input_command::Escape) dialog_.reject();
        return true;
    }
    auto& edit = static_cast<QLineEdit&>(*watched);
    const bool date =
        kind_ == RepeatFieldKind::Date || (kind_ == RepeatFieldKind::DayOrDate && dialog_.DayEditIsDate());
    // One step function serves both the arrow keys and the stepping characters typed in
    // TypeFieldCharacter.
    const EditStep step = [&edit, date](int by) {
        if (date)
            StepDateEdit(edit, by);
        else
            StepNumberEdit(edit, by, kFirstDay, kLastDay);
    };
    if (StepByArrow(key, 1, step)) return true;
    return TypeFieldCharacter(edit, key, date ? DialogDateFieldCharacter : DayFieldCharacter, 0, step);
}

}  // namespace dz
