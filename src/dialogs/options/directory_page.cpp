/*
 * Lays out one path edit and a disabled browse button; Load copies ExecuteName into the edit, and
 * Apply copies the edit's text back with no check of the path.
 */
#include "dialogs/options/directory_page.h"

#include "settings/settings.h"

namespace dz {
namespace {

using K = DialogControlKind;

const DialogControl kDirectoryControls[] = {
    {-1, K::GroupBox, u"実行ﾌｧｲﾙの場所", 5, 3, 190, 44},
    {DirectoryPage::kProgramPath, K::Edit, u"", 10, 14, 180, 12},
    {DirectoryPage::kBrowse, K::PushButton, u"閲覧", 150, 29, 40, 14},
};

}  // namespace

DirectoryPage::DirectoryPage() : OptionsPage(u"ﾃﾞｨﾚｸﾄﾘ", {200, 52}, kDirectoryControls)
{
    // Keeps a typed path within the 259 characters LimitToPath allows.
    LimitToPath(kProgramPath);
    // The program finds its own path; a browse was never offered.
    Item(kBrowse)->setEnabled(false);
}

void DirectoryPage::Load(const Settings& settings) { SetText(kProgramPath, settings.ExecuteName); }

void DirectoryPage::Apply(Settings& settings) const { settings.ExecuteName = Text(kProgramPath); }

}  // namespace dz
