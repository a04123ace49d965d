#include "day_list/day_list.h"

#include "day_list/entry_text.h"
#include "day_list/overlap_bars.h"
#include "store/item_record.h"
#include "store/schedule_store.h"

#include <algorithm>

namespace dz {

namespace {

constexpr int kNoStep = -1;

// The next step of the ladder: an hour on in hour steps; in half-hour steps
// half past, then the next whole hour.
PackedTime NextStep(PackedTime time, bool halfHours)
{
    if (!halfHours) return time + 64;
    return time % 64 == 30 ? time - 30 + 64 : time + 30;
}

bool Listed(const ItemRecord& item, const DayListRequest& request)
{
    if (request.busySerial != 0 && item.Serial == request.busySerial) return false;
    if (request.filter == DayViewFilter::Week && item.ShowInWeek == 0) return false;
    if (request.filter == DayViewFilter::Day && item.ShowInDay == 0) return false;
    return (item.Secret != 0) == request.secretMode;
}

class ListBuilder {
public:
    ListBuilder(DayList& list, const StepSettings& steps) : list_(list), steps_(steps) {}

    bool Full() const { return list_.EntryCount() >= kDayListCapacity; }

    void AddUntimed(const ItemRecord& item, std::u16string_view text)
    {
        Add(item, text);
        ++list_.UntimedCount;
    }

    // Fills the ladder up to the item's step, then the item.
    void AddTimed(const ItemRecord& item, std::u16string_view text)
    {
        const int step = StepIndex(item.StartTime, steps_.halfHours);
        while (StepIndex(cursor_, steps_.halfHours) < step && !Full()) {
            AddStep();
            cursor_ = NextStep(cursor_, steps_.halfHours);
        }
        if (step != previousStep_) {
            // An item between two steps follows its step's own row.
            if (!Full() && !OnStepBoundary(item.StartTime, steps_.halfHours)) AddStep();
            cursor_ = NextStep(cursor_, steps_.halfHours);
        }
        previousStep_ = step;
        if (Full()) return;
        Add(item, text);
        ++list_.TimedCount;
    }

    // The rest of the ladder, down to the row after the last hour of the day,
    // which marks the day's end for the views.
    void FinishLadder()
    {
        const PackedTime endOfDay = MakePackedTime(steps_.finalHour + 1, 0);
        while (cursor_ <= endOfDay && !Full()) {
            AddStep();
            cursor_ = NextStep(cursor_, steps_.halfHours);
        }
    }

private:
    DayEntry& Next() { return list_.entries[static_cast<std::size_t>(list_.EntryCount())]; }

    void AddStep()
    {
        Next() = DayEntry{.time = cursor_, .endTime = cursor_};
        ++list_.TimedCount;
    }

    void Add(const ItemRecord& item, std::u16string_view text)
    {
        Next() = ItemEntry(item, text);
        ++list_.ItemCount;
    }

    DayList& list_;
    StepSettings steps_;
    PackedTime cursor_ = 0;
    int previousStep_ = kNoStep;
};

// Reads the day's records of one kind, untimed or timed, in key order.
template <class Visit>
void ReadPass(DayListSource source, const DayListRequest& request, std::uint8_t hasTime, ListBuilder& builder,
              Visit visit)
{
    ItemRecord& item = source.item;
    item.KeyDate = request.date;
    item.HasTime = hasTime;
    item.StartTime = 0;
    item.Serial = 0;
    if (source.store.SeekKey() <= 1) return;
    while (!builder.Full() && source.store.ReadNext() && item.KeyDate == request.date && item.HasTime == hasTime) {
        if (Listed(item, request)) visit(item, EntryText(item, source.codePage, request.withLocation));
    }
}

}  // namespace

int StepIndex(PackedTime time, bool halfHours)
{
    const int hour = time / 64;
    return 2 * hour + (halfHours ? (time % 64) / 30 : 0);
}

bool OnStepBoundary(PackedTime time, bool halfHours)
{
    const int minute = time % 64;
    return minute == 0 || (halfHours && minute == 30);
}

void BuildDayList(DayListSource source, const DayListRequest& request, DayList& list, HalfHourLoad& load)
{
    list.UntimedCount = 0;
    list.TimedCount = 0;
    list.ItemCount = 0;
    ListBuilder builder(list, request.steps);
    ReadPass(source, request, 0, builder,
             [&](const ItemRecord& item, std::u16string_view text) { builder.AddUntimed(item, text); });
    ReadPass(source, request, 1, builder,
             [&](const ItemRecord& item, std::u16string_view text) { builder.AddTimed(item, text); });
    builder.FinishLadder();
    MarkOverlaps(list, load, request.steps.halfHours);
}

}  // namespace dz
