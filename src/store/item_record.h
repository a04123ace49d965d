#pragma once

#include <cstddef>
#include <cstdint>

namespace dz {

// The most bytes each stored text or blob keeps.
inline constexpr std::size_t kTitleSize = 64;
inline constexpr std::size_t kLocationSize = 32;
inline constexpr std::size_t kMemoSize = 4096;
inline constexpr std::size_t kRepeatRuleSize = 14;

// A text too long for a one-byte length: the length, the code-page bytes and
// room for a terminating zero after them.
struct LongText {
    std::uint16_t length = 0;
    char bytes[kMemoSize + 1] = {};
};

// Raw bytes behind a one-byte length; no terminator.
struct ShortBlob {
    std::uint8_t length = 0;
    std::uint8_t bytes[kRepeatRuleSize] = {};
};

// One item as the store reads and writes it: the values the item schema
// binds, plus the colour and icon taken from the memo's tags on decoding.
// Texts are in the device code page and end with a zero byte. Dates are
// PackedDate and times PackedTime values; flags hold 0 or 1.
//
// The program has one current ItemRecord (Program::item), bound to the main
// store, and only the main thread touches it. Who writes it, and when:
// - the main store's reads (SeekKey, ReadNext, ReadExact) decode into it,
//   so every paint of a calendar view overwrites it;
// - a paste decodes the clipboard's item into it and stores it at once;
// - the input screen fills it when it is shown and owns it until it commits
//   or leaves. Meanwhile no calendar view may be drawn, or a read would
//   overwrite what the user typed: the main window draws the current screen
//   only, also after a background save or at midnight.
// A background run never reads it: its record is encoded before the run
// starts, and the working copy reads through the ScanRecord.
struct ItemRecord {
    char Title[kTitleSize + 1] = {};
    std::uint16_t StartTime = 0;
    std::uint16_t EndTime = 0;
    char Location[kLocationSize + 1] = {};
    std::int32_t AlarmEnabled = 0;
    std::uint8_t LeadTime = 0;  // minutes before StartTime
    LongText Memo;
    std::uint16_t ItemDate = 0;  // the item's first day
    std::uint8_t ConsecutiveDays = 0;
    ShortBlob RepeatRule;  // length 0 when the item does not repeat
    std::int32_t ShowInMonth = 0;
    std::int32_t ShowInWeek = 0;
    std::int32_t ShowInDay = 0;
    std::int32_t Gray = 0;
    std::int32_t ToDo = 0;
    std::int32_t Secret = 0;
    std::uint8_t HasTime = 0;
    std::uint16_t KeyDate = 0;  // the day this stored record is for
    std::uint32_t Serial = 0;   // the store generation of the save that wrote it
    int ItemColor = 0;          // colour category 0..7
    int ItemIcon = -1;          // icon 0..31, or -1 for none
};

// The few values that scans for alarms, inserts, deletes and range filters
// look at, so that they can read records without touching the ItemRecord.
struct ScanRecord {
    char Title[kTitleSize + 1] = {};
    std::uint16_t StartTime = 0;
    char Location[kLocationSize + 1] = {};
    std::int32_t AlarmEnabled = 0;
    std::uint8_t LeadTime = 0;
    std::int32_t ToDo = 0;
    std::int32_t Secret = 0;
    std::uint8_t HasTime = 0;
    std::uint16_t KeyDate = 0;
    std::uint32_t Serial = 0;
};

}  // namespace dz
