#include "day_list/overlap_bars.h"

namespace dz {

namespace {

void PutBar(DayEntry& entry, int column, BarMark mark)
{
    const int shift = 3 * column;
    entry.bars = static_cast<std::uint16_t>((entry.bars & ~(7 << shift)) | (mark << shift));
}

int FreeColumn(const DayEntry& entry)
{
    for (int column = 0; column < kBarColumns; ++column) {
        if (BarAt(entry.bars, column) == kNoBar) return column;
    }
    return -1;
}

// Half hours are counted from a quarter past, so an item covers the half
// hours its middle half reaches.
void CountLoad(const DayEntry& entry, HalfHourLoad& load)
{
    const int start = TimeToMinutes(entry.time);
    const int first = (start + 15) / 30;
    const int cells = (TimeToMinutes(entry.endTime) - start + 15) / 30;
    if (cells < 1 || first < 0 || first + cells > kHalfHourCells) return;
    for (int cell = first; cell < first + cells; ++cell) ++load[static_cast<std::size_t>(cell)];
}

}  // namespace

void MarkOverlaps(DayList& list, HalfHourLoad& load, bool halfHours)
{
    load.fill(0);
    for (DayEntry& entry : list.entries) entry.bars = 0;
    // Bars never reach past the list's own rows: what lies beyond them is
    // left over from another day.
    const int end = list.EntryCount();
    for (int i = list.UntimedCount; i < end; ++i) {
        DayEntry& item = list.entries[static_cast<std::size_t>(i)];
        if (!item.IsItem()) continue;
        const int column = FreeColumn(item);
        if (column < 0) continue;
        if (item.endTime == item.time) {
            PutBar(item, column, kBarPoint);
            continue;
        }
        PutBar(item, column, kBarStart);
        int row = i + 1;
        for (; row < end && list.entries[static_cast<std::size_t>(row)].time < item.endTime; ++row)
            PutBar(list.entries[static_cast<std::size_t>(row)], column, kBarThrough);
        if (row < end && OnStepBoundary(item.endTime, halfHours))
            PutBar(list.entries[static_cast<std::size_t>(row)], column, kBarEnd);
        CountLoad(item, load);
    }
}

}  // namespace dz
