#include "dialogs/options/todo_page.h"

#include "settings/option_values.h"
#include "settings/settings.h"

namespace dz {
namespace {

using K = DialogControlKind;
using P = ToDoPage;

const DialogControl kToDoControls[] = {
    {-1, K::GroupBox, u"表示", 5, 3, 68, 56},
    {P::kMonthView, K::CheckBox, u"月間表示", 10, 13, 60, 10},
    {P::kWeekView, K::CheckBox, u"週間表示", 10, 24, 60, 10},
    {P::kDayView, K::CheckBox, u"日間表示", 10, 35, 60, 10},
    {P::kGrayView, K::CheckBox, u"ｸﾞﾚｰ表示", 10, 46, 60, 10},
    {-1, K::GroupBox, u"表示期間", 78, 3, 70, 26},
    {P::kRange, K::Edit, u"", 83, 13, 30, 12},
    {-1, K::Label, u"日間", 116, 15, 28, 10},
    {-1, K::GroupBox, u"画面表示", 78, 31, 70, 36},
    {P::kInSchedule, K::CheckBox, u"日程", 83, 41, 60, 10},
    {P::kHalfYear, K::CheckBox, u"半年間", 83, 53, 60, 10},
    {-1, K::GroupBox, u"表示形式", 5, 61, 68, 36},
    {P::kSorted, K::CheckBox, u"ソート", 10, 71, 60, 10},
    {P::kPopup, K::CheckBox, u"ﾎﾟｯﾌﾟｱｯﾌﾟ", 10, 83, 60, 10},
};

// The page's checks and the settings they stand for.
const CheckSetting kChecks[] = {
    {P::kMonthView, &Settings::ToDoMonthView}, {P::kWeekView, &Settings::ToDoWeekView},
    {P::kDayView, &Settings::ToDoDayView},     {P::kGrayView, &Settings::ToDoGrayView},
    {P::kInSchedule, &Settings::ToDoDayDisp},  {P::kHalfYear, &Settings::ToDoHalfDisp},
    {P::kSorted, &Settings::ToDoTimeSort},     {P::kPopup, &Settings::ToDoPopup},
};

// The range edit is the only checked edit on this page, checked as OptionText::DayCount.
const CheckedEdit kToDoPageEdits[] = {
    {P::kRange, OptionText::DayCount, u"日間"},
};

}  // namespace

ToDoPage::ToDoPage() : OptionsPage(u"ToDo", {152, 100}, kToDoControls) {}

void ToDoPage::Load(const Settings& settings)
{
    LoadChecks(kChecks, settings);
    SetNumber(kRange, settings.ToDoRange);
}

void ToDoPage::Apply(Settings& settings) const
{
    ApplyChecks(kChecks, settings);
    // The range goes back as an unsigned number parsed from the edit's text, mirroring SetNumber
    // in Load.
    settings.ToDoRange = UnsignedFromText(Text(kRange));
}

std::span<const CheckedEdit> ToDoPage::CheckedEdits() const { return kToDoPageEdits; }

}  // namespace dz
