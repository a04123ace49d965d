/*
 * Ties a table dialog's radio buttons together by id and reads back which one is checked, as an
 * index into the same id list.
 */
#include "dialogs/exchange/dialog_choices.h"

#include "dialogs/common/control_table.h"

#include <QAbstractButton>
#include <QButtonGroup>

namespace dz {

void GroupRadios(TableDialog& dialog, std::initializer_list<int> ids)
{
    // The group is owned by the dialog and is exclusive, so checking one button clears the others;
    // `ids` must not be empty.
    auto* group = new QButtonGroup(&dialog);
    for (const int id : ids) group->addButton(dialog.Button(id));
    dialog.Button(*ids.begin())->setChecked(true);
}

int CheckedIndex(const TableDialog& dialog, std::initializer_list<int> ids)
{
    int index = 0;
    for (const int id : ids) {
        if (dialog.Button(id)->isChecked()) return index;
        ++index;
    }
    return 0;
}

}  // namespace dz
