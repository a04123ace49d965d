#pragma once

#include "program/view.h"
#include "views/schedule/schedule_view_handlers.h"

namespace dz {

class Program;

// The schedule view: the cursor day as a ladder of time steps or a list of
// its items, with the hour graph, the overlap bars and two small calendars.
// Its rows and selection live in the program's list-view state.
class ScheduleView final : public View {
public:
    // `storeItem` writes a pasted item, `deleteItem` deletes the current one.
    ScheduleView(Program& program, ViewShell& shell, StoreNewItem storeItem, DeleteCurrentItem deleteItem);

    void OnShow() override;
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
    void OnCommand(ViewCommand command) override { ScheduleCommand(context_, command); }

private:
    ScheduleViewContext context_;
};

}  // namespace dz
