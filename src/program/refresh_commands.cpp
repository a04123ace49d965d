/*
 * Applies the command table to a CommandBar, enabling each row's button and menu item according to
 * its predicate.
 */
#include "program/refresh_commands.h"

namespace dz {

namespace {

constexpr int kViewSubMenu = 2;

}  // namespace

void RefreshCommands(bool full, const CommandContext& context, CommandBar& bar)
{
    for (const CommandStateRow& row : CommandStateTable()) {
        // A partial refresh skips the rows not marked kSelectionDependent.
        if (!full && (row.flags & kSelectionDependent) == 0) continue;
        const bool usable = row.usable(context);
        if ((row.flags & kToolbarButton) != 0) bar.EnableButton(row.id, usable);
        bar.EnableMenuItem(static_cast<int>(row.flags & kSubMenuMask), row.id, usable);
    }
    if (!full) return;
    for (std::size_t view = 0; view < kViewCommands.size(); ++view) {
        // The button index equals the view number: viewMode 2 presses WeekView and viewMode 4
        // presses Input; with no schedule open, no view button is pressed.
        bar.PressButton(kViewCommands[view], context.storeOpen && context.viewMode == static_cast<int>(view));
    }
    const bool secretShown = context.storeOpen && context.secretMode;
    bar.PressButton(cmd::Secret, secretShown);
    bar.CheckMenuItem(kViewSubMenu, cmd::Secret, secretShown);
}

}  // namespace dz
