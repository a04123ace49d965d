#pragma once

#include "sync/calendar_file_format.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dz {

class CodePage;
struct Settings;

// The items of one calendar file of a vdir. A series becomes one item with
// our repeat rule when every occurrence the file gives is a day of that
// rule; the days the rule gives and the file does not (an EXDATE, a moved
// occurrence) are simply left without a record. Any other series becomes
// single items up to `singlesUntil`. Nothing, with the reason in `why`, when
// the file is no calendar or holds no event or task that becomes an item.
std::optional<CalendarFileItems> ItemsOfCalendarFile(std::string_view text, const CodePage& codePage,
                                                     const Settings& settings, PackedDate singlesUntil,
                                                     std::string& why);

// The calendar file of the items under one UID: the first member with its
// rule, the days it lacks as EXDATEs, and the other members as occurrences
// with their RECURRENCE-ID; reminders for items whose alarm is on.
std::string CalendarFileOf(const std::string& uid, const std::vector<CalendarMember>& members, const CodePage& codePage,
                           const std::string& stampUtc);

// Every day of every occurrence of the item, as the schedule stores it.
std::vector<PackedDate> DaysOfItem(const ItemRecord& item);

// Every day of every occurrence starting on `starts`.
std::vector<PackedDate> DaysOfOccurrences(const std::vector<PackedDate>& starts, std::uint8_t consecutiveDays);

}  // namespace dz
