/*
 * Converts a repeat rule between its fields and the fixed byte positions of a stored ShortBlob.
 * Decoding reads every position whatever the length byte says, and encoding writes every position
 * whatever `present` says. Two-byte values pass through ReadWord and WriteWord, low byte first.
 */
#include "repeat/repeat_rule.h"

namespace dz {

namespace {

// Positions in ShortBlob::bytes, which start after the length byte.
enum RuleByte : int {
    KindByte = 0,
    IntervalByte = 1,
    // A two-byte field takes its position and the next one, so StartBytes covers bytes 2 and 3.
    // The last byte used is 12, which gives the 13 of StoredRuleLength.
    StartBytes = 2,
    EndBytes = 4,
    WeekdaysByte = 6,
    ByPositionByte = 7,
    MonthDayBytes = 8,
    WeeksByte = 10,
    MonthsBytes = 11,
};

std::uint16_t ReadWord(const ShortBlob& blob, int at)
{
    // Example: bytes 0x34 then 0x12 read back as 0x1234.
    return static_cast<std::uint16_t>(blob.bytes[at] | blob.bytes[at + 1] << 8);
}

void WriteWord(ShortBlob& blob, int at, std::uint16_t value)
{
    blob.bytes[at] = static_cast<std::uint8_t>(value & 0xFF);
    blob.bytes[at + 1] = static_cast<std::uint8_t>(value >> 8);
}

}  // namespace

RepeatRule DecodeRepeatRule(const ShortBlob& blob)
{
    RepeatRule rule;
    rule.present = blob.length != 0;
    // A kind byte that names no RepeatKind is kept as it is. FirstOccurrence and NextOccurrence
    // treat such a kind as not repeating.
    rule.kind = static_cast<RepeatKind>(blob.bytes[KindByte]);
    rule.interval = blob.bytes[IntervalByte];
    rule.start = ReadWord(blob, StartBytes);
    rule.end = ReadWord(blob, EndBytes);
    rule.weekdays = blob.bytes[WeekdaysByte];
    rule.byPosition = blob.bytes[ByPositionByte] != 0;
    rule.monthDay = ReadWord(blob, MonthDayBytes);
    rule.weeks = blob.bytes[WeeksByte];
    rule.months = ReadWord(blob, MonthsBytes);
    return rule;
}

ShortBlob EncodeRepeatRule(const RepeatRule& rule)
{
    ShortBlob blob;
    // An absent rule is still written in full, with a length of 0.
    blob.length = rule.present ? StoredRuleLength : 0;
    blob.bytes[KindByte] = static_cast<std::uint8_t>(rule.kind);
    blob.bytes[IntervalByte] = rule.interval;
    WriteWord(blob, StartBytes, rule.start);
    WriteWord(blob, EndBytes, rule.end);
    blob.bytes[WeekdaysByte] = rule.weekdays;
    blob.bytes[ByPositionByte] = rule.byPosition ? 1 : 0;
    WriteWord(blob, MonthDayBytes, rule.monthDay);
    blob.bytes[WeeksByte] = rule.weeks;
    WriteWord(blob, MonthsBytes, rule.months);
    return blob;
}

}  // namespace dz
