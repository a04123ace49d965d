#pragma once

#include "calendar/packed_date.h"
#include "views/color_category.h"

#include <QString>

#include <vector>

namespace dz {

class Program;
struct ItemRecord;

// One line of a month cell: a mark ("x" untimed, "+" from noon on, " "
// before noon, "..." when more items follow than fit) and the title.
struct MonthCellLine {
    QString text;
    int icon = -1;  // the item's icon number, -1 for none
};

// What a day cell shows: its item lines and the colour category of the
// last item that got a line (none when no item did).
struct MonthCellItems {
    std::vector<MonthCellLine> lines;
    ColorCategory color = kNoColorCategory;
};

// Whether the month view lists the item it has just read: not while a
// background save rewrites the item, not when it belongs to the other
// secrecy (secret mode lists secret items only, normal mode the others),
// not when the item is kept out of the month view.
bool ListedInMonth(const Program& program, const ItemRecord& item);

// Reads the day's records from the main store into the current item, untimed
// ones first and then by start time, and keeps the first `lineCount` listed
// ones. Reading stops at the first record past them, so at most one record
// beyond the shown ones is read. Nothing is read when no line fits.
MonthCellItems ReadMonthCellItems(Program& program, PackedDate date, int lineCount);

}  // namespace dz
