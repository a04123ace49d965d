#pragma once

#include "dialogs/common/control_table.h"
#include "dialogs/input/time_pick.h"

namespace dz {

// The time dialog's window: two time buttons, the hour face with its
// morning and afternoon switch, the minute face, OK and ｷｬﾝｾﾙ.
class TimeDialog final : public TableDialog {
public:
    TimeDialog(QWidget* owner, std::u16string start, std::u16string end, TimeStyle style);
    const TimePick& Pick() const { return pick_; }

protected:
    void OnCommand(int id) override;

private:
    void ShowFace(bool afternoon);
    void ShowCurrent();

    TimeStyle style_;
    TimePick pick_;
};

}  // namespace dz
