#pragma once

#include "input/field_characters.h"

#include <functional>

class QKeyEvent;
class QLineEdit;
class QString;

namespace dz {

// The keys every edit with a steppable value shares, for the input form's
// fields and the repeat dialog's alike. A step is a signed count of units.
using EditStep = std::function<void(int)>;

// The date of the edit's text moved by `days` (a text that is no date
// stays), then all of it selected.
void StepDateEdit(QLineEdit& edit, int days);
// The number of the edit's text moved by `by` when the result stays within
// lowest..highest, then all of it selected.
void StepNumberEdit(QLineEdit& edit, int by, long long lowest, long long highest);

// Down steps by `down` units and Up back; true when the key was one of them.
bool StepByArrow(const QKeyEvent& event, int down, const EditStep& step);
// Applies a field's verdict on the typed character of the event; true when
// the character was used up. Typed text keeps the field within `limit`
// characters (0: no limit).
bool TypeFieldCharacter(QLineEdit& edit, const QKeyEvent& event, FieldCharacter (*verdict)(char16_t), int limit,
                        const EditStep& step);

// Inserts typed text into a number, date or time field unless the field
// would then hold more than `limit` characters (0: no limit).
void TypeWithinLimit(QLineEdit& edit, const QString& typed, int limit);

}  // namespace dz
