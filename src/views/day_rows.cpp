/*
 * Builds the day list for the schedule views and keeps the scroll and selection in
 * program.listView consistent across rebuilds and redraws. RebuildDayList fills slot 0 of the day
 * lists. PlaceLadder then derives TimedScroll from FirstStep. DrawDayRows derives FirstStep and
 * UntimedRows back from the scroll and paints the rows through RowPainter. RememberSelectedStep
 * and RefoundRow carry the selection across a redraw, by step or by a found serial.
 */
#include "views/day_rows.h"

#include "views/program.h"
#include "views/remembered_step.h"
#include "views/schedule_layout.h"
#include "views/schedule_rows.h"

#include <algorithm>
#include <utility>

namespace dz {

void RebuildDayList(Program& program, const ScheduleLayout& layout, PackedDate date, DayViewFilter filter)
{
    DayListRequest request;
    request.date = date;
    request.withLocation = true;
    request.filter = filter;
    request.secretMode = program.shell.SecretMode != 0;
    request.busySerial = program.runner.BusySerial();
    request.steps = {layout.halfHours, layout.finalHour};
    BuildDayList({program.store, program.item, program.seams.codePage}, request, program.dayLists.lists[0],
                 program.dayLists.load);
}

void PlaceLadder(ListViewState& state, const DayList& list, const ScheduleLayout& layout)
{
    // If no timed entry reaches FirstStep, TimedScroll stays at TimedCount, which is past the last
    // timed entry.
    state.TimedScroll = list.TimedCount;
    for (int i = 0; i < list.TimedCount; ++i) {
        // Timed entries follow the untimed ones in entries, which is why the UntimedCount offset
        // is added.
        if (StepIndex(list.entries[static_cast<std::size_t>(list.UntimedCount + i)].time, layout.halfHours) >=
            state.FirstStep) {
            state.TimedScroll = i;
            break;
        }
    }
    state.UntimedScroll = 0;
    state.ListScroll = 0;
    // In list mode the selection is clamped to at most ItemCount.
    if (layout.listMode) state.SelectedRow = std::min(state.SelectedRow, list.ItemCount);
}

int RefoundRow(ListViewState& state, const ScheduleLayout& layout)
{
    // std::exchange clears FoundSerial, so a search result steers only the first redraw after it.
    // If the found item is not on screen, the step rule below decides the row.
    if (const std::uint32_t found = std::exchange(state.FoundSerial, 0); found != 0) {
        for (int row = 0; row < layout.rowCount; ++row)
            if (state.RowTable[static_cast<std::size_t>(row)].serial == found) return row;
    }
    // The untimed mark always selects the top row.
    if (state.RememberedStep == kUntimedStep) return 0;
    const int last = layout.rowCount - 1;
    // The scan stops before the last row, which is the answer when no earlier row qualifies. On
    // the ladder the untimed rows at the top are skipped.
    for (int row = layout.listMode ? 0 : state.UntimedRows; row < last; ++row) {
        const VisibleRow& shown = state.RowTable[static_cast<std::size_t>(row)];
        const bool reached = StepIndex(shown.time, layout.halfHours) >= state.RememberedStep;
        // In list mode, an empty row (serial 0) or a timed row at or past the step qualifies. On
        // the ladder, any row whose step reaches RememberedStep qualifies.
        if (layout.listMode ? shown.serial == 0 || (shown.timed && reached) : reached) return row;
    }
    return last;
}

void DrawDayRows(Program& program, Surface& surface, const ScheduleLayout& layout, const RowGeometry& geometry)
{
    ListViewState& state = program.listView;
    const DayList& list = program.dayLists.lists[0];
    program.kit.SelectFont(surface, KitFont::Mid);
    // FirstStep is updated only while the scroll points at a timed entry, so a scroll past the end
    // keeps the previous step.
    if (state.TimedScroll < list.TimedCount)
        state.FirstStep = StepIndex(list.entries[static_cast<std::size_t>(list.UntimedCount + state.TimedScroll)].time,
                                    layout.halfHours);
    // Example: TopDayLine 3 with 5 untimed entries and 10 rows gives 3 untimed rows. With 1
    // untimed entry it gives 1.
    state.UntimedRows = std::clamp(std::min(program.settings.TopDayLine, list.UntimedCount), 0, layout.rowCount);
    RowPainter painter{surface,
                       program.kit,
                       layout,
                       geometry,
                       list,
                       state,
                       program.settings.TopDayLine,
                       program.settings.DefStartTime};
    if (layout.listMode)
        DrawListRows(painter);
    else
        DrawLadderRows(painter);
}

void RememberSelectedStep(ListViewState& state, const ScheduleLayout& layout)
{
    state.RememberedStep = RememberedStepOf(state.RowTable[static_cast<std::size_t>(state.SelectedRow)],
                                            layout.listMode, layout.halfHours);
}

}  // namespace dz
