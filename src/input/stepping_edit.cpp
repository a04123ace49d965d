/*
 * Helpers that step a line edit's value by keys and filter the characters typed into it.
 * StepByArrow and TypeFieldCharacter turn a key event into a call of a caller-given EditStep,
 * which can wrap StepDateEdit or StepNumberEdit. Typed text goes through TypeWithinLimit, which
 * counts any selection as already replaced.
 */
#include "input/stepping_edit.h"

#include "calendar/date_text.h"
#include "platform/qt/qt_text.h"

#include <QKeyEvent>
#include <QLineEdit>

#include <optional>

namespace dz {

void StepDateEdit(QLineEdit& edit, int days)
{
    if (std::optional<PackedDate> date = ParseDate(FromQString(edit.text()))) {
        // Only one of the two loops runs, chosen by the sign: days = -3 skips this one and runs
        // PreviousDay three times.
        for (int i = 0; i < days; ++i) NextDay(*date);
        for (int i = 0; i > days; --i) PreviousDay(*date);
        edit.setText(ToQString(FormatDate(*date)));
    }
    // The edit is selected whether or not the text parsed as a date.
    edit.selectAll();
}

void StepNumberEdit(QLineEdit& edit, int by, long long lowest, long long highest)
{
    // A text that is no number reads as 0, so an empty field stepped by 1 becomes 1 when that is
    // in range.
    const long long value = edit.text().toLongLong() + by;
    // An out-of-range result leaves the text untouched: 99 stepped by 1 with highest 99 stays 99.
    if (value >= lowest && value <= highest) edit.setText(QString::number(value));
    edit.selectAll();
}

bool StepByArrow(const QKeyEvent& event, int down, const EditStep& step)
{
    // The comma expression runs the step and then returns true; Up passes the negated amount.
    if (event.key() == Qt::Key_Down) return step(down), true;
    if (event.key() == Qt::Key_Up) return step(-down), true;
    return false;
}

bool TypeFieldCharacter(QLineEdit& edit, const QKeyEvent& event, FieldCharacter (*verdict)(char16_t), int limit,
                        const EditStep& step)
{
    if (event.text().isEmpty()) return false;
    // Only the first UTF-16 unit of the typed text is judged.
    const FieldCharacter result = verdict(event.text().at(0).unicode());
    switch (result.action) {
    case FieldCharacter::Action::Type: TypeWithinLimit(edit, ToQString(result.typed), limit); return true;
    case FieldCharacter::Action::Drop: return true;
    case FieldCharacter::Action::Step: step(result.step); return true;
    case FieldCharacter::Action::PassOn: return false;
    }
    return false;
}

void TypeWithinLimit(QLineEdit& edit, const QString& typed, int limit)
{
    // The selection will be replaced by the insert, so only the rest counts: "12:30" with "30"
    // selected keeps 3, and typing "4" under limit 5 is allowed.
    const qsizetype kept = edit.text().size() - edit.selectedText().size();
    // A limit of 0 or less means no cap.
    if (limit > 0 && kept + typed.size() > limit) return;
    edit.insert(typed);
}

}  // namespace dz
