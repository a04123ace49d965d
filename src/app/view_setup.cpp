#include "app/view_setup.h"

#include "app/main_window.h"
#include "input/input_screen.h"
#include "program/program.h"
#include "repeat/before_copy.h"
#include "repeat/item_change.h"
#include "repeat/item_occurrences.h"
#include "views/month/month_view.h"
#include "views/schedule/schedule_view.h"
#include "views/week/week_view.h"

#include <memory>

namespace dz {

namespace {

ItemChangeContext ItemChangesOf(Program& program, MainWindow& window)
{
    return ItemChangeContext{program.store,    program.working, program.runner, program.scan, program.settings,
                             program.seams.ui, [&window] {
                                 window.RedrawView();
                                 window.ScheduleNextAlarm();
                             }};
}

}  // namespace

void InstallViews(MainWindow& window, Program& program)
{
    const StoreNewItem storeNewItem = [&program, &window](bool all, bool flag) {
        return StoreItemWithOccurrences(ItemChangesOf(program, window), program.item, BeforeCopy{},
                                        all ? Occurrences::All : Occurrences::ThisRecord,
                                        flag ? SaveStyle::Interactive : SaveStyle::Batch);
    };
    const DeleteCurrentItem deleteItem = [&program, &window](Occurrences occurrences) {
        return DeleteItemOccurrences(ItemChangesOf(program, window), program.item, occurrences);
    };
    window.SetView(kMonthView, std::make_unique<MonthView>(program, window, storeNewItem));

    InputScreen::Services services{[&program, &window] { return ItemChangesOf(program, window); },
                                   [&window] { window.OnKeyDown(vk::ButtonB, {}); }};
    window.SetView(kInputScreen, std::make_unique<InputScreen>(program, window, window.centralWidget(),
                                                               std::move(services)));
    window.SetView(kScheduleView, std::make_unique<ScheduleView>(program, window, storeNewItem, deleteItem));
    window.SetView(kWeekView, std::make_unique<WeekView>(program, window, storeNewItem, deleteItem));
}

}  // namespace dz
