#pragma once

#include "calendar/packed_date.h"
#include "store/item_record.h"

#include <cstdint>

namespace dz {

// How often an item comes back; the values are those of the stored kind byte.
enum class RepeatKind : std::uint8_t {
    None = 0,
    Daily = 1,
    Weekly = 2,
    Monthly = 3,
    Yearly = 4,
};

// The length byte of a stored rule that is present: the count of rule bytes
// that follow it.
inline constexpr std::uint8_t StoredRuleLength = 13;

// The repeat rule that every record of a repeating item carries, so that any
// one record is enough to rewrite or delete the whole series. All fields are
// kept whatever the kind; each kind reads only its own:
//   daily    interval, start, end
//   weekly   and the weekday set
//   monthly  and the day of monthDay, or by position the week and weekday sets
//   yearly   and the month and day of monthDay, or by position the month,
//            week and weekday sets
// A set holds MaskBit(n) for each member n: weekday w (0 Sunday) is bit w,
// week k of a month (WeekOfMonth k, days 7k + 1 .. 7k + 7) bit k, month m
// bit m - 1.
struct RepeatRule {
    bool present = false;  // the item repeats; the other fields mean nothing otherwise
    RepeatKind kind = RepeatKind::None;
    std::uint8_t interval = 0;  // every N days, weeks, months or years
    PackedDate start = 0;
    PackedDate end = 0;  // the last date an occurrence may have
    std::uint8_t weekdays = 0;
    bool byPosition = false;  // monthly and yearly rules follow the sets, not monthDay
    PackedDate monthDay = 0;  // year-less month/day; monthly rules read only its day
    std::uint8_t weeks = 0;
    std::uint16_t months = 0;

    bool operator==(const RepeatRule&) const = default;
};

// The stored form is a length byte followed by the rule bytes in the order of
// the fields above, 16-bit values low byte first. Any non-zero length means a
// present rule, so that a record damaged in that byte still counts as
// repeating. Every field is written and read whether or not the rule is
// present, so a rule survives the round trip byte for byte (a position flag
// other than 0 or 1 comes back as 1).
RepeatRule DecodeRepeatRule(const ShortBlob& blob);
ShortBlob EncodeRepeatRule(const RepeatRule& rule);

}  // namespace dz
