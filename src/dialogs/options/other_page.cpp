/*
 * Binds eight check boxes to Settings flags through the kChecks table, and three radios to
 * EscapeExit. EscapeExit stores the checked radio's index: 0 for nothing, 1 for exit and 2 for
 * hide. Load and Apply hand the table to the OptionsPage helpers.
 */
#include "dialogs/options/other_page.h"

#include "settings/settings.h"

namespace dz {
namespace {

using K = DialogControlKind;
using P = OtherPage;

const DialogControl kOtherControls[] = {
    {-1, K::GroupBox, u"ｽﾀｲﾙ", 5, 3, 70, 56},
    {P::kUsDates, K::CheckBox, u"米国式", 10, 13, 62, 10},
    {P::kWeekFloat, K::CheckBox, u"時刻の追従", 10, 24, 62, 10},
    {P::kWeekSync, K::CheckBox, u"同期ｽｸﾛｰﾙ", 10, 35, 62, 10},
    {P::kGrayBack, K::CheckBox, u"ｶﾗｰ背景", 10, 46, 62, 10},
    {-1, K::GroupBox, u"ﾌｧｲﾙ処理", 80, 3, 68, 30},
    {P::kCache, K::CheckBox, u"ｷｬｯｼｭ", 85, 12, 60, 10},
    {P::kBackground, K::CheckBox, u"こっそり", 85, 22, 60, 10},
    {-1, K::GroupBox, u"確認", 80, 35, 68, 30},
    {P::kConfirmDelete, K::CheckBox, u"削除", 85, 44, 60, 10},
    {P::kConfirmMany, K::CheckBox, u"複数", 85, 54, 60, 10},
    {-1, K::GroupBox, u"ESCｷｰの処理", 5, 67, 143, 24},
    {P::kEscapeNothing, K::RadioButton, u"無し", 10, 77, 40, 10},
    {P::kEscapeExits, K::RadioButton, u"終了", 55, 77, 40, 10},
    {P::kEscapeHides, K::RadioButton, u"隠す", 100, 77, 40, 10},
};

constexpr int kEscapeRadios[] = {P::kEscapeNothing, P::kEscapeExits, P::kEscapeHides};

// Each flag is 1 when its box is checked, e.g. DateFormat is 1 with 米国式 and FileMode is 1 with
// ｷｬｯｼｭ.
const CheckSetting kChecks[] = {
    {P::kUsDates, &Settings::DateFormat},       {P::kWeekFloat, &Settings::WeekFloat},
    {P::kWeekSync, &Settings::WeekSync},        {P::kGrayBack, &Settings::GrayBack},
    {P::kCache, &Settings::FileMode},           {P::kBackground, &Settings::Background},
    {P::kConfirmDelete, &Settings::DelConfirm}, {P::kConfirmMany, &Settings::MultiConfirm},
};

}  // namespace

OtherPage::OtherPage() : OptionsPage(u"その他", {152, 95}, kOtherControls)
{
    MakeRadioGroup(kEscapeRadios);
    // Kept for the settings' sake; the device never offered it.
    Item(kGrayBack)->setEnabled(false);
    // Hidden yet still listed in kChecks, so GrayBack passes through Load and Apply as it was.
    Item(kGrayBack)->hide();
}

void OtherPage::Load(const Settings& settings)
{
    LoadChecks(kChecks, settings);
    // An EscapeExit outside 0 to 2 leaves all three radios unchecked.
    CheckRadio(kEscapeRadios, settings.EscapeExit);
}

void OtherPage::Apply(Settings& settings) const
{
    ApplyChecks(kChecks, settings);
    // With no radio checked, the old EscapeExit is kept.
    settings.EscapeExit = CheckedRadio(kEscapeRadios).value_or(settings.EscapeExit);
}

}  // namespace dz
