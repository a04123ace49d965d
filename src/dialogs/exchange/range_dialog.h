#pragma once

#include "dialogs/common/control_table.h"
#include "dialogs/exchange/exchange_dialogs.h"

namespace dz {

class Ui;

// Check boxes, date fields and the reminder box, by their ids.
inline constexpr int kAfterBox = 1087;
inline constexpr int kAfterField = 1088;
inline constexpr int kBeforeBox = 1089;
inline constexpr int kBeforeField = 1090;
inline constexpr int kReminderBox = 1174;

// The range dialog, opened on the cursor day and the day after it, both
// boxes cleared. OK reads the checked dates and keeps the dialog open with
// a message when one does not read; OK with neither box checked ends as
// cancelled.
class RangeDialog final : public TableDialog {
public:
    RangeDialog(QWidget* owner, Ui& ui, RangeDialogKind kind, PackedDate cursorDay);

    // The choices of a dialog closed with OK, the interval computed.
    const RangeFilter& Filter() const { return filter_; }

protected:
    void OnCommand(int id) override;

private:
    void EnableField(int box, int field);
    // False, after telling the user, when a checked field does not read.
    bool ReadDate(int box, int field, bool& checked, PackedDate& date);
    void Finish();

    Ui& ui_;
    RangeDialogKind kind_;
    RangeFilter filter_;
};

}  // namespace dz
