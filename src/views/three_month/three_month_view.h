#pragma once

#include "program/view.h"
#include "views/schedule_view_chars.h"

namespace dz {

class Program;

// The three-month view: the cursor day's items as in the schedule view,
// beside the calendars of the month before the anchor, the anchor month and
// the month after it, through which the cursor moves. Characters act as in
// the schedule view.
class ThreeMonthView final : public View {
public:
    // `storeItem` writes a pasted item, `deleteItem` deletes the current one.
    ThreeMonthView(Program& program, ViewShell& shell, StoreNewItem storeItem, DeleteCurrentItem deleteItem);

    void OnShow() override;
    void OnHide() override {}
    void OnResize() override {}
    void OnDayChanged() override { context_.shell.RedrawView(); }
    bool TakeFocus() override { return false; }
    RecordKey SelectionKey() const override;
    void Paint() override;
    void OnCharacter(char16_t character) override { ScheduleChar(context_, character); }
    void OnKeyDown(int key, KeyModifiers modifiers) override;
    void OnTap(int x, int y) override;
    void OnDoubleTap(int x, int y) override;
    void OnCommand(ViewCommand command) override { ScheduleCommand(context_, command); }

private:
    ScheduleViewContext context_;
};

}  // namespace dz
