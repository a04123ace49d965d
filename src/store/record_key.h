#pragma once

#include "store/item_record.h"

#include <compare>
#include <concepts>
#include <cstdint>
#include <optional>
#include <span>

namespace dz {

// The sort key of stored records, compared field by field as unsigned
// numbers: by date, then untimed before timed, then by start time, then by
// the serial of the save that wrote them.
struct RecordKey {
    std::uint16_t keyDate = 0;
    std::uint8_t hasTime = 0;
    std::uint16_t startTime = 0;
    std::uint32_t serial = 0;

    friend auto operator<=>(const RecordKey&, const RecordKey&) = default;
};

template <class Record>
requires std::same_as<Record, ItemRecord> || std::same_as<Record, ScanRecord> RecordKey KeyOf(const Record& record)
{
    return {record.KeyDate, record.HasTime, record.StartTime, record.Serial};
}

// Sets the key fields a store seeks by.
template <class Record>
requires std::same_as<Record, ItemRecord> || std::same_as<Record, ScanRecord>
void SetKey(Record& record, const RecordKey& key)
{
    record.KeyDate = key.keyDate;
    record.HasTime = key.hasTime;
    record.StartTime = key.startTime;
    record.Serial = key.serial;
}

// The key of an encoded record body, read from the key fields' places in it;
// nullopt when the body is too short to hold them.
std::optional<RecordKey> ReadRecordKey(std::span<const std::uint8_t> body);

}  // namespace dz
