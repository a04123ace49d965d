#include "alarm/next_alarm.h"

#include "alarm/alarm_scan_store.h"
#include "seams/clock.h"

#include <algorithm>

namespace dz {

namespace {

constexpr PackedTime kMidnightAfter = MakePackedTime(24, 0);

// Every record keyed on `keyDate` or later rings at this moment or later:
// no start time lies before the day's midnight, no lead is longer. Nothing
// for a damaged date, which bounds nothing.
std::optional<AlarmMoment> EarliestFrom(PackedDate keyDate) { return MomentAfterMidnight(keyDate, -kLongestLead); }

// The first key date of the index whose records can ring no earlier than
// `wanted` turns down, so that the reading stops there rather than at the
// end. Past every date while `wanted` takes them all. A damaged date bounds
// nothing; the search may then stop at a later date than the first it
// turns down, never at an earlier one, so the walk still checks each record
// it decodes. When the index cannot be read the store closes, and the
// reading stops anyway.
template <typename Wanted>
std::uint32_t StopKeyDate(AlarmScanStore& scan, Wanted& wanted)
{
    return scan
        .FirstIndexedDate([&wanted](std::uint32_t keyDate) {
            const std::optional<AlarmMoment> earliest = EarliestFrom(static_cast<PackedDate>(keyDate));
            return earliest && !wanted(*earliest);
        })
        .value_or(kPastEveryKeyDate);
}

// Reads the records in key order from those of `firstKey` that start after
// its midnight, while `wanted` holds for the earliest moment a record of
// the next key date can ring at, and hands every alarmed one with its
// moment to `visit`. Records whose alarm is off are passed over undecoded.
// False when no schedule is open or a read failed (the store has then told
// the user).
template <typename Wanted, typename Visit>
bool WalkAlarms(AlarmScanStore& scan, PackedDate firstKey, Wanted wanted, Visit visit)
{
    if (!scan.FollowMainStore()) return false;
    ScanRecord& record = scan.Scanned();
    record = {};
    record.KeyDate = firstKey;
    record.HasTime = 1;
    record.StartTime = kMidnightAfter;
    scan.SeekKey();
    while (scan.ReadNextWanted(StoredRecordFilter::Flagged(FieldSlot::AlarmEnabled), StopKeyDate(scan, wanted))) {
        const std::optional<AlarmMoment> earliest = EarliestFrom(record.KeyDate);
        if (earliest && !wanted(*earliest)) break;
        if (!record.AlarmEnabled) continue;
        if (const std::optional<AlarmMoment> moment = AlarmMomentOf(record.KeyDate, record.StartTime, record.LeadTime))
            visit(*moment, record);
    }
    return scan.IsOpen();
}

PackedDate DayBefore(PackedDate date)
{
    PreviousDay(date);
    return date;
}

}  // namespace

std::optional<NextAlarm> FindNextAlarm(AlarmScanStore& scan, const Clock& clock)
{
    const Today now = ReadToday(clock);
    if (now.year < FirstYear || now.year > LastYear) return std::nullopt;
    // Items of yesterday that start after its midnight are the first that
    // can still ring.
    std::optional<NextAlarm> best;
    const bool read = WalkAlarms(
        scan, DayBefore(MakePackedDate(now.year, now.month, now.day)),
        [&best](const AlarmMoment& earliest) { return !best || !(best->moment < earliest); },
        [&best, &now](const AlarmMoment& moment, const ScanRecord& record) {
            if (StillToCome(moment, now) && (!best || moment < best->moment)) best = NextAlarm{moment, record};
        });
    if (!read) return std::nullopt;
    return best;
}

std::vector<NextAlarm> FindAlarmsBetween(AlarmScanStore& scan, const AlarmMoment& after, const AlarmMoment& upTo)
{
    std::vector<NextAlarm> found;
    const bool read = WalkAlarms(
        scan, DayBefore(after.date), [&upTo](const AlarmMoment& earliest) { return !(upTo < earliest); },
        [&](const AlarmMoment& moment, const ScanRecord& record) {
            if (after < moment && !(upTo < moment)) found.push_back({moment, record});
        });
    if (!read) return {};
    std::stable_sort(found.begin(), found.end(),
                     [](const NextAlarm& a, const NextAlarm& b) { return a.moment < b.moment; });
    return found;
}

}  // namespace dz
