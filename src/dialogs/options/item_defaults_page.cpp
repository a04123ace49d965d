/*
 * One page class serves both default sets. The ItemDefaultSettings passed in names which Settings
 * members the controls read and write: kNormal for ﾒｲﾝ and kSecret for ひみつ. Load turns each flag
 * into a check, the lead time into a number and the duration into time text, and unpacks the
 * gray-day bits. Apply reverses each step. The sheet checks the lead time and duration edits
 * through CheckedEdits before it calls Apply.
 */
#include "dialogs/options/item_defaults_page.h"

#include "settings/option_values.h"
#include "settings/settings.h"

namespace dz {
namespace {

using K = DialogControlKind;
using P = ItemDefaultsPage;

const DialogControl kItemDefaultControls[] = {
    {-1, K::GroupBox, u"表示", 5, 3, 68, 56},
    {P::kMonthView, K::CheckBox, u"月間表示", 10, 13, 60, 10},
    {P::kWeekView, K::CheckBox, u"週間表示", 10, 24, 60, 10},
    {P::kDayView, K::CheckBox, u"日間表示", 10, 35, 60, 10},
    {P::kGrayView, K::CheckBox, u"ｸﾞﾚｰ表示", 10, 46, 60, 10},
    {-1, K::GroupBox, u"ｱﾗｰﾑ", 78, 3, 70, 56},
    {P::kAlarm, K::CheckBox, u"有効", 83, 13, 60, 10},
    {-1, K::Label, u"前通知", 83, 27, 28, 10},
    {P::kLeadTime, K::Edit, u"", 112, 25, 32, 12},
    {-1, K::GroupBox, u"通知時間", 78, 61, 70, 26},
    {-1, K::Label, u"時刻", 83, 72, 24, 10},
    {P::kDuration, K::Edit, u"", 108, 70, 36, 12},
    {-1, K::GroupBox, u"ｸﾞﾚｰ表示", 4, 61, 72, 48},
    {1022, K::CheckBox, u"日", 8, 71, 22, 10},
    {1016, K::CheckBox, u"月", 30, 71, 22, 10},
    {1017, K::CheckBox, u"火", 52, 71, 20, 10},
    {1018, K::CheckBox, u"水", 8, 83, 22, 10},
    {1019, K::CheckBox, u"木", 30, 83, 22, 10},
    {1020, K::CheckBox, u"金", 52, 83, 20, 10},
    {1021, K::CheckBox, u"土", 8, 95, 22, 10},
};

// The label is what the sheet's message names when an edit's text does not fit.
const CheckedEdit kItemDefaultsPageEdits[] = {
    {P::kLeadTime, OptionText::LeadTime, u"前通知"},
    {P::kDuration, OptionText::Duration, u"時刻"},
};

}  // namespace

const ItemDefaultSettings ItemDefaultsPage::kNormal{
    &Settings::DefMonthView, &Settings::DefWeekView, &Settings::DefDayView,  &Settings::DefGrayView,
    &Settings::DefEnable,    &Settings::DefLeadTime, &Settings::DefDuration, &Settings::DefGrayDay,
};

const ItemDefaultSettings ItemDefaultsPage::kSecret{
    &Settings::PrivateMonthView, &Settings::PrivateWeekView, &Settings::PrivateDayView,  &Settings::PrivateGrayView,
    &Settings::PrivateEnable,    &Settings::PrivateLeadTime, &Settings::PrivateDuration, &Settings::PrivateGrayDay,
};

ItemDefaultsPage::ItemDefaultsPage(std::u16string_view caption, ItemDefaultSettings fields)
    : OptionsPage(caption, {152, 112}, kItemDefaultControls), fields_(fields)
{
    // Kept for the settings' sake; the device never offered it.
    Item(kGrayView)->setEnabled(false);
    // Hiding keeps the control in the page, so Load and Apply still carry grayView through
    // unchanged.
    Item(kGrayView)->hide();
}

void ItemDefaultsPage::Load(const Settings& settings)
{
    SetChecked(kMonthView, settings.*fields_.monthView != 0);
    SetChecked(kWeekView, settings.*fields_.weekView != 0);
    SetChecked(kDayView, settings.*fields_.dayView != 0);
    SetChecked(kGrayView, settings.*fields_.grayView != 0);
    SetChecked(kAlarm, settings.*fields_.alarmEnabled != 0);
    SetNumber(kLeadTime, settings.*fields_.leadTime);
    // The duration is shown in 24-hour form whatever TimeFormat is, while Apply reads it in the
    // style TimeFormat selects.
    SetText(kDuration, FormatTime24(settings.*fields_.duration));
    // Bit day of grayDays goes with kGrayDays[day], Sunday first; e.g. a value of 65 (bits 0 and
    // 6) checks 日 and 土.
    for (int day = 0; day < 7; ++day) SetChecked(kGrayDays[day], (settings.*fields_.grayDays >> day & 1) != 0);
}

void ItemDefaultsPage::Apply(Settings& settings) const
{
    settings.*fields_.monthView = Checked(kMonthView) ? 1 : 0;
    settings.*fields_.weekView = Checked(kWeekView) ? 1 : 0;
    settings.*fields_.dayView = Checked(kDayView) ? 1 : 0;
    settings.*fields_.grayView = Checked(kGrayView) ? 1 : 0;
    settings.*fields_.alarmEnabled = Checked(kAlarm) ? 1 : 0;
    settings.*fields_.leadTime = LeadTimeFromText(Text(kLeadTime));
    // This reads settings.TimeFormat as it stands at Apply time. The sheet applies pages in tab
    // order with the style page first, so TimeFormat already holds the sheet's new value when that
    // page was shown.
    settings.*fields_.duration = DurationFromText(Text(kDuration), TimeStyleOf(settings.TimeFormat));
    for (int day = 0; day < 7; ++day)
        settings.*fields_.grayDays = WithDayBit(settings.*fields_.grayDays, day, Checked(kGrayDays[day]));
}

std::span<const CheckedEdit> ItemDefaultsPage::CheckedEdits() const { return kItemDefaultsPageEdits; }

}  // namespace dz
