#pragma once

#include "calendar/unicode_text.h"
#include "exchange/calendar_import.h"
#include "exchange/exchange_bench.h"
#include "exchange/schedule_holds.h"
#include "fakes/scoped_environment.h"
#include "platform/calendar_events.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace dz::exchange_test {

// Runs a test in a fixed local zone, so that times of other zones fall on
// known local times; the zone the process had comes back afterwards.
class LocalZone {
public:
    explicit LocalZone(const char* zone) : zone_(std::in_place, "TZ", zone) { tzset(); }
    ~LocalZone()
    {
        zone_.reset();
        tzset();
    }
    LocalZone(const LocalZone&) = delete;
    LocalZone& operator=(const LocalZone&) = delete;

private:
    std::optional<ScopedEnvironment> zone_;
};

inline std::string TimeText(PackedTime time)
{
    const int minute = time % 64;
    return std::to_string(time / 64) + (minute < 10 ? ":0" : ":") + std::to_string(minute);
}

// A stored record as one line: its day, times (None untimed), days, flags (S secret, T
// ToDo, R repeats, A and the lead for an alarm) and title.
inline std::string RecordLine(const ItemRecord& record, const CodePage& codePage)
{
    // An untimed item's times are the defaults it was given, not its own.
    const std::string times =
        record.HasTime ? TimeText(record.StartTime) + '-' + TimeText(record.EndTime) : std::string("None");
    std::string line =
        repeat_test::DatesText({record.KeyDate}) + ' ' + times + " d" + std::to_string(record.ConsecutiveDays) + ' ';
    if (record.Secret) line += 'S';
    if (record.ToDo) line += 'T';
    if (record.RepeatRule.length) line += 'R';
    if (record.AlarmEnabled) line += 'A' + std::to_string(record.LeadTime);
    return line + ' ' + Utf16ToUtf8(codePage.ToWide(record.Title));
}

// Imports a calendar's text into the bench's schedule, storing series that
// are no rule of ours as single items up to `until`.
inline CalendarImport ImportCalendar(ExchangeBench& bench, const std::string& text, PackedDate until)
{
    const std::optional<CalendarReading> reading = ReadCalendarEvents(text);
    EXPECT_TRUE(reading.has_value());
    if (!reading) return {};
    CalendarImport import = ItemsOfCalendar(
        *reading, bench.codePage, bench.change.settings,
        [&](const ItemRecord& item) { return ScheduleHolds(bench.change.store, bench.change.item, item); }, until);
    EXPECT_TRUE(StoreImportedItems(bench.change.context, import.items, import.leftOut));
    return import;
}

inline std::vector<std::string> RecordLines(const ExchangeBench& bench)
{
    std::vector<std::string> lines;
    for (const ItemRecord& record : bench.change.Records()) lines.push_back(RecordLine(record, bench.codePage));
    return lines;
}

}  // namespace dz::exchange_test
