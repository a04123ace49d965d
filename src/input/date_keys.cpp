#include "input/date_keys.h"

#include "calendar/date_text.h"
#include "input/control_filters.h"
#include "input/field_characters.h"
#include "platform/qt/qt_text.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace dz {
namespace {

void StepDate(QLineEdit& edit, int days)
{
    if (std::optional<PackedDate> date = ParseDate(FromQString(edit.text()))) {
        for (int i = 0; i < days; ++i) NextDay(*date);
        for (int i = 0; i > days; --i) PreviousDay(*date);
        edit.setText(ToQString(FormatDate(*date)));
    }
    edit.selectAll();
}

}  // namespace

bool StepDateByArrow(QLineEdit& edit, const QKeyEvent& event)
{
    const int week = event.modifiers().testFlag(Qt::ShiftModifier) ? 7 : 1;
    if (event.key() == Qt::Key_Down) return StepDate(edit, week), true;
    if (event.key() == Qt::Key_Up) return StepDate(edit, -week), true;
    return false;
}

bool TypeDateCharacter(QLineEdit& edit, const QKeyEvent& event, int limit)
{
    if (event.text().isEmpty()) return false;
    const FieldCharacter verdict = FormDateFieldCharacter(event.text().at(0).unicode());
    return ApplyCharacter(edit, limit, verdict, [&edit](int days) { StepDate(edit, days); });
}

}  // namespace dz
