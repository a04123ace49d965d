#include "dialogs/options/sync_page.h"

#include "settings/sync_options.h"

namespace dz {
namespace {

using K = DialogControlKind;
using P = SyncPage;

const DialogControl kSyncControls[] = {
    {-1, K::GroupBox, u"ｶﾚﾝﾀﾞｰのﾌｫﾙﾀﾞ (vdir)", 5, 3, 143, 26},
    {P::kFolder, K::Edit, u"", 10, 13, 133, 12},
    {-1, K::GroupBox, u"vdirsyncer のﾍﾟｱ (無ければ空)", 5, 31, 143, 26},
    {P::kPair, K::Edit, u"", 10, 41, 133, 12},
    {-1, K::GroupBox, u"自動同期", 5, 59, 143, 38},
    {P::kAfterEachChange, K::CheckBox, u"変更のたびに", 10, 69, 130, 10},
    {P::kEveryMinutes, K::Edit, u"", 10, 81, 30, 12},
    {-1, K::Label, u"分ごと (0 で無し)", 43, 83, 100, 10},
};

const CheckedEdit kSyncPageEdits[] = {
    {P::kEveryMinutes, OptionText::Minutes, u"分ごと"},
};

}  // namespace

SyncPage::SyncPage(SettingsBackend& backend) : OptionsPage(u"同期", {152, 100}, kSyncControls), backend_(backend)
{
    LimitToPath(kFolder);
}

// The page's values are not in the settings table: they are read and
// written on their own, when the page is shown and when the sheet is taken.
void SyncPage::Load(const Settings&)
{
    const SyncOptions options = ReadSyncOptions(backend_);
    SetText(kFolder, options.folder);
    SetText(kPair, options.pair);
    SetChecked(kAfterEachChange, options.afterEachChange);
    SetNumber(kEveryMinutes, options.everyMinutes);
}

void SyncPage::Apply(Settings&) const
{
    WriteSyncOptions(backend_,
                     {Text(kFolder), Text(kPair), Checked(kAfterEachChange), UnsignedFromText(Text(kEveryMinutes))});
}

std::span<const CheckedEdit> SyncPage::CheckedEdits() const { return kSyncPageEdits; }

}  // namespace dz
