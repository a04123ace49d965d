#include "exchange/series_pieces.h"

#include "repeat/occurrences.h"

#include <algorithm>
#include <set>

namespace dz {

namespace {

// The days the rule gives from its first occurrence anchored on `from`,
// leaving out those before `from`.
std::vector<PackedDate> DaysOfRule(const RepeatRule& rule, PackedDate from)
{
    std::vector<PackedDate> days;
    for (std::optional<PackedDate> day = FirstOccurrence(rule, from); day; day = NextOccurrence(rule, *day))
        if (*day >= from) days.push_back(*day);
    return days;
}

// A stretch of occurrences at one time of day, on days of the rule with
// only excepted days between them.
struct Stretch {
    std::vector<CalendarMoment> held;
    std::vector<PackedDate> gaps;     // excepted days between held ones
    std::vector<PackedDate> waiting;  // excepted days after the last held one
};

// The stretch as one piece when a rule of its own, started on its first
// day and ended on its last, gives exactly its days and gaps; else as lone
// pieces.
void AddStretch(const RepeatRule& rule, const Stretch& stretch, std::vector<SeriesPiece>& pieces)
{
    if (stretch.held.empty()) return;
    if (stretch.held.size() > 1) {
        RepeatRule own = rule;
        own.start = stretch.held.front().date;
        own.end = stretch.held.back().date;
        std::vector<PackedDate> expected = stretch.gaps;
        for (const CalendarMoment& moment : stretch.held) expected.push_back(moment.date);
        std::ranges::sort(expected);
        if (FirstOccurrence(own, own.start) == own.start && DaysOfRule(own, own.start) == expected) {
            pieces.push_back({stretch.held.front(), own, stretch.gaps});
            return;
        }
    }
    for (const CalendarMoment& moment : stretch.held) pieces.push_back({moment, std::nullopt, {}});
}

}  // namespace

std::vector<SeriesPiece> PiecesOfSeries(const RepeatRule& rule, const std::vector<CalendarMoment>& occurrences,
                                        const std::vector<CalendarMoment>& excepted)
{
    std::vector<SeriesPiece> pieces;
    if (occurrences.empty()) return pieces;
    std::set<PackedDate> exceptedDays;
    for (const CalendarMoment& moment : excepted) exceptedDays.insert(moment.date);
    RepeatRule whole = rule;
    whole.end = occurrences.back().date;
    Stretch stretch;
    const auto close = [&] {
        AddStretch(whole, stretch, pieces);
        stretch = {};
    };
    auto next = occurrences.begin();
    const auto alone = [&](auto until) {
        for (; next != occurrences.end() && until(*next); ++next) pieces.push_back({*next, std::nullopt, {}});
    };
    for (const PackedDate day : DaysOfRule(whole, occurrences.front().date)) {
        alone([day](const CalendarMoment& moment) { return moment.date < day; });
        if (next != occurrences.end() && next->date == day) {
            if (!stretch.held.empty() && next->minutes != stretch.held.front().minutes) close();
            stretch.gaps.insert(stretch.gaps.end(), stretch.waiting.begin(), stretch.waiting.end());
            stretch.waiting.clear();
            stretch.held.push_back(*next);
            ++next;
            // A second occurrence of the day stands alone.
            alone([day](const CalendarMoment& moment) { return moment.date == day; });
        } else if (exceptedDays.contains(day)) {
            if (!stretch.held.empty()) stretch.waiting.push_back(day);
        } else {
            // A day the rule gives but the series never had: the rule does
            // not describe the series across it.
            close();
        }
    }
    close();
    alone([](const CalendarMoment&) { return true; });
    std::ranges::stable_sort(pieces, {}, &SeriesPiece::start);
    return pieces;
}

}  // namespace dz
