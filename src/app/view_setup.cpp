#include "app/view_setup.h"

#include "app/main_window.h"
#include "program/program.h"
#include "repeat/before_copy.h"
#include "repeat/item_change.h"
#include "repeat/item_occurrences.h"
#include "views/month/month_view.h"
#include "views/schedule/schedule_view.h"

#include <memory>

namespace dz {

namespace {

ItemChangeContext ItemChangesOf(Program& program, MainWindow& window)
{
    return ItemChangeContext{program.store,    program.working,    program.runner,
                             program.scan,     program.settings,   program.BusySerial,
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
    window.SetView(kScheduleView, std::make_unique<ScheduleView>(program, window, storeNewItem, deleteItem));
}

}  // namespace dz
