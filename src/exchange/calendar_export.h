#pragma once

#include "exchange/calendar_store.h"
#include "exchange/range_filter.h"
#include "store/item_record.h"

#include <optional>

namespace dz {

class CodePage;
class ScheduleStore;

// The appointment an item becomes: its title, location and memo (tags
// included); an untimed item all day, a multi-day item over all its days,
// a time past 24:00 on the following day, and a repeating item with its
// rule, ending on the rule's end date. The reminder, `LeadTime` minutes
// before, only when the item's alarm is on and `withReminder` is set.
Appointment AppointmentOf(const ItemRecord& item, const CodePage& codePage, bool withReminder);

// Adds every item of the range (from the record of its first day) to the
// calendar, except those the calendar already holds with the same start
// day and subject, so that a second export adds nothing. Reads through
// `item`, the store's bound record. The number of appointments added, or
// nothing when the records could not be read.
std::optional<int> ExportToCalendar(ScheduleStore& store, ItemRecord& item, const RangeFilter& filter,
                                    const CodePage& codePage, CalendarStore& calendar);

}  // namespace dz
