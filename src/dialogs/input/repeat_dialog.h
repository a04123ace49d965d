#pragma once

#include "repeat/repeat_rule.h"

class QWidget;

namespace dz {

class Ui;

// Dialog 108, "繰り返し指定": edits the input screen's repeat values. After
// OK (true) `working` holds what was entered, its start moved to the
// series' first occurrence; Cancel or closing leaves it as it was.
// Entry errors are told through `ui` and keep the dialog open.
bool EditRepeat(QWidget* owner, Ui& ui, RepeatRule& working);

}  // namespace dz
