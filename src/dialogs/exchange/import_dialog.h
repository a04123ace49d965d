#pragma once

#include "dialogs/common/control_table.h"
#include "exchange/csv_import.h"

namespace dz {

// Dialog 120, ｲﾝﾎﾟｰﾄ: what an import does with each item's secret and ToDo
// flags, "&Original" and "そのまま" checked at first.
class ImportDialog final : public TableDialog {
public:
    explicit ImportDialog(QWidget* owner);

    // The choices as the radio buttons stand.
    ImportOptions Options() const;

protected:
    void OnCommand(int id) override;
};

}  // namespace dz
