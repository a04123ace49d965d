#pragma once

#include "program/view.h"
#include "repeat/before_copy.h"
#include "views/store_new_item.h"

#include <functional>

namespace dz {

class Program;

// Writes the current item for its one day in place of the record `before`
// names. True when the write ran or started.
using ReplaceCurrentItem = std::function<bool(const BeforeCopy& before)>;

// Whether Shift is held at this moment: the list then shows every ToDo item.
using ShiftProbe = std::function<bool()>;

// What the ToDo view's input handlers act on.
struct ToDoViewContext {
    Program& program;
    ViewShell& shell;
    StoreNewItem storeItem;
    ReplaceCurrentItem replaceItem;
    ShiftProbe shiftHeld;
};

// Enter opens the selected item, Esc returns to the view the ToDo view was
// opened from, Ctrl+C copies the selected item, Ctrl+V pastes onto the
// cursor day, Ctrl+Z takes back the last change, and a printable character
// starts a new item with it.
void ToDoChar(ToDoViewContext& context, char16_t character);
void ToDoCommand(ToDoViewContext& context, ViewCommand command);

// Up and Down move the selection, scrolling the list at its ends.
void ToDoKey(ToDoViewContext& context, int key);

// A tap on a row selects it; a double tap also opens it.
void ToDoTap(ToDoViewContext& context, int x, int y);
void ToDoDoubleTap(ToDoViewContext& context, int x, int y);

// The key of the selected row: its due date, time, timed flag and serial.
RecordKey ToDoSelectionKey(const Program& program);

// Marks the selected item done after asking, when DelConfirm is on: its
// record of that day becomes a plain item without alarm whose title ends in
// "(Done " and today's date; the item's other days stay ToDo items.
void MarkSelectedDone(ToDoViewContext& context);

}  // namespace dz
