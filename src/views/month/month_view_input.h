#pragma once

#include "program/view.h"
#include "views/store_new_item.h"

namespace dz {

class Program;

// What the month view's input handlers act on.
struct MonthViewContext {
    Program& program;
    ViewShell& shell;
    StoreNewItem storeItem;
};

// The selected day, at the default start time: there is no item selection.
RecordKey MonthSelectionKey(const Program& program);

// Arrows step the cursor by a day or a week, Page Up and Down and the
// shifted or controlled Up and Down page by a month; other keys are left.
void MonthViewKey(MonthViewContext& context, int key, KeyModifiers modifiers);

// Enter opens the day in the schedule view, Ctrl+V pastes an item on it,
// Ctrl+Z takes back the last change, Esc leaves as the settings say, and
// a printable character starts a new item with it.
void MonthViewChar(MonthViewContext& context, char16_t character);
void MonthViewCommand(MonthViewContext& context, ViewCommand command);

// A tap on a day selects it; on the title, the weekday row or the leftmost
// pixel column it opens the jump-to-date dialog. Coordinates are the main
// window's client coordinates.
void MonthViewTap(MonthViewContext& context, int x, int y);

// A double tap on a day selects it and opens it in the schedule view.
void MonthViewDoubleTap(MonthViewContext& context, int x, int y);

}  // namespace dz
