/*
 * Runs the jump dialog: one date field with the date-field keys, six buttons that step the typed
 * date, and buttons that move the calendar grid's cursor and close. The dialog filters its own
 * date field's key presses. The step buttons only rewrite the field's text; only 今日 and OK touch
 * the grid.
 */
#include "dialogs/find/jump_dialog.h"

#include "calendar/date_text.h"
#include "find/jump_date.h"
#include "input/date_keys.h"
#include "platform/qt/qt_text.h"

#include <QKeyEvent>
#include <QLineEdit>

#include <map>

namespace dz {
namespace {

constexpr int kDateLength = 10;

using K = DialogControlKind;

const DialogControl kJumpDialogControls[] = {
    {JumpDialog::kDate, K::Edit, u"", 5, 5, 80, 12},
    {JumpDialog::kToday, K::DefaultButton, u"今日", 89, 4, 38, 14},
    {JumpDialog::kYearBack, K::PushButton, u"年-", 5, 22, 38, 14},
    {JumpDialog::kMonthBack, K::PushButton, u"月-", 47, 22, 38, 14},
    {JumpDialog::kWeekBack, K::PushButton, u"週-", 89, 22, 38, 14},
    {JumpDialog::kYearForward, K::PushButton, u"年+", 5, 38, 38, 14},
    {JumpDialog::kMonthForward, K::PushButton, u"月+", 47, 38, 38, 14},
    {JumpDialog::kWeekForward, K::PushButton, u"週+", 89, 38, 38, 14},
    {JumpDialog::kOk, K::PushButton, u"&OK", 26, 57, 38, 14},
    {JumpDialog::kCancel, K::PushButton, u"ｷｬﾝｾﾙ", 68, 57, 38, 14},
};

// Maps each step button's id to its step, so that OnCommand finds a step by lookup.
const std::map<int, JumpStep> kSteps = {
    {JumpDialog::kYearBack, JumpStep::YearBack},         {JumpDialog::kMonthBack, JumpStep::MonthBack},
    {JumpDialog::kWeekBack, JumpStep::WeekBack},         {JumpDialog::kWeekForward, JumpStep::WeekForward},
    {JumpDialog::kMonthForward, JumpStep::MonthForward}, {JumpDialog::kYearForward, JumpStep::YearForward},
};

}  // namespace

JumpDialog::JumpDialog(QWidget* owner, CalendarGrid& grid, ShownRows shownRows, const Clock& clock, Ui& ui)
    : TableDialog(owner, u"ｼﾞｬﾝﾌﾟ", {132, 76}, kJumpDialogControls),
      grid_(grid),
      shownRows_(shownRows),
      clock_(clock),
      ui_(ui)
{
    auto* date = static_cast<QLineEdit*>(Item(kDate));
    date->setMaxLength(kDateLength);
    // Opens on the grid's cursor date, selected and focused, so that typing replaces it.
    date->setText(ToQString(FormatDate(grid.CursorDate())));
    date->installEventFilter(this);
    date->selectAll();
    date->setFocus();
}

bool JumpDialog::eventFilter(QObject* watched, QEvent* event)
{
    // Other objects and other events go on to the base filter.
    if (watched != Item(kDate) || event->type() != QEvent::KeyPress) return TableDialog::eventFilter(watched, event);
    // The keys of the input screen's date field: a day with the arrows or
    // ";" "-", a week with Shift and an arrow or "+" "=".
    auto& edit = static_cast<QLineEdit&>(*watched);
    const auto& key = static_cast<const QKeyEvent&>(*event);
    // A key that either helper takes is swallowed; any other key is handled by the edit as usual.
    return StepDateByArrow(edit, key) || TypeDateCharacter(edit, key, kDateLength);
}

void JumpDialog::OnCommand(int id)
{
    auto* date = static_cast<QLineEdit*>(Item(kDate));
    if (const auto step = kSteps.find(id); step != kSteps.end()) {
        // Text that the stepper cannot read leaves the field unchanged.
        if (const auto stepped = StepJumpText(FromQString(date->text()), step->second))
            date->setText(ToQString(*stepped));
    } else if (id == kToday) {
        // Needs no valid text: the grid moves and the dialog closes whatever the field holds.
        grid_.GoToToday(clock_, shownRows_);
        accept();
    } else if (id == kOk) {
        // The dialog stays open when JumpToText refuses the text.
        if (JumpToText(FromQString(date->text()), grid_, shownRows_, ui_)) accept();
    } else if (id == kCancel) {
        reject();
    }
}

bool AskJump(QWidget* owner, CalendarGrid& grid, ShownRows shownRows, const Clock& clock, Ui& ui)
{
    // True only after 今日 or an accepted OK; the step buttons alone never close the dialog.
    JumpDialog dialog(owner, grid, shownRows, clock, ui);
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace dz
