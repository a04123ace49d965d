#pragma once

#include "program/view.h"
#include "views/week/week_view_handlers.h"

namespace dz {

class Program;

// The week view: the seven days of the cursor's week side by side in
// narrow columns over one column of times, each day's untimed items above
// its ladder of timed ones (or all its items as a list).
class WeekView final : public View {
public:
    // `storeItem` writes a pasted item, `deleteItem` deletes the current one.
    WeekView(Program& program, ViewShell& shell, StoreNewItem storeItem, DeleteCurrentItem deleteItem);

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
    void OnCommand(ViewCommand command) override { WeekCommand(context_, command); }

    const WeekViewState& State() const { return context_.state; }

private:
    WeekViewContext context_;
};

}  // namespace dz
