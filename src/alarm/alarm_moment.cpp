#include "alarm/alarm_moment.h"

namespace dz {

namespace {

constexpr int kMinutesPerDay = 24 * 60;

// Records come from files, so a damaged date is refused rather than stepped.
bool IsSteppableDate(PackedDate date)
{
    const int day = DayOf(date);
    return YearOf(date) != 0 && day >= 1 && day <= DaysInMonth(date);
}

PackedDate DateOf(const Today& now) { return MakePackedDate(now.year, now.month, now.day); }

}  // namespace

std::optional<AlarmMoment> MomentAfterMidnight(PackedDate date, int minutes)
{
    if (!IsSteppableDate(date)) return std::nullopt;
    // Stepping stops at the ends of the encoding; a step that changes
    // nothing means the moment lies beyond them.
    while (minutes < 0) {
        const PackedDate before = date;
        PreviousDay(date);
        if (date == before) return std::nullopt;
        minutes += kMinutesPerDay;
    }
    while (minutes >= kMinutesPerDay) {
        const PackedDate before = date;
        NextDay(date);
        if (date == before) return std::nullopt;
        minutes -= kMinutesPerDay;
    }
    return AlarmMoment{date, MinutesToTime(minutes)};
}

std::optional<AlarmMoment> AlarmMomentOf(PackedDate keyDate, PackedTime startTime, int leadMinutes)
{
    return MomentAfterMidnight(keyDate, TimeToMinutes(startTime) - leadMinutes);
}

bool StillToCome(const AlarmMoment& moment, const Today& now)
{
    return moment > AlarmMoment{DateOf(now), MakePackedTime(now.hour, now.minute)};
}

std::optional<AlarmMoment> MinuteOf(const Today& now)
{
    if (now.year < FirstYear || now.year > LastYear) return std::nullopt;
    return MomentAfterMidnight(DateOf(now), now.hour * 60 + now.minute);
}

std::optional<AlarmMoment> SnoozeMoment(const Today& now, int minutes)
{
    return MomentAfterMidnight(DateOf(now), now.hour * 60 + now.minute + minutes);
}

}  // namespace dz
