#pragma once

#include "calendar/packed_date.h"
#include "day_list/day_list.h"
#include "views/list_view_state.h"

#include <algorithm>
#include <array>
#include <utility>

namespace dz {

inline constexpr int kWeekDays = 7;
// A week row for every entry a day can hold.
inline constexpr int kMaxWeekRows = kDayListCapacity;
// The day of the remembered inverted cell when no cell is inverted.
inline constexpr int kNoWeekCell = 8;

// The week's rows as drawn and where each day's column stands. The day
// lists themselves are the program's day lists 0 to 6, Sunday first.
struct WeekViewState {
    std::array<PackedDate, kWeekDays> dates{};
    std::array<int, kWeekDays> untimedScroll{};
    std::array<int, kWeekDays> timedScroll{};
    std::array<int, kWeekDays> listScroll{};
    // The hour of the last timed row drawn in each column, which tells the
    // Down key whether the cursor day's ladder can move on.
    std::array<int, kWeekDays> lastDrawnHour{};
    // With WeekSync on, the first row shown of the ladder the days share.
    int sharedLadderStart = 0;
    std::array<std::array<VisibleRow, kMaxWeekRows>, kWeekDays> WeekRowTable{};
    int WeekSelectedRow = 0;
    int invertedDay = kNoWeekCell;
    int invertedRow = 0;

    // The row of a day's column, the indexes kept within the table.
    const VisibleRow& Row(int day, int row) const
    {
        return WeekRowTable[static_cast<std::size_t>(std::clamp(day, 0, kWeekDays - 1))]
                           [static_cast<std::size_t>(std::clamp(row, 0, kMaxWeekRows - 1))];
    }
    VisibleRow& Row(int day, int row) { return const_cast<VisibleRow&>(std::as_const(*this).Row(day, row)); }
};

}  // namespace dz
