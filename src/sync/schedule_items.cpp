#include "sync/schedule_items.h"

#include "exchange/range_scan.h"
#include "store/record_codec.h"
#include "sync/content_hash.h"

#include <cstring>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <utility>

namespace dz {

namespace {

template <std::size_t Size>
std::string_view FieldBytes(const char (&field)[Size])
{
    return std::string_view(field, strnlen(field, Size));
}

// Leaves of a record without its key what a calendar file can carry.
void KeepShared(ItemRecord& bare)
{
    bare.ShowInMonth = bare.ShowInWeek = bare.ShowInDay = bare.Gray = 0;
    if (!bare.AlarmEnabled) bare.LeadTime = 0;
    if (!bare.HasTime) bare.StartTime = bare.EndTime = 0;
    // A rule may be written in more than one way (an end on the last
    // occurrence or after it, the last day of the month or the 31st): the
    // days, hashed beside the record, are what counts.
    const bool repeats = bare.RepeatRule.length > 0;
    bare.RepeatRule = {};
    bare.RepeatRule.length = repeats ? 1 : 0;
}

// The record without its key into `bare`.
void WithoutKey(const ItemRecord& item, ItemRecord& bare)
{
    bare = item;
    bare.KeyDate = 0;
    bare.Serial = 0;
}

// Kept for every item: the encoding grew as it went, its copy holds no
// room to spare.
std::vector<std::uint8_t> EncodedTightly(const ItemRecord& record)
{
    const std::vector<std::uint8_t> encoded = EncodeRecord(record);
    return {encoded.begin(), encoded.end()};
}

// The hash of the shared part of a record without its key, which it changes.
ContentHash SharedRecordHash(ItemRecord& bare)
{
    KeepShared(bare);
    ContentHash hash;
    hash.Add(EncodeRecord(bare));
    return hash;
}

std::uint64_t WithDays(ContentHash hash, const std::vector<PackedDate>& days)
{
    for (const PackedDate day : days) hash.Add(std::uint64_t{day});
    return hash.Value();
}

// The item's parts, and its record when `keepRecord`, its days and content
// still to come; `bare` is left with the record without its key.
ScheduleItem ItemWithoutDays(const ItemRecord& item, std::uint32_t serial, ItemRecord& bare, bool keepRecord = true)
{
    WithoutKey(item, bare);
    return {serial,
            item.ItemDate,
            item.HasTime,
            item.StartTime,
            keepRecord ? EncodedTightly(bare) : std::vector<std::uint8_t>(),
            {},
            0,
            FingerprintOf(item)};
}

// What every record of one item shares.
using ItemRecordsKey = std::tuple<std::uint32_t, PackedDate, std::uint8_t, std::uint16_t>;

struct ItemRecordsKeyHash {
    std::size_t operator()(const ItemRecordsKey& key) const
    {
        const auto [serial, itemDate, hasTime, start] = key;
        return std::hash<std::uint64_t>()(std::uint64_t{serial} << 32 ^ std::uint64_t{itemDate} << 24 ^
                                          std::uint64_t{hasTime} << 16 ^ start);
    }
};

}  // namespace

std::uint64_t SharedContentHash(const ItemRecord& item, const std::vector<PackedDate>& days)
{
    ItemRecord bare;
    WithoutKey(item, bare);
    return WithDays(SharedRecordHash(bare), days);
}

ItemFingerprint FingerprintOf(const ItemRecord& item)
{
    ItemFingerprint print;
    print.title = HashOf(FieldBytes(item.Title));
    print.location = HashOf(FieldBytes(item.Location));
    print.memo = HashOf(std::string_view(item.Memo.bytes, item.Memo.length));
    print.itemDate = item.ItemDate;
    print.start = item.HasTime ? 0x10000u | item.StartTime : 0;
    print.rule = HashOf(std::string_view(reinterpret_cast<const char*>(item.RepeatRule.bytes), item.RepeatRule.length));
    return print;
}

ScheduleItem ScheduleItemOf(const ItemRecord& item, std::vector<PackedDate> days, std::uint32_t serial)
{
    ItemRecord bare;
    ScheduleItem read = ItemWithoutDays(item, serial, bare);
    read.content = WithDays(SharedRecordHash(bare), days);
    read.days = std::move(days);
    return read;
}

std::optional<std::vector<ScheduleItem>> ReadScheduleItems(ScheduleStore& store, ItemRecord& item, bool keepRecords,
                                                           std::size_t expected)
{
    // The first record of each item stands for it; the others add their day.
    std::vector<ScheduleItem> items;
    std::vector<ContentHash> hashes;
    items.reserve(expected);
    hashes.reserve(expected);
    ItemRecord bare;
    // Every record of one item has its serial, first day and start; items
    // that share all three cannot be told apart by the store either.
    std::unordered_map<ItemRecordsKey, std::size_t, ItemRecordsKeyHash> index;
    index.reserve(expected);
    RangeFilter everything;
    everything.afterChecked = true;
    ComputeInterval(everything);
    const bool read = ScanRange<ItemRecord>(store, item, everything, [&](ItemRecord& record) {
        const auto [at, fresh] =
            index.try_emplace({record.Serial, record.ItemDate, record.HasTime, record.StartTime}, items.size());
        if (fresh) {
            items.push_back(ItemWithoutDays(record, record.Serial, bare, keepRecords));
            hashes.push_back(SharedRecordHash(bare));
        }
        items[at->second].days.push_back(record.KeyDate);
        return ScanStep::Next;
    });
    if (!read) return std::nullopt;
    for (std::size_t i = 0; i < items.size(); ++i) items[i].content = WithDays(hashes[i], items[i].days);
    return items;
}

std::vector<PackedDate> OccurrenceStarts(const ItemRecord& item, const std::vector<PackedDate>& days)
{
    std::vector<PackedDate> starts;
    PackedDate lastCovered = 0;
    for (const PackedDate day : days) {
        if (!starts.empty() && day <= lastCovered) continue;
        starts.push_back(day);
        lastCovered = day;
        for (int i = 1; i < item.ConsecutiveDays; ++i) NextDay(lastCovered);
    }
    return starts;
}

}  // namespace dz
