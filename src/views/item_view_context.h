#pragma once

#include "program/view.h"
#include "views/delete_current_item.h"
#include "views/store_new_item.h"

namespace dz {

class Program;

// What the input handlers of a view with selectable items act on: the
// program, the window, and the writes of a pasted or a deleted item.
struct ItemViewContext {
    Program& program;
    ViewShell& shell;
    StoreNewItem storeItem;
    DeleteCurrentItem deleteItem;
};

}  // namespace dz
