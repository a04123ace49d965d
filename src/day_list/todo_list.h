#pragma once

#include "calendar/packed_date.h"
#include "day_list/day_list.h"

#include <array>
#include <cstdint>
#include <optional>

namespace dz {

// The most ToDo items the list keeps.
inline constexpr int kToDoCapacity = 128;

// A listed ToDo item and the day it is due (its record's KeyDate).
struct ToDoEntry {
    DayEntry item;
    PackedDate due = 0;
};

struct ToDoRequest {
    PackedDate today = 0;
    int range = 15;         // ToDoRange: how many days ahead the list reaches
    bool all = false;       // every ToDo item of the file, however far ahead
    bool timeSort = false;  // ToDoTimeSort: ordered by time of day, not by date
    bool secretMode = false;
    // The serial of the item a background save is rewriting; 0 when none.
    std::uint32_t busySerial = 0;

    friend bool operator==(const ToDoRequest&, const ToDoRequest&) = default;
};

// What a list was read for: the request, and the schedule as the store had
// it then (its LayoutStamp).
struct ToDoListStamp {
    ToDoRequest request;
    std::uint64_t layout = 0;

    friend bool operator==(const ToDoListStamp&, const ToDoListStamp&) = default;
};

struct ToDoList {
    std::array<ToDoEntry, kToDoCapacity> entries{};
    int ToDoCount = 0;
    int ToDoScroll = 0;                    // the first entry shown
    std::optional<ToDoListStamp> readFor;  // nothing until it is first read
};

// Reads the ToDo items due up to `range` days after today, overdue ones
// included, in key order. An item without an alarm whose lead time (read
// as days) is shorter than the range waits until that many days before it
// is due. The list keeps the first kToDoCapacity items found.
void BuildToDoList(DayListSource source, const ToDoRequest& request, ToDoList& list);

// Shows the list from its first entry, reading it as BuildToDoList does
// only when it was not last read for the same request from the schedule as
// the store has it now: a list is read once per change of the schedule, of
// the day or of the settings that shape it, not on every draw. True when it
// was read.
bool RefreshToDoList(DayListSource source, const ToDoRequest& request, ToDoList& list);

}  // namespace dz
