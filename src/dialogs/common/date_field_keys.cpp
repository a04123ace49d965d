/*
 * Filters the key presses of one date line edit. Each key goes first to the date stepper, then to
 * the character filter, and a key that either of them takes never reaches the edit.
 */
#include "dialogs/common/date_field_keys.h"

#include "input/date_keys.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace dz {

// Parented to the field, so it is deleted along with it.
DateFieldKeys::DateFieldKeys(QLineEdit& field, int limit) : QObject(&field), field_(field), limit_(limit)
{
    field.installEventFilter(this);
}

bool DateFieldKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &field_ || event->type() != QEvent::KeyPress) return false;
    const auto& key = static_cast<const QKeyEvent&>(*event);
    // Control keys (Backspace, the clipboard's shortcuts) keep the edit's own meaning.
    if (key.modifiers().testFlag(Qt::ControlModifier)) return false;
    return StepDateByArrow(field_, key) || TypeDateCharacter(field_, key, limit_);
}

}  // namespace dz
