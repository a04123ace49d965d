#include "alarm/next_alarm.h"

#include "alarm/alarm_scan_store.h"
#include "platform/clock.h"

namespace dz {

namespace {

constexpr PackedTime kMidnightAfter = MakePackedTime(24, 0);

// Every record keyed on `keyDate` or later rings at this moment or later:
// no start time lies before the day's midnight, no lead is longer. Nothing
// for a damaged date, which bounds nothing.
std::optional<AlarmMoment> EarliestFrom(PackedDate keyDate) { return MomentAfterMidnight(keyDate, -kLongestLead); }

}  // namespace

std::optional<NextAlarm> FindNextAlarm(AlarmScanStore& scan, const Clock& clock)
{
    const Today now = ReadToday(clock);
    if (now.year < FirstYear || now.year > LastYear) return std::nullopt;
    if (!scan.FollowMainStore()) return std::nullopt;
    PackedDate yesterday = MakePackedDate(now.year, now.month, now.day);
    PreviousDay(yesterday);

    // Items of yesterday that start after its midnight are the first that
    // can still ring.
    ScanRecord& record = scan.Scanned();
    record = {};
    record.KeyDate = yesterday;
    record.HasTime = 1;
    record.StartTime = kMidnightAfter;
    scan.SeekKey();

    std::optional<NextAlarm> best;
    while (!scan.AtEnd() && scan.ReadNext()) {
        if (best) {
            const std::optional<AlarmMoment> earliest = EarliestFrom(record.KeyDate);
            if (earliest && best->moment < *earliest) break;
        }
        if (!record.AlarmEnabled) continue;
        const std::optional<AlarmMoment> moment = AlarmMomentOf(record.KeyDate, record.StartTime, record.LeadTime);
        if (!moment || !StillToCome(*moment, now)) continue;
        if (!best || *moment < best->moment) best = NextAlarm{*moment, record};
    }
    // A read that failed has closed the store and told the user.
    if (!scan.IsOpen()) return std::nullopt;
    return best;
}

}  // namespace dz
