/*
 * Runs the search dialog. The constructor loads the last search from the settings, Request gathers
 * the text and the field boxes, and the search buttons hand that request to AcceptFindRequest,
 * which decides whether the dialog closes and with which mode.
 */
#include "dialogs/find/find_dialog.h"

#include "platform/qt/qt_text.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>

namespace dz {
namespace {

using K = DialogControlKind;

const DialogControl kFindDialogControls[] = {
    {FindDialog::kText, K::Edit, u"", 5, 5, 122, 12},
    {FindDialog::kTitle, K::CheckBox, u"ﾀｲﾄﾙ", 5, 21, 40, 10},
    {FindDialog::kLocation, K::CheckBox, u"場所", 47, 21, 38, 10},
    {FindDialog::kMemo, K::CheckBox, u"ﾒﾓ", 87, 21, 38, 10},
    {FindDialog::kFind, K::DefaultButton, u"検索", 5, 36, 38, 14},
    {FindDialog::kNext, K::PushButton, u"次ﾃﾞｰﾀ", 47, 36, 38, 14},
    {FindDialog::kCancel, K::PushButton, u"ｷｬﾝｾﾙ", 89, 36, 38, 14},
};

}  // namespace

FindDialog::FindDialog(QWidget* owner, Settings& settings, Ui& ui)
    : TableDialog(owner, u"検索", {132, 55}, kFindDialogControls), settings_(settings), ui_(ui)
{
    const FindRequest last = LastFindRequest(settings);
    Button(kTitle)->setChecked(last.fields.title);
    Button(kLocation)->setChecked(last.fields.location);
    Button(kMemo)->setChecked(last.fields.memo);
    auto* text = static_cast<QLineEdit*>(Item(kText));
    // Text longer than kFindTextLength cannot be typed.
    text->setMaxLength(static_cast<int>(kFindTextLength));
    text->setText(ToQString(last.text));
    // Selected and focused, so that typing replaces the last search.
    text->selectAll();
    text->setFocus();
}

FindRequest FindDialog::Request() const
{
    return {FromQString(static_cast<QLineEdit*>(Item(kText))->text()),
            {Button(kTitle)->isChecked(), Button(kLocation)->isChecked(), Button(kMemo)->isChecked()}};
}

void FindDialog::OnCommand(int id)
{
    if (id == kCancel) {
        reject();
        return;
    }
    // Check box clicks also arrive here and do nothing.
    if (id != kFind && id != kNext) return;
    // Read from the application at the moment of the click rather than from any event.
    const bool controlHeld = QApplication::keyboardModifiers().testFlag(Qt::ControlModifier);
    mode_ = AcceptFindRequest(Request(), id == kNext, controlHeld, settings_, ui_);
    // An empty result keeps the dialog open; mode_ then stays empty, so Mode reports nothing.
    if (mode_) accept();
}

std::optional<FindMode> AskFind(QWidget* owner, Settings& settings, Ui& ui)
{
    FindDialog dialog(owner, settings, ui);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.Mode();
}

}  // namespace dz
