/*
 * Edits the time style, display mode, row step, graph and underline flags, and the first and last
 * hours of the day view. Load keeps the two hours as numbers in startHour_ and finalHour_ and
 * shows them through ShowHours in the style TimeFormat picks. Clicking 12H or 24H reshows them in
 * the new style. Apply reads the radios first, so the hour edits are parsed in the newly chosen
 * style.
 */
#include "dialogs/options/style_page.h"

#include "settings/option_values.h"
#include "settings/settings.h"

namespace dz {
namespace {

using K = DialogControlKind;

const DialogControl kStyleControls[] = {
    {-1, K::GroupBox, u"時間", 5, 3, 78, 26},
    {StylePage::kTwelveHour, K::RadioButton, u"12H", 9, 13, 36, 10},
    {StylePage::kTwentyFourHour, K::RadioButton, u"24H", 45, 13, 36, 10},
    {-1, K::GroupBox, u"時刻表示", 88, 3, 92, 26},
    {StylePage::kAllTimes, K::RadioButton, u"全て", 92, 13, 36, 10},
    {StylePage::kItemTimesOnly, K::RadioButton, u"予定だけ", 128, 13, 50, 10},
    {-1, K::GroupBox, u"時間隔", 5, 31, 78, 26},
    {StylePage::kHourRows, K::RadioButton, u"1:&00", 9, 41, 36, 10},
    {StylePage::kHalfHourRows, K::RadioButton, u"0:&30", 45, 41, 36, 10},
    {StylePage::kGraph, K::CheckBox, u"グラフ表示", 92, 35, 80, 10},
    {StylePage::kUnderline, K::CheckBox, u"下線表示", 92, 47, 80, 10},
    {-1, K::Label, u"表示開始時", 5, 64, 48, 10},
    {StylePage::kStartHour, K::Edit, u"", 55, 62, 50, 12},
    {-1, K::Label, u"表示終了時", 5, 79, 48, 10},
    {StylePage::kFinalHour, K::Edit, u"", 55, 77, 50, 12},
};

// Each array's order fixes the stored value: TimeFormat 0 is 12H and 1 is 24H.
constexpr int kTimeStyles[] = {StylePage::kTwelveHour, StylePage::kTwentyFourHour};
constexpr int kDisplayModes[] = {StylePage::kAllTimes, StylePage::kItemTimesOnly};
constexpr int kDisplaySteps[] = {StylePage::kHourRows, StylePage::kHalfHourRows};

// The style the page's radios choose; the 24-hour one unless 12H is checked.
TimeStyle StyleOf(bool twelveHour) { return twelveHour ? TimeStyle::TwelveHour : TimeStyle::TwentyFourHour; }

const CheckedEdit kStylePageEdits[] = {
    {StylePage::kStartHour, OptionText::StartHour, u"表示開始時"},
    {StylePage::kFinalHour, OptionText::FinalHour, u"表示終了時"},
};

}  // namespace

StylePage::StylePage() : OptionsPage(u"ｽﾀｲﾙ", {184, 95}, kStyleControls)
{
    MakeRadioGroup(kTimeStyles);
    MakeRadioGroup(kDisplayModes);
    MakeRadioGroup(kDisplaySteps);
}

void StylePage::Load(const Settings& settings)
{
    CheckRadio(kTimeStyles, settings.TimeFormat);
    CheckRadio(kDisplayModes, settings.DisplayMode);
    CheckRadio(kDisplaySteps, settings.DisplayStep);
    SetChecked(kGraph, settings.GraphMode != 0);
    SetChecked(kUnderline, settings.UnderLine != 0);
    startHour_ = settings.DefStartTime;
    finalHour_ = settings.DefFinalTime;
    ShowHours(settings.TimeFormat == 0);
}

void StylePage::ShowHours(bool twelveHour)
{
    // Hours are whole: the packed time always has minute 0.
    SetText(kStartHour, FormatTime(MakePackedTime(startHour_, 0), StyleOf(twelveHour)));
    SetText(kFinalHour, FormatTime(MakePackedTime(finalHour_, 0), StyleOf(twelveHour)));
}

void StylePage::OnCommand(int id)
{
    // Reformats from the loaded hours, not from the edits' text, so hours typed before switching
    // style are replaced.
    if (id == kTwelveHour || id == kTwentyFourHour) ShowHours(id == kTwelveHour);
}

void StylePage::Apply(Settings& settings) const
{
    // value_or keeps the old value when a group has no checked radio.
    settings.TimeFormat = CheckedRadio(kTimeStyles).value_or(settings.TimeFormat);
    settings.DisplayMode = CheckedRadio(kDisplayModes).value_or(settings.DisplayMode);
    settings.DisplayStep = CheckedRadio(kDisplaySteps).value_or(settings.DisplayStep);
    settings.GraphMode = Checked(kGraph) ? 1 : 0;
    settings.UnderLine = Checked(kUnderline) ? 1 : 0;
    // Uses the TimeFormat just written, so the edits are read in the style the radios now show.
    const TimeStyle style = TimeStyleOf(settings.TimeFormat);
    settings.DefStartTime = StartHourFromText(Text(kStartHour), style);
    settings.DefFinalTime = FinalHourFromText(Text(kFinalHour), style);
}

std::span<const CheckedEdit> StylePage::CheckedEdits() const { return kStylePageEdits; }

}  // namespace dz
