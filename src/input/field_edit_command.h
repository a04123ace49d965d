#pragma once

#include "program/view.h"

class QWidget;

namespace dz {

// Cut, copy, paste and undo from the 編集 menu act on the text field that
// has the keyboard, as their keys do; anything else leaves them.
void ApplyEditCommand(QWidget* field, ViewCommand command);

}  // namespace dz
