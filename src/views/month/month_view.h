#pragma once

#include "program/view.h"
#include "views/month/month_view_input.h"
#include "views/store_new_item.h"

namespace dz {

class Program;

// The month view: five week rows of the anchor month with the items of
// each day, today and the selected day marked. It keeps nothing of its own
// beyond what the grid and the drawing kit hold, and draws into the
// program's back buffer.
class MonthView final : public View {
public:
    // `storeItem` writes a pasted item.
    MonthView(Program& program, ViewShell& shell, StoreNewItem storeItem);

    void OnShow() override;
    void OnHide() override {}
    void OnResize() override {}
    void OnDayChanged() override;
    bool TakeFocus() override { return false; }
    RecordKey SelectionKey() const override;

    void Paint() override;
    void OnCharacter(char16_t character) override;
    void OnCommand(ViewCommand command) override { MonthViewCommand(context_, command); }
    void OnKeyDown(int key, KeyModifiers modifiers) override;
    void OnTap(int x, int y) override;
    void OnDoubleTap(int x, int y) override;

private:
    MonthViewContext context_;
};

}  // namespace dz
