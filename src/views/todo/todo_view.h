#pragma once

#include "program/view.h"
#include "views/todo/todo_view_handlers.h"

namespace dz {

class Program;

// The ToDo view: the ToDo items due within ToDoRange days, overdue ones
// included, a row each with due date, time, days left and text. Its delete
// command marks the selected item done instead of deleting it.
class ToDoView final : public View {
public:
    // `storeItem` writes a pasted item, `replaceItem` the item marked done;
    // `shiftHeld` tells whether the list is to show every ToDo item.
    ToDoView(Program& program, ViewShell& shell, StoreNewItem storeItem, ReplaceCurrentItem replaceItem,
             ShiftProbe shiftHeld);

    void OnShow() override {}
    void OnHide() override {}
    void OnResize() override {}
    void OnDayChanged() override;
    bool TakeFocus() override { return false; }
    RecordKey SelectionKey() const override;
    void Paint() override;
    void OnCharacter(char16_t character) override;
    void OnKeyDown(int key, KeyModifiers modifiers) override;
    void OnTap(int x, int y) override;
    void OnDoubleTap(int x, int y) override;
    void OnCommand(ViewCommand command) override;

private:
    ToDoViewContext context_;
};

}  // namespace dz
