#pragma once

#include "platform/calendar_events.h"
#include "store/item_record.h"

#include <functional>
#include <string>
#include <vector>

namespace dz {

class CodePage;
struct Settings;

struct CalendarImport {
    std::vector<ItemRecord> items;  // new items, in the order of the file
    int present = 0;                // occurrences the schedule already held
    // Events that became no item, by their summaries: those the file could
    // not give, those without a summary, and those with too many
    // occurrences to store one by one.
    std::vector<std::u16string> refused;
};

// Whether the schedule already holds an item of that first day, start time
// and title.
using HoldsItem = std::function<bool(const ItemRecord&)>;

// The most items one event may become.
inline constexpr std::size_t kMaxEventItems = 5000;

// The items the calendar's events become: the summary as the title, the
// location, the description as the memo, all-day events untimed, events
// over several days with their number of days, a reminder as the alarm and
// its lead. A recurrence that a repeat rule of ours gives day for day
// becomes that rule; any other becomes one item per occurrence. An item the
// schedule or the import itself already has is left out.
CalendarImport ItemsOfCalendar(const CalendarReading& reading, const CodePage& codePage, const Settings& settings,
                               const HoldsItem& holds);

}  // namespace dz
