/*
 * Works out where a search starts from the current view and, after a find, points the list views
 * at the found item by writing its step, first step and serial into the shared list view state.
 */
#include "app/find_place.h"

#include "day_list/day_list.h"
#include "views/program.h"

namespace dz {

ShownRows ShownRowsOf(int viewMode) { return viewMode == kScheduleView ? ShownRows::Six : ShownRows::Five; }

FindPlace FindPlaceOf(const Program& program, const RecordKey& selection)
{
    const int viewMode = program.shell.ViewMode;
    // Only the month view sets the second field; modes other than the three below keep
    // FindFilter::None.
    FindPlace place{selection, viewMode == kMonthView, FindFilter::None, ShownRowsOf(viewMode)};
    switch (viewMode) {
    case kMonthView: place.filter = FindFilter::Month; break;
    case kWeekView: place.filter = FindFilter::Week; break;
    case kScheduleView: place.filter = FindFilter::Day; break;
    default: break;
    }
    return place;
}

void RememberFoundStep(Program& program, const RecordKey& found)
{
    ListViewState& state = program.listView;
    state.RememberedStep =
        found.hasTime != 0 ? StepIndex(found.startTime, program.settings.DisplayStep != 0) : kUntimedStep;
    // The ladders open at the found item's time, so that its row is in view.
    if (found.hasTime != 0) state.FirstStep = state.RememberedStep;
    state.FoundSerial = found.serial;
}

}  // namespace dz
