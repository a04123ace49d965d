/*
 * Gives every options page its shared plumbing: layout from the control table through TableDialog,
 * and access by id to check boxes, edits and radio groups. It also holds the scan of a page's
 * CheckedEdits that the sheet runs before Apply. Pages call these helpers from their own Load and
 * Apply.
 */
#include "dialogs/options/options_page.h"

#include "platform/qt/qt_text.h"
#include "settings/settings.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QKeyEvent>
#include <QLineEdit>

namespace dz {

namespace {

constexpr int kPathLength = 259;

}  // namespace

OptionsPage::OptionsPage(std::u16string_view caption, DialogSize size, std::span<const DialogControl> controls)
    : TableDialog(nullptr, caption, size, controls)
{
    // A page lives in the sheet's tabs, not in a window of its own.
    setWindowFlags(Qt::Widget);
}

std::optional<CheckedEdit> OptionsPage::FirstUnfitEdit(TimeStyle style) const
{
    // Edits are checked in the order CheckedEdits lists them, so the sheet reports one field at a
    // time.
    for (const CheckedEdit& edit : CheckedEdits())
        if (!OptionTextFits(edit.kind, Text(edit.id), style)) return edit;
    return std::nullopt;
}

void OptionsPage::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    // An ignored key goes on to the parent widget, where the sheet's default OK button or its
    // reject handles it.
    case Qt::Key_Escape: event->ignore(); return;
    default: TableDialog::keyPressEvent(event);
    }
}

bool OptionsPage::Checked(int id) const { return Button(id)->isChecked(); }

void OptionsPage::SetChecked(int id, bool checked) { Button(id)->setChecked(checked); }

std::u16string OptionsPage::Text(int id) const { return FromQString(static_cast<QLineEdit*>(Item(id))->text()); }

void OptionsPage::SetText(int id, std::u16string_view text)
{
    static_cast<QLineEdit*>(Item(id))->setText(ToQString(text));
}

void OptionsPage::SetNumber(int id, std::int32_t value)
{
    static_cast<QLineEdit*>(Item(id))->setText(QString::number(value));
}

void OptionsPage::LoadChecks(std::span<const CheckSetting> checks, const Settings& settings)
{
    for (const CheckSetting& check : checks) SetChecked(check.id, settings.*check.setting != 0);
}

void OptionsPage::ApplyChecks(std::span<const CheckSetting> checks, Settings& settings) const
{
    for (const CheckSetting& check : checks) settings.*check.setting = Checked(check.id) ? 1 : 0;
}

std::optional<std::int32_t> OptionsPage::CheckedRadio(std::span<const int> ids) const
{
    for (std::size_t i = 0; i < ids.size(); ++i)
        if (Checked(ids[i])) return static_cast<std::int32_t>(i);
    return std::nullopt;
}

void OptionsPage::CheckRadio(std::span<const int> ids, std::int32_t index)
{
    QButtonGroup* group = Button(ids.front())->group();
    // A value no radio stands for leaves all of them unchecked.
    if (group) group->setExclusive(false);
    // An exclusive group refuses to uncheck its checked button, so the loop runs with exclusivity
    // turned off.
    for (std::size_t i = 0; i < ids.size(); ++i) SetChecked(ids[i], static_cast<std::int32_t>(i) == index);
    if (group) group->setExclusive(true);
}

void OptionsPage::MakeRadioGroup(std::span<const int> ids)
{
    // The group is parented to the page, so Qt deletes it with the page; CheckRadio finds it
    // through the first button's group().
    auto* group = new QButtonGroup(this);
    for (const int id : ids) group->addButton(Button(id));
}

void OptionsPage::LimitToPath(int id) { static_cast<QLineEdit*>(Item(id))->setMaxLength(kPathLength); }

}  // namespace dz
