#pragma once

#include "calendar/packed_date.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace dz {

class CodePage;
class ScheduleStore;
struct ItemRecord;

// The most entries one day's list keeps, step rows included, and the most
// characters of an entry's text.
inline constexpr int kDayListCapacity = 128;
inline constexpr int kDayTextLength = 63;

// Half hours from 0:00 to 31:30, the latest a timed item can reach.
inline constexpr int kHalfHourCells = 64;

// Overlap bars beside the timed rows: four columns of three bits each.
inline constexpr int kBarColumns = 4;
enum BarMark : std::uint16_t {
    kNoBar = 0,
    kBarPoint = 1,    // an item that begins and ends on this row
    kBarThrough = 2,  // the bar of an item that began above passes this row
    kBarStart = 3,    // an item begins here and its bar runs on downwards
    kBarEnd = 4,      // the bar of an item that began above ends at this row
};

constexpr int BarAt(std::uint16_t bars, int column) { return (bars >> (3 * column)) & 7; }

// One row of a day's list: an item, or an empty step of the time ladder
// (serial 0).
struct DayEntry {
    PackedTime time = 0;  // start time, or the step's time
    PackedTime endTime = 0;
    std::uint32_t serial = 0;
    std::uint8_t timed = 1;
    int color = -1;  // colour category; -1 for step rows
    int icon = -1;   // icon number; -1 for none and for step rows
    std::int32_t alarm = 0;
    std::int32_t toDo = 0;
    std::uint16_t bars = 0;
    std::array<char16_t, kDayTextLength> text{};
    std::uint8_t textLength = 0;

    bool IsItem() const { return serial != 0; }
    std::u16string_view Text() const { return {text.data(), textLength}; }
};

// The display list of one day: its untimed items first, then the timed part,
// where the items sit in a ladder of empty step rows. Fixed in size, so that
// rebuilding it on every redraw allocates nothing.
struct DayList {
    int UntimedCount = 0;
    int TimedCount = 0;  // step rows included
    int ItemCount = 0;   // real items only
    std::array<DayEntry, kDayListCapacity> entries{};

    int EntryCount() const { return UntimedCount + TimedCount; }
};

// How many timed items of the last built list cover each half hour.
using HalfHourLoad = std::array<int, kHalfHourCells>;

// Which view's check box an item must have ticked to be listed.
enum class DayViewFilter { Any = 0, Week = 1, Day = 2 };

// The ladder's steps: whole hours, or half hours.
struct StepSettings {
    bool halfHours = false;  // DisplayStep not 0
    int finalHour = 23;      // DefFinalTime: the ladder runs to the hour after it
};

// Half hours since midnight of a time's step; in hour steps only even
// numbers occur, so both modes number the day alike.
int StepIndex(PackedTime time, bool halfHours);

// Whether a time begins a step: a whole hour, or in half-hour steps also a
// half past.
bool OnStepBoundary(PackedTime time, bool halfHours);

// What a list is built of and for.
struct DayListRequest {
    PackedDate date = 0;
    bool withLocation = false;
    DayViewFilter filter = DayViewFilter::Any;
    bool secretMode = false;
    // The serial of the item a background save is rewriting; its records are
    // left out while it runs. 0 when nothing runs.
    std::uint32_t busySerial = 0;
    StepSettings steps;
};

// The store is read through its bound record `item`. A store failure ends
// the reading; the store has told the user, and the list holds what was read.
struct DayListSource {
    ScheduleStore& store;
    ItemRecord& item;
    const CodePage& codePage;
};

void BuildDayList(DayListSource source, const DayListRequest& request, DayList& list, HalfHourLoad& load);

}  // namespace dz
