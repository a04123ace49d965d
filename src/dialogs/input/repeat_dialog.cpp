/*
 * Runs the repeat dialog over a working RepeatRule: the constructor copies the rule into a control
 * table's boxes and edits, Update keeps the unit, the by-date caption, the day edit and the
 * enabling in step with the chosen kind, and OK gathers every control into a RepeatEntry for
 * AcceptRepeatEntry to check and write into values_. A failed OK shows the error through ui_ and
 * leaves the dialog open, with values_ holding whatever was taken before the bad value. EditRepeat
 * copies values_ back to the caller only after an accept. Each edit gets a RepeatFieldFilter,
 * which asks the dialog whether the day edit currently holds a date.
 */
#include "dialogs/input/repeat_dialog.h"

#include "calendar/date_text.h"
#include "dialogs/input/repeat_choice.h"
#include "dialogs/input/repeat_dialog_window.h"
#include "dialogs/input/repeat_field_filter.h"
#include "input/field_fit.h"
#include "platform/qt/qt_text.h"
#include "seams/ui.h"

#include <QAbstractButton>
#include <QLineEdit>

#include <array>

namespace dz {
namespace {

using K = DialogControlKind;
using namespace repeat_id;

// Sunday first, as the weekday set's bits.
constexpr std::array<int, 7> kWeekdayBoxes{1022, 1016, 1017, 1018, 1019, 1020, 1021};
// The twelve month boxes, January first; bit i of the month set is box i.
constexpr std::array<int, 12> kMonthBoxes{1023, 1024, 1025, 1026, 1027, 1028, 1029, 1030, 1031, 1032, 1033, 1057};
// Index i is the button for RepeatKind i: the constructor and SelectedKind both convert between
// the two through this order, so it must follow the enum's values.
constexpr std::array<int, 5> kKindButtons{None, Daily, Weekly, Monthly, Yearly};
constexpr int kWeekCount = 5;

// Each row is id, kind, caption, then position and size in dialog units; ids of -1 are controls
// the code never looks up.
const DialogControl kRepeatDialogControls[] = {
    {-1, K::GroupBox, u"条件", 3, 2, 150, 22},
    {None, K::RadioButton, u"無", 7, 11, 26, 10},
    {Daily, K::RadioButton, u"日", 37, 11, 26, 10},
    {Weekly, K::RadioButton, u"週", 67, 11, 26, 10},
    {Monthly, K::RadioButton, u"月", 97, 11, 26, 10},
    {Yearly, K::RadioButton, u"年", 127, 11, 26, 10},
    {-1, K::Label, u"毎日", 4, 28, 18, 9},
    {Interval, K::Edit, u"", 23, 26, 22, 12},
    {Unit, K::Label, u"日間", 47, 28, 20, 9},
    {ByDate, K::CheckBox, u"回数", 70, 26, 50, 12},
    {Day, K::Edit, u"", 122, 26, 32, 12},
    {-1, K::Label, u"開始日", 4, 43, 26, 9},
    {Start, K::Edit, u"", 32, 41, 52, 12},
    {-1, K::Label, u"終了日", 4, 57, 26, 9},
    {End, K::Edit, u"", 32, 55, 52, 12},
    {-1, K::GroupBox, u"週設定", 3, 69, 150, 22},
    {1011, K::CheckBox, u"第&1", 7, 79, 28, 10},
    {1012, K::CheckBox, u"第&2", 36, 79, 28, 10},
    {1013, K::CheckBox, u"第&3", 65, 79, 28, 10},
    {1014, K::CheckBox, u"第&4", 94, 79, 28, 10},
    {1015, K::CheckBox, u"第&5", 123, 79, 28, 10},
    {-1, K::GroupBox, u"曜日", 3, 93, 150, 22},
    {1022, K::CheckBox, u"日", 6, 103, 20, 10},
    {1016, K::CheckBox, u"月", 27, 103, 20, 10},
    {1017, K::CheckBox, u"火", 48, 103, 20, 10},
    {1018, K::CheckBox, u"水", 69, 103, 20, 10},
    {1019, K::CheckBox, u"木", 90, 103, 20, 10},
    {1020, K::CheckBox, u"金", 111, 103, 20, 10},
    {1021, K::CheckBox, u"土", 132, 103, 20, 10},
    {1023, K::CheckBox, u"1月", 6, 119, 36, 10},
    {1024, K::CheckBox, u"2月", 43, 119, 36, 10},
    {1025, K::CheckBox, u"3月", 80, 119, 36, 10},
    {1026, K::CheckBox, u"4月", 117, 119, 36, 10},
    {1027, K::CheckBox, u"5月", 6, 130, 36, 10},
    {1028, K::CheckBox, u"&6月", 43, 130, 36, 10},
    {1029, K::CheckBox, u"&7月", 80, 130, 36, 10},
    {1030, K::CheckBox, u"&8月", 117, 130, 36, 10},
    {1031, K::CheckBox, u"&9月", 6, 141, 36, 10},
    {1032, K::CheckBox, u"1&0月", 43, 141, 36, 10},
    {1033, K::CheckBox, u"11月", 80, 141, 36, 10},
    {1057, K::CheckBox, u"12月", 117, 141, 36, 10},
    {Ok, K::DefaultButton, u"OK", 42, 156, 34, 14},
    {Cancel, K::PushButton, u"ｷｬﾝｾﾙ", 80, 156, 34, 14},
};

// Bit i is set when boxes[i] is checked; for example, only January and December checked gives 1 |
// 1 << 11 = 2049.
template <std::size_t N>
unsigned BitsOfBoxes(const RepeatDialog& dialog, const std::array<int, N>& boxes)
{
    unsigned bits = 0;
    for (std::size_t i = 0; i < N; ++i)
        if (dialog.Button(boxes[i])->isChecked()) bits |= 1u << i;
    return bits;
}

template <std::size_t N>
void CheckBoxesOfBits(const RepeatDialog& dialog, const std::array<int, N>& boxes, unsigned bits)
{
    // The reverse of BitsOfBoxes: box i takes bit i, and bits at N or above are ignored.
    for (std::size_t i = 0; i < N; ++i) dialog.Button(boxes[i])->setChecked((bits >> i & 1u) != 0);
}

template <std::size_t N>
void EnableBoxes(const RepeatDialog& dialog, const std::array<int, N>& boxes, bool enabled)
{
    for (const int id : boxes) dialog.Button(id)->setEnabled(enabled);
}

// The five week boxes run from FirstWeek upward, 1011 to 1015 in the table, so they are built
// rather than listed.
std::array<int, kWeekCount> WeekBoxes()
{
    std::array<int, kWeekCount> boxes{};
    for (int i = 0; i < kWeekCount; ++i) boxes[static_cast<std::size_t>(i)] = FirstWeek + i;
    return boxes;
}

}  // namespace

RepeatDialog::RepeatDialog(QWidget* owner, Ui& ui, const RepeatRule& working)
    : TableDialog(owner, u"繰り返し指定", {156, 174}, kRepeatDialogControls),
      ui_(ui),
      values_(working),
      shownKind_(working.kind)
{
    // A kind outside the five buttons falls back to the None button instead of indexing past the
    // array.
    const auto kindIndex = static_cast<std::size_t>(working.kind);
    Button(kKindButtons[kindIndex < kKindButtons.size() ? kindIndex : 0])->setChecked(true);
    // The box is checked for a by-date rule, i.e. when the rule is not by position.
    Button(ByDate)->setChecked(!working.byPosition);
    // The by-date box names a yearly rule's date or a monthly rule's day.
    for (const RepeatKind kind : {RepeatKind::Monthly, RepeatKind::Yearly}) ReserveCaption(ByDate, ByDateCaption(kind));
    // The edits start as the rule's texts; they are parsed again only when OK is pressed.
    Edit(Start)->setText(ToQString(FormatDate(working.start)));
    Edit(End)->setText(ToQString(FormatDate(working.end)));
    Edit(Interval)->setText(QString::number(working.interval));
    // Both date edits are fitted against the same sample date text so a full date shows in their
    // width.
    for (const int id : {Start, End}) FitFontToField(*Edit(id), QStringLiteral("2000/12/28"));
    CheckBoxesOfBits(*this, WeekBoxes(), working.weeks);
    CheckBoxesOfBits(*this, kWeekdayBoxes, working.weekdays);
    CheckBoxesOfBits(*this, kMonthBoxes, working.months);
    // Start and End take dates, Interval steps as a plain number, and Day follows the kind that
    // Update last showed.
    for (const int id : {Interval, Start, End, Day}) {
        const RepeatFieldKind kind = id == Start || id == End ? RepeatFieldKind::Date
                                     : id == Interval         ? RepeatFieldKind::Day
                                                              : RepeatFieldKind::DayOrDate;
        // The filter is created with the dialog as its QObject parent, so the dialog owns and
        // deletes it.
        Edit(id)->installEventFilter(new RepeatFieldFilter(*this, kind));
    }
    // Brings the unit, caption, day text and enabling in line with the kind just checked.
    Update();
}

QLineEdit* RepeatDialog::Edit(int id) const { return qobject_cast<QLineEdit*>(Item(id)); }

RepeatKind RepeatDialog::SelectedKind() const
{
    // The first checked kind button wins; none checked reads as None.
    for (std::size_t i = 0; i < kKindButtons.size(); ++i)
        if (Button(kKindButtons[i])->isChecked()) return static_cast<RepeatKind>(i);
    return RepeatKind::None;
}

void RepeatDialog::Update()
{
    // Set first: DayEditIsDate, used by the day edit's filter, reads shownKind_, so the filter
    // switches between day and date typing along with the caption.
    shownKind_ = SelectedKind();
    Item(Unit)->setProperty("text", ToQString(RepeatUnit(shownKind_)));
    Button(ByDate)->setText(ToQString(ByDateCaption(shownKind_)));
    // A typed day that OK never took is replaced by the working value.
    Edit(Day)->setText(ToQString(DayEditText(shownKind_, values_.monthDay)));

    // The by-date box's state is read even when the new kind is about to disable it.
    const RepeatControls enabled = EnabledRepeatControls(shownKind_, Button(ByDate)->isChecked());
    for (const int id : {Interval, Start, End}) Item(id)->setEnabled(enabled.interval);
    Button(ByDate)->setEnabled(enabled.byDateBox);
    Item(Day)->setEnabled(enabled.dayEdit);
    EnableBoxes(*this, WeekBoxes(), enabled.weeks);
    EnableBoxes(*this, kWeekdayBoxes, enabled.weekdays);
    EnableBoxes(*this, kMonthBoxes, enabled.months);
}

// The kind buttons and the by-date box change what the other controls mean, so each of them
// re-runs Update; the other boxes and edits are read only at OK.
void RepeatDialog::OnCommand(int id)
{
    switch (id) {
    case None:
    case Daily:
    case Weekly:
    case Monthly:
    case Yearly:
    case ByDate: Update(); break;
    case Ok: TryAccept(); break;
    case Cancel: reject(); break;
    default: break;
    }
}

void RepeatDialog::TryAccept()
{
    // The entry is gathered fresh from the controls on every OK, so nothing typed is kept between
    // attempts except through values_.
    RepeatEntry entry;
    entry.kind = SelectedKind();
    entry.byDate = Button(ByDate)->isChecked();
    entry.dayText = FromQString(Edit(Day)->text());
    entry.startText = FromQString(Edit(Start)->text());
    entry.endText = FromQString(Edit(End)->text());
    entry.intervalText = FromQString(Edit(Interval)->text());
    // Seven weekday bits, five week bits and twelve month bits fit their narrow types; Sunday and
    // Saturday checked, for example, give 1 | 1 << 6 = 65.
    entry.weekdays = static_cast<std::uint8_t>(BitsOfBoxes(*this, kWeekdayBoxes));
    entry.weeks = static_cast<std::uint8_t>(BitsOfBoxes(*this, WeekBoxes()));
    entry.months = static_cast<std::uint16_t>(BitsOfBoxes(*this, kMonthBoxes));
    // On error AcceptRepeatEntry has already taken the values before the bad one into values_.
    if (const std::optional<RepeatError> error = AcceptRepeatEntry(entry, values_)) {
        ui_.MessageBox(RepeatErrorText(*error), kRepeatErrorCaption, MessageButtons::Ok, MessageIcon::Error);
        return;
    }
    accept();
}

bool EditRepeat(QWidget* owner, Ui& ui, RepeatRule& working)
{
    // The dialog works on its own copy; the caller's rule changes only at the assignment after an
    // accept.
    RepeatDialog dialog(owner, ui, working);
    if (dialog.exec() != QDialog::Accepted) return false;
    working = dialog.Values();
    return true;
}

}  // namespace dz
