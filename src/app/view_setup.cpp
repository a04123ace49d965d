/*
 * Builds each view and hands it to the window under its view id, giving the views small callbacks
 * instead of direct store access: storing the current item, deleting its occurrences, replacing
 * it, and reading the Shift key. Every store callback asks ItemChangesOf for a fresh change object
 * at each call. Because they capture program and window by reference, both must outlive the views.
 */
#include "app/view_setup.h"

#include "app/item_changes.h"
#include "app/main_window.h"
#include "dialogs/input/icon_dialog.h"
#include "dialogs/input/repeat_dialog.h"
#include "dialogs/input/time_dialog.h"
#include "input/input_screen.h"
#include "repeat/before_copy.h"
#include "repeat/item_occurrences.h"
#include "views/month/month_view.h"
#include "views/program.h"
#include "views/schedule/schedule_view.h"
#include "views/three_month/three_month_view.h"
#include "views/todo/todo_view.h"
#include "views/week/week_view.h"

#include <QGuiApplication>

#include <memory>

namespace dz {

void InstallViews(MainWindow& window, Program& program)
{
    // `all` stores every occurrence rather than this record alone, and `flag` picks an interactive
    // save over a batch one; the default BeforeCopy is passed here, unlike replaceItem, which
    // passes the caller's.
    const StoreNewItem storeNewItem = [&program, &window](bool all, bool flag) {
        return StoreItemWithOccurrences(ItemChangesOf(program, window), program.item, BeforeCopy{},
                                        all ? Occurrences::All : Occurrences::ThisRecord,
                                        flag ? SaveStyle::Interactive : SaveStyle::Batch);
    };
    const DeleteCurrentItem deleteItem = [&program, &window](Occurrences occurrences) {
        return DeleteItemOccurrences(ItemChangesOf(program, window), program.item, occurrences);
    };
    window.SetView(kMonthView, std::make_unique<MonthView>(program, window, storeNewItem));

    // The second service sends the window a ButtonB key-down with no modifiers.
    InputScreen::Services services{[&program, &window] { return ItemChangesOf(program, window); },
                                   [&window] { window.OnKeyDown(vk::ButtonB, {}); }, PickIcon, EditRepeat, PickTimes};
    auto inputScreen = std::make_unique<InputScreen>(program, window, window.centralWidget(), std::move(services));
    // The raw pointer is taken before ownership of the screen moves into SetView below.
    window.SetMemoPad([screen = inputScreen.get()] { return screen->ShownMemoPad(); });
    window.SetEntryScreen(inputScreen.get());
    window.SetView(kInputScreen, std::move(inputScreen));
    window.SetView(kScheduleView, std::make_unique<ScheduleView>(program, window, storeNewItem, deleteItem));
    window.SetView(kWeekView, std::make_unique<WeekView>(program, window, storeNewItem, deleteItem));
    window.SetView(kThreeMonthView, std::make_unique<ThreeMonthView>(program, window, storeNewItem, deleteItem));

    // Only the to-do view gets this callback; it always stores this record alone and saves
    // interactively, keeping the BeforeCopy it is given.
    const ReplaceCurrentItem replaceItem = [&program, &window](const BeforeCopy& before) {
        return StoreItemWithOccurrences(ItemChangesOf(program, window), program.item, before, Occurrences::ThisRecord,
                                        SaveStyle::Interactive);
    };
    // The Shift state is read from the keyboard at the moment of the call, not from any event.
    const ShiftProbe shiftHeld = [] { return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier); };
    window.SetView(kToDoView, std::make_unique<ToDoView>(program, window, storeNewItem, replaceItem, shiftHeld));
}

}  // namespace dz
