#pragma once

#include "repeat/item_change.h"
#include "views/store_new_item.h"
#include "program/view.h"

#include <functional>

namespace dz {

class Program;

// Deletes the records of the current item, all of its days or the one of
// its KeyDate, as DeleteItemOccurrences does. True when the delete ran or
// started.
using DeleteCurrentItem = std::function<bool(Occurrences occurrences)>;

// What the schedule view's input handlers act on.
struct ScheduleViewContext {
    Program& program;
    ViewShell& shell;
    StoreNewItem storeItem;
    DeleteCurrentItem deleteItem;
};

// Up and Down move the selection and scroll the list, Page Up and Down
// scroll the ladder, Home and End jump, Left and Right step a day,
// Shift+Up and Down a week, Ctrl+Up and Down a month.
void ScheduleKey(ScheduleViewContext& context, int key, KeyModifiers modifiers);

// Ctrl+C, Ctrl+X and Ctrl+V copy, cut and paste the selected item, Ctrl+Z
// takes back the last change, Enter opens the selected row in the input
// screen, Esc returns to the month view, and a printable character starts
// a new item with it.
void ScheduleChar(ScheduleViewContext& context, char16_t character);

// Taps on the small calendars pick a day or page back, on the hour graph
// move the ladder to that hour, on the list select a row.
void ScheduleTap(ScheduleViewContext& context, int x, int y);

// A double tap on a row opens it in the input screen.
void ScheduleDoubleTap(ScheduleViewContext& context, int x, int y);

// Deletes the selected item after the questions the settings ask for:
// whether to delete at all (when `confirm`), and for an item of several
// days whether all of them go. Puts its text on the clipboard first when
// `toClipboard`. False when nothing was deleted.
bool DeleteSelectedItem(ScheduleViewContext& context, bool confirm, bool toClipboard);

}  // namespace dz
