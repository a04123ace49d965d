/*
 * Builds the options dialog: ten pages in a tab widget above OK and Cancel. ShowPage loads each
 * page once, when its tab first becomes current, and loaded_ records which pages were loaded. OK
 * runs RefusedEdit over the loaded pages and, if every checked edit fits, applies those pages in
 * tab order before closing. Cancel closes with Settings untouched.
 */
#include "dialogs/options/options_sheet.h"

#include "dialogs/options/alarm_page.h"
#include "dialogs/options/color_page.h"
#include "dialogs/options/directory_page.h"
#include "dialogs/options/font_page.h"
#include "dialogs/options/item_defaults_page.h"
#include "dialogs/options/other_page.h"
#include "dialogs/options/style_page.h"
#include "dialogs/options/sync_page.h"
#include "dialogs/options/todo_page.h"
#include "input/form_values.h"
#include "platform/ui.h"
#include "settings/settings.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace dz {
namespace {

constexpr std::u16string_view kInvalidValue = u"Invalid Value";

}  // namespace

OptionsSheet::OptionsSheet(QWidget* owner, Settings& settings, SettingsBackend& backend, FileDialogs& fileDialogs,
                           Ui& ui, Sound* sound)
    : QDialog(owner), settings_(settings), ui_(ui)
{
    // The sheet's text grows with the window's zoom, and its pages, laid
    // out from their font, with it.
    if (owner != nullptr) setFont(owner->window()->font());
    setWindowTitle(QStringLiteral("Settings"));
    tabs_ = new QTabWidget(this);
    pages_ = {new StylePage,
              new FontPage,
              new AlarmPage(settings, fileDialogs, sound),
              new ItemDefaultsPage(u"ﾒｲﾝ", ItemDefaultsPage::kNormal),
              new ItemDefaultsPage(u"ひみつ", ItemDefaultsPage::kSecret),
              new ToDoPage,
              new DirectoryPage,
              new ColorPage,
              new OtherPage,
              new SyncPage(backend)};
    for (OptionsPage* page : pages_) tabs_->addTab(page, page->windowTitle());
    // On the desktop every tab stays in sight, the sheet as wide as they need.
    tabs_->setUsesScrollButtons(false);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);
    layout->addWidget(buttons);

    connect(tabs_, &QTabWidget::currentChanged, this, &OptionsSheet::ShowPage);
    tabs_->setCurrentIndex(0);
    // The first addTab already made tab 0 current before the connect, so setCurrentIndex(0) emits
    // nothing; this call loads the first page.
    ShowPage(0);
}

void OptionsSheet::ShowPage(int index)
{
    // Ignores -1, which QTabWidget reports when no tab is current.
    if (index < 0 || static_cast<std::size_t>(index) >= kPages) return;
    const auto at = static_cast<std::size_t>(index);
    // A second visit keeps the user's edits instead of reloading them from Settings.
    if (loaded_[at]) return;
    loaded_[at] = true;
    pages_[at]->Load(settings_);
}

bool OptionsSheet::RefusedEdit()
{
    const TimeStyle style = TimeStyleOf(settings_.TimeFormat);
    for (std::size_t i = 0; i < kPages; ++i) {
        // A page that was never shown is never applied, so its edits are not checked.
        if (!loaded_[i]) continue;
        const std::optional<CheckedEdit> unfit = pages_[i]->FirstUnfitEdit(style);
        if (!unfit) continue;
        // Brings the failing page forward and selects the edit's text, so the user can retype it
        // at once.
        tabs_->setCurrentIndex(static_cast<int>(i));
        auto* edit = static_cast<QLineEdit*>(pages_[i]->Item(unfit->id));
        edit->setFocus();
        edit->selectAll();
        // The message is the edit's label, a colon and kInvalidValue, e.g. 表示開始時: Invalid Value.
        ui_.MessageBox(std::u16string(unfit->label) + u": " + std::u16string(kInvalidValue), kInputErrorCaption,
                       MessageButtons::Ok);
        return true;
    }
    return false;
}

void OptionsSheet::accept()
{
    // A refused edit leaves the dialog open and Settings untouched, since no page has been applied
    // yet.
    if (RefusedEdit()) return;
    for (std::size_t i = 0; i < kPages; ++i)
        if (loaded_[i]) pages_[i]->Apply(settings_);
    QDialog::accept();
}

bool ShowOptionsSheet(QWidget* owner, Settings& settings, SettingsBackend& backend, FileDialogs& fileDialogs, Ui& ui,
                      Sound* sound)
{
    OptionsSheet sheet(owner, settings, backend, fileDialogs, ui, sound);
    // The sheet is modal and is destroyed on return; when the result is Accepted, Settings already
    // holds the new values.
    return sheet.exec() == QDialog::Accepted;
}

}  // namespace dz
