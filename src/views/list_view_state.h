#pragma once

#include "calendar/packed_date.h"
#include "day_list/day_list.h"

#include <array>
#include <cstdint>

namespace dz {

// The list views show at most this many rows: room for a whole day in half
// hours in a tall window.
inline constexpr int kMaxListRows = 64;
// RememberedStep of an untimed item, and of an empty row in list mode.
inline constexpr int kUntimedStep = -1;
inline constexpr int kEmptyListRowStep = 62;
// The column of the small calendar's cursor when none is marked.
inline constexpr int kNoCalendarCursor = 7;

// What a visible row of a list view shows, for the commands that act on the
// selected item.
struct VisibleRow {
    std::uint32_t serial = 0;  // 0 for an empty step row
    std::uint8_t timed = 1;
    PackedTime time = 0;
};

// The rows of the list views and where they stand, kept between draws: the
// schedule view draws them, the three-month and ToDo views share the rows and
// the selection, and the commands read the selected row's item from them.
struct ListViewState {
    std::array<VisibleRow, kMaxListRows> RowTable{};
    int SelectedRow = 0;
    int PreviousRow = 0;  // the row shown inverted; RowCount for none
    int UntimedRows = 0;
    int UntimedScroll = 0;
    int TimedScroll = 0;
    int ListScroll = 0;
    // The step the ladder opens at, kept from day to day.
    int FirstStep = 16;
    // The step of the selected row, found again after a redraw.
    int RememberedStep = 16;
    // The item a search landed on: the next redraw that finds its row again
    // selects that item's own row, then forgets it. 0 for none.
    std::uint32_t FoundSerial = 0;
    // The hour of the last timed row drawn, which tells the Down key whether
    // the ladder can move on.
    int LastDrawnHour = 0;
    // Where the hour graph and the overlap bars were last drawn, for taps.
    int GraphRight = 0;
    int HalfHourHeight = 0;
    int GraphHeight = 0;
    // The marked cell of the small calendar.
    int CalendarCursorColumn = kNoCalendarCursor;
    int CalendarCursorRow = 0;
};

// The day lists of the views (the week view fills all seven) and the load of
// the last one built.
inline constexpr int kDayListSlots = 7;
struct DayLists {
    std::array<DayList, kDayListSlots> lists{};
    HalfHourLoad load{};
};

}  // namespace dz
