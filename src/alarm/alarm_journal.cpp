/*
 * Stores the alarm journal as two settings values: the last-run minute as fixed 16-character text,
 * and the snoozes one a line as moment, a blank and escaped text. Load parses each value on its
 * own and drops any entry that fails to parse. Save writes them back in the same shape. RecordRun
 * and EarliestSnooze work only on the loaded fields.
 */
#include "alarm/alarm_journal.h"

#include "alarm/escaped_line.h"
#include "alarm/own_value.h"

#include <algorithm>
#include <cstdio>

namespace dz {

namespace {

// "2001-11-28 09:45"; the snoozes one a line, the moment, a blank, then the
// escaped text.
constexpr std::string_view kLastRunName = "AlarmLastRun";
constexpr std::string_view kSnoozesName = "AlarmSnoozes";
constexpr std::size_t kMomentLength = 16;

// Builds the 16-character shape ParsedMoment reads back when the year has four digits; for
// example, 585 minutes gives hour 585 / 60 = 9 and minute 585 % 60 = 45, written "09:45".
std::u16string MomentText(const AlarmMoment& moment)
{
    char text[64];
    const int minutes = TimeToMinutes(moment.time);
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d", YearOf(moment.date), MonthOf(moment.date),
                  DayOf(moment.date), minutes / 60, minutes % 60);
    return std::u16string(text, text + std::char_traits<char>::length(text));
}

// Walks the shape one character at a time: digits build up the current field, and each separator
// must match exactly and moves on to the next field, so "09:45" gives hour 9 and minute 45.
std::optional<AlarmMoment> ParsedMoment(std::u16string_view text)
{
    constexpr std::string_view kShape = "0000-00-00 00:00";
    // The length check keeps every later index inside the text.
    if (text.size() != kMomentLength) return std::nullopt;
    int fields[5] = {};
    int field = 0;
    for (std::size_t i = 0; i < kMomentLength; ++i) {
        if (kShape[i] != '0') {
            if (text[i] != static_cast<char16_t>(kShape[i])) return std::nullopt;
            ++field;
            continue;
        }
        if (text[i] < u'0' || text[i] > u'9') return std::nullopt;
        fields[field] = fields[field] * 10 + (text[i] - u'0');
    }
    const auto [year, month, day, hour, minute] = fields;
    // The day is not range-checked here; MomentAfterMidnight refuses a day beyond its month's
    // length.
    if (year < FirstYear || year > LastYear || month < 1 || month > 12 || hour > 23 || minute > 59) return std::nullopt;
    const PackedDate date = MakePackedDate(year, month, day);
    const std::optional<AlarmMoment> moment = MomentAfterMidnight(date, hour * 60 + minute);
    // Hour and minute stay under one day, so the result must land on the parsed date itself.
    if (!moment || moment->date != date) return std::nullopt;
    return moment;
}

}  // namespace

// A value that is absent leaves lastRun empty or the snooze list empty.
AlarmJournal AlarmJournal::Load(SettingsBackend& backend)
{
    AlarmJournal journal;
    if (const std::optional<std::u16string> lastRun = ReadOwnValue(backend, kLastRunName))
        journal.lastRun = ParsedMoment(*lastRun);
    if (const std::optional<std::u16string> snoozes = ReadOwnValue(backend, kSnoozesName)) {
        ForEachLine(*snoozes, [&journal](std::u16string_view line) {
            // A line needs the blank right after the moment; a 17-character line still loads, with
            // empty text.
            if (line.size() <= kMomentLength || line[kMomentLength] != u' ') return;
            const std::optional<AlarmMoment> moment = ParsedMoment(line.substr(0, kMomentLength));
            const std::optional<std::u16string> text = UnescapedLine(line.substr(kMomentLength + 1));
            if (moment && text) journal.snoozes.push_back({*moment, *text});
        });
    }
    return journal;
}

// The snooze value is written even when empty, so cleared snoozes replace the stored list, while
// an absent lastRun leaves its stored value as it was.
bool AlarmJournal::Save(SettingsBackend& backend) const
{
    std::u16string snoozeLines;
    for (const Snooze& snooze : snoozes)
        snoozeLines += MomentText(snooze.moment) + u" " + EscapedLine(snooze.text) + u"\n";
    // Evaluated before the snooze write, so both writes are attempted even when one fails.
    const bool lastRunWritten = !lastRun || WriteOwnValue(backend, kLastRunName, MomentText(*lastRun));
    return WriteOwnValue(backend, kSnoozesName, snoozeLines) && lastRunWritten;
}

// Sets lastRun to the minute before now. For example, at 09:45 a lastRun of 09:40 becomes 09:44,
// while a lastRun of 09:45 is kept because it is neither earlier than 09:44 nor later than now.
void AlarmJournal::RecordRun(const Today& now)
{
    const std::optional<AlarmMoment> current = MinuteOf(now);
    if (!current) return;
    // At 0:00 this steps back to 23:59 of the previous day.
    const std::optional<AlarmMoment> before = MomentAfterMidnight(current->date, TimeToMinutes(current->time) - 1);
    if (!before) return;
    if (!lastRun || *lastRun < *before || *current < *lastRun) lastRun = before;
}

std::optional<AlarmMoment> AlarmJournal::EarliestSnooze() const
{
    if (snoozes.empty()) return std::nullopt;
    // On a tie between equal moments, the first in list order is taken.
    return std::min_element(snoozes.begin(), snoozes.end(),
                            [](const Snooze& a, const Snooze& b) { return a.moment < b.moment; })
        ->moment;
}

}  // namespace dz
