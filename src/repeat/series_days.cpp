/*
 * Walks the days a save or a delete touches. The outer loop steps through occurrences with
 * NextOccurrence and skips left-out first days. The inner loop spreads each occurrence over its
 * consecutive days. Both loops stop as soon as `visit` returns false.
 */
#include "repeat/series_days.h"

#include "repeat/bounded_steps.h"
#include "repeat/occurrences.h"

#include <algorithm>
#include <optional>

namespace dz {

namespace {

bool ForEachDayOfOccurrence(const SeriesDays& series, PackedDate occurrence,
                            const std::function<bool(PackedDate)>& visit)
{
    // Without `all`, or for a one-day occurrence, only the occurrence's own day comes. That is why
    // a 0-day item still gets its lone day when `all` is false.
    if (!series.all || series.consecutiveDays == 1) return visit(occurrence);
    std::optional<PackedDate> day = occurrence;
    // Example: 3 days from the 30th of a 31-day month visit the 30th, the 31st and the next
    // month's 1st. At LastDate the next day is nothing, so the loop ends early and returns true.
    for (int counted = 0; day && counted < series.consecutiveDays; ++counted) {
        if (!visit(*day)) return false;
        day = DaysAfter(*day, 1);
    }
    return true;
}

}  // namespace

bool ForEachSeriesDay(const SeriesDays& series, const std::function<bool(PackedDate)>& visit)
{
    if (!series.all || !series.rule.present) return ForEachDayOfOccurrence(series, series.lone, visit);
    for (std::optional<PackedDate> occurrence = series.firstOccurrence; occurrence;
         occurrence = NextOccurrence(series.rule, *occurrence)) {
        // binary_search needs leftOut sorted, which SeriesDays asks of it.
        if (std::ranges::binary_search(series.leftOut, *occurrence)) continue;
        if (!ForEachDayOfOccurrence(series, *occurrence, visit)) return false;
    }
    return true;
}

}  // namespace dz
