#pragma once

#include "dialogs/common/control_table.h"
#include "repeat/repeat_rule.h"

class QLineEdit;

namespace dz {

class Ui;

namespace repeat_id {
inline constexpr int None = 1006;
inline constexpr int Daily = 1001;
inline constexpr int Weekly = 1002;
inline constexpr int Monthly = 1003;
inline constexpr int Yearly = 1004;
inline constexpr int ByDate = 1005;
inline constexpr int Interval = 1007;
inline constexpr int Start = 1008;
inline constexpr int End = 1009;
inline constexpr int Day = 1010;
inline constexpr int FirstWeek = 1011;  // to 1015
inline constexpr int Unit = 1034;
inline constexpr int Ok = 1;
inline constexpr int Cancel = 2;
}  // namespace repeat_id

// The repeat dialog's window: the kind, the interval and its unit, the
// by-date box with its day or date, the week, weekday and month boxes, the
// start and end dates.
class RepeatDialog final : public TableDialog {
public:
    RepeatDialog(QWidget* owner, Ui& ui, const RepeatRule& working);

    // The values OK accepted.
    const RepeatRule& Values() const { return values_; }
    QLineEdit* Edit(int id) const;
    // Whether the day edit holds a month/day (yearly) rather than a day.
    bool DayEditIsDate() const { return shownKind_ == RepeatKind::Yearly; }

protected:
    void OnCommand(int id) override;

private:
    RepeatKind SelectedKind() const;
    // Unit, by-date caption, day edit and enabling follow the current kind.
    void Update();
    void TryAccept();

    Ui& ui_;
    RepeatRule values_;
    RepeatKind shownKind_;
};

}  // namespace dz
