/*
 * Shared fixtures for the alarm tests: three fixed dates around 2001/11/28, a builder for timed
 * items with their alarm on, and moment text matching the tests' expected strings. AlarmBench
 * extends the store bench with a fake clock, settings, a settings backend, an alarm journal, a
 * recording wake-up service and a scan store over the bench's main store. Tests open a schedule,
 * set the clock, then call the alarm code through Services() or Schedule().
 */
#pragma once

#include "alarm/alarm_journal.h"
#include "alarm/alarm_moment.h"
#include "alarm/alarm_scan_store.h"
#include "alarm/wake_ups.h"
#include "calendar/date_text.h"
#include "calendar/time_text.h"
#include "calendar/unicode_text.h"
#include "fakes/fake_clock.h"
#include "fakes/fake_settings_backend.h"
#include "fakes/recording_wake_up_service.h"
#include "settings/settings.h"
#include "store/store_bench.h"

#include <string>
#include <string_view>
#include <vector>

namespace dz::alarm_test {

inline constexpr PackedDate kToday = MakePackedDate(2001, 11, 28);
inline constexpr PackedDate kYesterday = MakePackedDate(2001, 11, 27);
inline constexpr PackedDate kTomorrow = MakePackedDate(2001, 11, 29);

// A timed item with its alarm on.
inline ItemRecord Alarmed(PackedDate date, int hour, int minute, int lead, std::string_view title,
                          std::string_view location = {}, std::uint32_t serial = 1)
{
    ItemRecord item =
        store_test::Item(date, title, 1, static_cast<std::uint16_t>(MakePackedTime(hour, minute)), serial);
    record_test::SetText(item.Location, location);
    item.AlarmEnabled = 1;
    // The lead is stored in a byte, so tests pass leads from 0 to 255.
    item.LeadTime = static_cast<std::uint8_t>(lead);
    return item;
}

// "Y/M/D H:MM" of a moment, as people write it.
inline std::string MomentText(PackedDate date, PackedTime time)
{
    // Joins the date and the 24-hour time with one blank and converts the result to UTF-8, so
    // expectations read like "2001/11/28 9:44".
    return Utf16ToUtf8(FormatDate(date) + u" " + FormatTime24(time));
}

inline std::string MomentText(const LocalTime& moment)
{
    return MomentText(MakePackedDate(moment.year, moment.month, moment.day),
                      MakePackedTime(moment.hour, moment.minute));
}

// A schedule in a temporary folder, its scan store, the settings, the
// alarm journal and a recording wake-up service, with the clock at
// 2001/11/28 9:00.
struct AlarmBench : store_test::StoreBench {
    FakeClock clock;
    RecordingWakeUpService wakeUps;
    Settings settings;
    FakeSettingsBackend backend;
    AlarmJournal journal;
    // Built after the base class, so the main store it is given already exists.
    AlarmScanStore scan{main};

    AlarmBench() { settings.ExecuteName = u"/opt/duzarodivaz"; }

    void SetClock(PackedDate date, int hour, int minute)
    {
        // Seconds are set to zero, so the set minute fixes the whole clock.
        clock.now = {YearOf(date), MonthOf(date), DayOf(date), hour, minute, 0};
    }

    AlarmServices Services() { return {settings, journal, backend, wakeUps, clock, ui, codePage}; }
    void Schedule() { ScheduleNextAlarm(scan, Services()); }
};

}  // namespace dz::alarm_test
