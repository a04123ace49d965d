#pragma once

#include "exchange/calendar_events.h"
#include "store/item_record.h"

#include <functional>
#include <string>
#include <vector>

namespace dz {

class CodePage;
struct Settings;

struct CalendarImport {
    std::vector<ItemRecord> items;  // new items, in the order of the file
    // For each item, in the same order: the first days of the occurrences
    // of its rule that the calendar excepted, which the schedule then does
    // not hold (as when one occurrence is deleted in a view).
    std::vector<std::vector<PackedDate>> leftOut;
    int present = 0;  // occurrences the schedule already held
    // Events that became no item, by their summaries: those the file could
    // not give and those without a summary.
    std::vector<std::u16string> refused;
    // What was not kept, one text each ("Stand-up: its repeats are kept as
    // single items up to 2028/12/16"): components that are no event or
    // task, cancelled events, rules that cannot be checked, reminders too
    // early, occurrences past the bound.
    std::vector<std::u16string> notes;
};

// Whether the schedule already holds an item of that first day, start time,
// title and memo.
using HoldsItem = std::function<bool(const ItemRecord&)>;

// The most items one event may become.
inline constexpr std::size_t kMaxEventItems = 5000;

// The items the calendar's events and tasks become: the summary as the
// title, the location, the description as the memo (with the colour and
// icon of our own properties as its tags), all-day events untimed, events
// over several days with their number of days, a reminder as the alarm and
// its lead, a private event secret, a task a ToDo item (a completed one a
// normal item whose title tells the day it was done). A recurrence that a
// repeat rule of ours gives becomes that rule, its excepted occurrences
// left out; where the local time of its occurrences moves, each stretch at
// one time becomes a rule of its own. Occurrences no rule of ours gives
// become one item each up to `singlesUntil`. An item the schedule or the
// import itself already has (same day, start time, title and memo) is left
// out.
CalendarImport ItemsOfCalendar(const CalendarReading& reading, const CodePage& codePage, const Settings& settings,
                               const HoldsItem& holds, PackedDate singlesUntil);

// The last day single occurrences of a series are stored up to: two years
// after `today`.
PackedDate SinglesUntil(PackedDate today);

}  // namespace dz
