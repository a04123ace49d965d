#pragma once

#include "calendar/packed_date.h"
#include "day_list/day_list.h"

#include <array>
#include <cstdint>

namespace dz {

// The most ToDo items the list keeps.
inline constexpr int kToDoCapacity = 128;

// A listed ToDo item and the day it is due (its record's KeyDate).
struct ToDoEntry {
    DayEntry item;
    PackedDate due = 0;
};

struct ToDoList {
    std::array<ToDoEntry, kToDoCapacity> entries{};
    int ToDoCount = 0;
    int ToDoScroll = 0;  // the first entry shown
};

struct ToDoRequest {
    PackedDate today = 0;
    int range = 15;         // ToDoRange: how many days ahead the list reaches
    bool all = false;       // every ToDo item of the file, however far ahead
    bool timeSort = false;  // ToDoTimeSort: ordered by time of day, not by date
    bool secretMode = false;
    // The serial of the item a background save is rewriting; 0 when none.
    std::uint32_t busySerial = 0;
};

// Reads the ToDo items due up to `range` days after today, overdue ones
// included, in key order. An item without an alarm whose lead time (read
// as days) is shorter than the range waits until that many days before it
// is due. The list keeps the first kToDoCapacity items found.
void BuildToDoList(DayListSource source, const ToDoRequest& request, ToDoList& list);

}  // namespace dz
