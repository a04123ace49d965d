/*
 * Binds a date field's keys to the shared stepping helpers: each function hands the event on with
 * a callback that moves the edit's date by a number of days.
 */
#include "input/date_keys.h"

#include "input/field_characters.h"
#include "input/stepping_edit.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace dz {

bool StepDateByArrow(QLineEdit& edit, const QKeyEvent& event)
{
    // Shift makes each arrow step seven days instead of one.
    const int week = event.modifiers().testFlag(Qt::ShiftModifier) ? 7 : 1;
    return StepByArrow(event, week, [&edit](int days) { StepDateEdit(edit, days); });
}

bool TypeDateCharacter(QLineEdit& edit, const QKeyEvent& event, int limit)
{
    return TypeFieldCharacter(edit, event, FormDateFieldCharacter, limit,
                              [&edit](int days) { StepDateEdit(edit, days); });
}

}  // namespace dz
