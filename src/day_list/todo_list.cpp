#include "day_list/todo_list.h"

#include "day_list/entry_text.h"
#include "store/item_record.h"
#include "store/schedule_store.h"

#include <algorithm>

namespace dz {

namespace {

// More days than the calendar holds: a longer range reaches its end anyway.
constexpr int kLongestRange = 128 * 366;

PackedDate DaysOnFrom(PackedDate date, int days)
{
    for (int i = 0; i < days; ++i) NextDay(date);
    return date;
}

PackedDate DaysBackFrom(PackedDate date, int days)
{
    for (int i = 0; i < days; ++i) PreviousDay(date);
    return date;
}

bool WaitsForLeadDays(const ItemRecord& item, const ToDoRequest& request)
{
    if (item.AlarmEnabled != 0 || item.LeadTime >= request.range) return false;
    return request.today < DaysBackFrom(item.KeyDate, item.LeadTime);
}

// Where a new entry goes: at the end, or sorted by time of day after the
// entries of the same time.
int InsertPosition(const ToDoList& list, const ItemRecord& item, bool timeSort)
{
    if (!timeSort) return list.ToDoCount;
    const auto end = list.entries.begin() + list.ToDoCount;
    const auto later = std::find_if(list.entries.begin(), end,
                                    [&item](const ToDoEntry& entry) { return entry.item.time > item.StartTime; });
    return static_cast<int>(later - list.entries.begin());
}

ToDoEntry EntryOf(const ItemRecord& item, std::u16string_view text)
{
    ToDoEntry entry;
    entry.item = ItemEntry(item, text);
    entry.item.toDo = 1;
    entry.due = item.KeyDate;
    return entry;
}

}  // namespace

void BuildToDoList(DayListSource source, const ToDoRequest& request, ToDoList& list)
{
    list.entries.fill({});
    list.ToDoCount = 0;
    list.ToDoScroll = 0;
    list.readFor = ToDoListStamp{request, source.store.LayoutStamp()};
    const PackedDate limit = DaysOnFrom(request.today, std::clamp(request.range, 0, kLongestRange));
    ItemRecord& item = source.item;
    item.KeyDate = 0;
    item.HasTime = 0;
    item.StartTime = 0;
    item.Serial = 0;
    source.store.SeekKey();
    // Records come in date order: past the limit no ToDo item can be
    // listed, so the reading stops at the limit's next date, and records
    // that are no ToDo items are passed over undecoded.
    const std::uint32_t stop = request.all ? kPastEveryKeyDate : std::uint32_t{limit} + 1;
    while (list.ToDoCount < kToDoCapacity &&
           source.store.ReadNextWanted(StoredRecordFilter::Flagged(FieldSlot::ToDo), stop)) {
        if (!request.all && item.KeyDate > limit) break;
        if (item.ToDo == 0 || (request.busySerial != 0 && item.Serial == request.busySerial)) continue;
        if ((item.Secret != 0) != request.secretMode) continue;
        if (!request.all && WaitsForLeadDays(item, request)) continue;
        const int at = InsertPosition(list, item, request.timeSort);
        const auto position = list.entries.begin() + at;
        std::move_backward(position, list.entries.begin() + list.ToDoCount, list.entries.begin() + list.ToDoCount + 1);
        *position = EntryOf(item, EntryText(item, source.codePage, true));
        ++list.ToDoCount;
    }
}

bool RefreshToDoList(DayListSource source, const ToDoRequest& request, ToDoList& list)
{
    list.ToDoScroll = 0;
    if (list.readFor == ToDoListStamp{request, source.store.LayoutStamp()}) return false;
    BuildToDoList(source, request, list);
    return true;
}

}  // namespace dz
