#pragma once

class QKeyEvent;
class QLineEdit;

namespace dz {

// The keys of a date field, shared by the form and the dialogs' date
// fields. When the text reads as a date, Down and Up move it a day later
// or earlier, a week with Shift; the whole text is selected either way.
// True when the key was one of them.
bool StepDateByArrow(QLineEdit& edit, const QKeyEvent& event);

// A typed character: digits (full-width ones as ASCII) and "/" go in while
// the text stays within `limit` characters, ";" and "+" step a day and a
// week later, "-" and "=" a day and a week earlier, and anything else
// printable is swallowed. True when the character was used up.
bool TypeDateCharacter(QLineEdit& edit, const QKeyEvent& event, int limit);

}  // namespace dz
