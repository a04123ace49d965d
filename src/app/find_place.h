#pragma once

#include "find/find_item.h"

namespace dz {

class Program;

// How many week rows of a month the grid keeps for a view: the schedule
// view's small calendar shows six, the others five.
ShownRows ShownRowsOf(int viewMode);

// Where a search from the current view starts and what it passes over.
FindPlace FindPlaceOf(const Program& program, const RecordKey& selection);

// After a find: the list views open at the found item's time and select
// its row.
void RememberFoundStep(Program& program, const RecordKey& found);

}  // namespace dz
