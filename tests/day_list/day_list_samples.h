#pragma once

#include "calendar/time_text.h"
#include "calendar/unicode_text.h"
#include "day_list/day_list.h"
#include "store/store_bench.h"

#include <string>
#include <string_view>
#include <vector>

namespace dz::day_list_test {

inline constexpr PackedDate kDay = MakePackedDate(2001, 11, 28);

// An item of one day shown in every view, untimed unless a start is given;
// a timed item ends where it starts unless an end is given.
inline ItemRecord DayItem(std::string_view title, std::uint32_t serial, PackedTime start = -1, PackedTime end = -1)
{
    ItemRecord item =
        store_test::Item(kDay, title, start >= 0 ? 1 : 0, static_cast<std::uint16_t>(start >= 0 ? start : 0), serial);
    item.EndTime = static_cast<std::uint16_t>(end >= 0 ? end : item.StartTime);
    item.ShowInWeek = 1;
    item.ShowInDay = 1;
    return item;
}

inline ItemRecord Secret(ItemRecord item)
{
    item.Secret = 1;
    return item;
}

inline ItemRecord At(ItemRecord item, PackedDate date)
{
    item.ItemDate = date;
    item.KeyDate = date;
    return item;
}

// One line per entry: "H:MM" for a step row, "H:MM title" for a timed item,
// "- title" for an untimed one.
inline std::vector<std::string> Rows(const DayList& list)
{
    std::vector<std::string> rows;
    for (int i = 0; i < list.EntryCount(); ++i) {
        const DayEntry& entry = list.entries[static_cast<std::size_t>(i)];
        std::string row = entry.timed ? Utf16ToUtf8(FormatTime24(entry.time)) : "-";
        if (entry.IsItem()) row += " " + Utf16ToUtf8(std::u16string(entry.Text()));
        rows.push_back(row);
    }
    return rows;
}

// The four bar columns of every timed entry, as digits.
inline std::vector<std::string> Bars(const DayList& list)
{
    std::vector<std::string> bars;
    for (int i = list.UntimedCount; i < list.EntryCount(); ++i) {
        std::string columns;
        for (int column = 0; column < kBarColumns; ++column)
            columns += static_cast<char>('0' + BarAt(list.entries[static_cast<std::size_t>(i)].bars, column));
        bars.push_back(columns);
    }
    return bars;
}

// A main store opened on a schedule of the given items.
struct DayListBench : store_test::StoreBench {
    explicit DayListBench(const std::vector<ItemRecord>& items) { OpenSchedule(store_test::ScheduleOf(items)); }

    const DayList& Build(DayListRequest request)
    {
        BuildDayList({main, item, codePage}, request, list, load);
        return list;
    }

    DayList list;
    HalfHourLoad load{};
};

inline DayListRequest DayRequest(StepSettings steps = {})
{
    return {.date = kDay, .withLocation = true, .filter = DayViewFilter::Day, .steps = steps};
}

}  // namespace dz::day_list_test
