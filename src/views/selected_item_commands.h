#pragma once

#include "program/view.h"
#include "views/selected_item.h"

namespace dz {

// The edit commands of a view with a selected item: copy it (refused while
// a save runs), paste onto the cursor day (at the selected row's time with
// `pasteAtRowTime`), cut it to the clipboard after `cutQuestions`, delete it
// after the usual questions, and take back the last change.
void RunSelectedItemCommand(const SelectedItem& selected, ViewCommand command, const DeleteQuestions& cutQuestions,
                            bool pasteAtRowTime);

}  // namespace dz
