#pragma once

#include "dialogs/common/control_table.h"

#include <optional>

namespace dz {

class IconBitmaps;

// Dialog 123, "ICONの指定": 32 icon buttons in eight rows of four, each with
// a mnemonic, and the remove button below them.
class IconDialog final : public TableDialog {
public:
    IconDialog(QWidget* owner, const IconBitmaps& icons);
    // The pick once the dialog was accepted.
    int Picked() const { return picked_; }

protected:
    void OnCommand(int id) override;

private:
    int picked_ = -1;
};

}  // namespace dz
