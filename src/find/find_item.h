#pragma once

#include "calendar/calendar_grid.h"
#include "find/find_request.h"
#include "store/record_key.h"

#include <optional>

namespace dz {

class CodePage;
class ScheduleStore;
class Ui;
struct ItemRecord;
struct Settings;

// Which of an item's display flags the current view honours; a search
// passes over what the view would not show.
enum class FindFilter { None, Month, Week, Day };

// Where a search runs: the current view's selection and what it shows.
struct FindPlace {
    RecordKey selection;  // the selected item's key; in a day-wise view, the selected day
    // The view selects days rather than items (the month view): 次ﾃﾞｰﾀ
    // starts with the first record of the following day.
    bool dayWise = false;
    FindFilter filter = FindFilter::None;
    ShownRows shownRows = ShownRows::Five;
};

// The program's state a search reads and moves. The store reads into `item`.
struct FindScope {
    ScheduleStore& store;
    ItemRecord& item;
    const CodePage& codePage;
    Ui& ui;
    CalendarGrid& grid;
};

// Walks the schedule in key order for the first item whose fields chosen in
// the settings contain the last search text. On a match the item is in
// `scope.item`, the grid cursor is on its day and its key is returned, so
// that the list views can select its time. Without one the user is told,
// the item holds the selection's key again and nothing is returned.
std::optional<RecordKey> FindItem(FindMode mode, const FindPlace& place, const Settings& settings, FindScope scope);

}  // namespace dz
