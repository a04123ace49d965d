/*
 * Builds the range dialog, which has two optional date bounds and either the kind choices or the
 * reminder box, and turns a confirmed OK into a RangeFilter. The constructor fills both date
 * fields and disables them; a click on a check box enables its field through OnCommand. Finish
 * reads the bounds, the radio groups and the reminder box, computes the interval, and only then
 * stores the filter and accepts.
 */
#include "dialogs/exchange/range_dialog.h"

#include "calendar/date_text.h"
#include "dialogs/common/date_field_keys.h"
#include "dialogs/exchange/dialog_choices.h"
#include "platform/qt/qt_text.h"
#include "seams/ui.h"

#include <QAbstractButton>
#include <QLineEdit>

namespace dz {
namespace {

constexpr int kOk = 1;
constexpr int kCancel = 2;
// The two group boxes around the kind choices, hidden with them.
constexpr int kSecretGroup = 1091;
constexpr int kToDoGroup = 1092;
constexpr int kDateCharacters = 15;

// The kind choices in the order of their values.
constexpr std::initializer_list<int> kSecretRadios{1105, 1106, 1107};
constexpr std::initializer_list<int> kToDoRadios{1108, 1110, 1109};

using K = DialogControlKind;

// The reminder box takes the same place as the two group boxes; the constructor shows one or the
// other, never both.
const DialogControl kRangeControls[] = {
    {kAfterBox, K::CheckBox, u"設定日以後", 6, 6, 60, 10},
    {kAfterField, K::Edit, u"", 68, 5, 56, 12},
    {kBeforeBox, K::CheckBox, u"設定日以前", 6, 21, 60, 10},
    {kBeforeField, K::Edit, u"", 68, 20, 56, 12},
    {kSecretGroup, K::GroupBox, u"ひみつ", 4, 36, 58, 50},
    {1105, K::RadioButton, u"全部", 10, 46, 48, 10},
    {1106, K::RadioButton, u"通常", 10, 58, 48, 10},
    {1107, K::RadioButton, u"ひみつ", 10, 70, 48, 10},
    {kToDoGroup, K::GroupBox, u"ToDo", 68, 36, 58, 50},
    {1108, K::RadioButton, u"全部", 74, 46, 48, 10},
    {1110, K::RadioButton, u"予定", 74, 58, 48, 10},
    {1109, K::RadioButton, u"ToDo", 74, 70, 48, 10},
    {kReminderBox, K::CheckBox, u"出力予定のｱﾗｰﾑを有効にする", 6, 40, 120, 10},
    {kOk, K::DefaultButton, u"OK", 30, 92, 32, 14},
    {kCancel, K::PushButton, u"ｷｬﾝｾﾙ", 66, 92, 32, 14},
};

// Casts without a check, so only the ids of Edit rows may be passed.
QLineEdit* Field(const TableDialog& dialog, int id) { return static_cast<QLineEdit*>(dialog.Item(id)); }

}  // namespace

RangeDialog::RangeDialog(QWidget* owner, Ui& ui, RangeDialogKind kind, PackedDate cursorDay)
    : TableDialog(owner, u"範囲設定", {130, 112}, kRangeControls), ui_(ui), kind_(kind)
{
    PackedDate nextDay = cursorDay;
    NextDay(nextDay);
    Field(*this, kAfterField)->setText(ToQString(FormatDate(cursorDay)));
    Field(*this, kBeforeField)->setText(ToQString(FormatDate(nextDay)));
    // Each field gets the date keys and a length limit, and starts disabled to match its cleared
    // box.
    for (const int field : {kAfterField, kBeforeField}) {
        Field(*this, field)->setMaxLength(kDateCharacters);
        new DateFieldKeys(*Field(*this, field), kDateCharacters);
        Field(*this, field)->setEnabled(false);
    }
    GroupRadios(*this, kSecretRadios);
    GroupRadios(*this, kToDoRadios);
    const bool kinds = kind == RangeDialogKind::Kinds;
    // Hidden radios still exist and keep their first choice, so in the reminder form they read as
    // index 0.
    for (const int id : {kSecretGroup, kToDoGroup}) Item(id)->setVisible(kinds);
    for (const int id : kSecretRadios) Item(id)->setVisible(kinds);
    for (const int id : kToDoRadios) Item(id)->setVisible(kinds);
    Item(kReminderBox)->setVisible(!kinds);
}

void RangeDialog::OnCommand(int id)
{
    if (id == kAfterBox) {
        EnableField(kAfterBox, kAfterField);
    } else if (id == kBeforeBox) {
        EnableField(kBeforeBox, kBeforeField);
    } else if (id == kOk) {
        Finish();
    } else if (id == kCancel) {
        reject();
    }
}

void RangeDialog::EnableField(int box, int field) { Item(field)->setEnabled(Button(box)->isChecked()); }

bool RangeDialog::ReadDate(int box, int field, bool& checked, PackedDate& date)
{
    checked = Button(box)->isChecked();
    // An unchecked box leaves `date` as it was.
    if (!checked) return true;
    const std::optional<PackedDate> read = ParseDate(Field(*this, field)->text().toStdU16String());
    if (!read) {
        ui_.MessageBox(u"日付が正しくありません。", u"範囲指定", MessageButtons::Ok);
        return false;
    }
    date = *read;
    return true;
}

void RangeDialog::Finish()
{
    RangeFilter filter;
    // The after date is read first, so an unreadable after date is reported, and the dialog stays
    // open, before the test for both boxes being cleared.
    if (!ReadDate(kAfterBox, kAfterField, filter.afterChecked, filter.afterDate)) return;
    if (!Button(kAfterBox)->isChecked() && !Button(kBeforeBox)->isChecked()) {
        reject();
        return;
    }
    if (!ReadDate(kBeforeBox, kBeforeField, filter.beforeChecked, filter.beforeDate)) return;
    filter.secret = static_cast<KindChoice>(CheckedIndex(*this, kSecretRadios));
    filter.toDo = static_cast<KindChoice>(CheckedIndex(*this, kToDoRadios));
    // The reminder box counts only in the reminder form, where it is visible.
    filter.exportAlarm = kind_ == RangeDialogKind::Reminders && Button(kReminderBox)->isChecked();
    ComputeInterval(filter);
    // filter_ changes only here, after every read has succeeded.
    filter_ = filter;
    accept();
}

}  // namespace dz
