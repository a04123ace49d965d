/*
 * Turns the schedule's next alarm and the journal's snoozes into one wake-up, registered for the
 * program path kept in the settings. ScheduleNextAlarm clears the old wake-ups, notes and saves
 * the run, keeps the next alarm's moment and text in the settings and registers the earlier of it
 * and the first snooze. SnoozeAlarm adds a snooze and then goes through the same path.
 */
#include "alarm/wake_ups.h"

#include "alarm/alarm_journal.h"
#include "alarm/alarm_text.h"
#include "alarm/next_alarm.h"
#include "seams/ui.h"
#include "seams/wake_up_service.h"
#include "settings/settings.h"

#include <algorithm>
#include <optional>

namespace dz {

namespace {

constexpr std::u16string_view kNoProgramPathText = u"プログラムの起動パスを設定してください。";
constexpr std::u16string_view kNoProgramPathCaption = u"初期設定";

LocalTime LocalTimeOf(const AlarmMoment& moment)
{
    // The packed time keeps the minute in its low six bits and the hour above them; a time of 606
    // gives hour 9 and minute 30. Seconds are zero.
    return {YearOf(moment.date), MonthOf(moment.date), DayOf(moment.date), moment.time >> 6, moment.time & 63, 0};
}

std::optional<AlarmMoment> EarlierOf(const std::optional<AlarmMoment>& a, const std::optional<AlarmMoment>& b)
{
    // A missing side yields the other, so the result is empty only when both are.
    if (!a) return b;
    if (!b) return a;
    return std::min(*a, *b);
}

}  // namespace

void ScheduleNextAlarm(AlarmScanStore& scan, const AlarmServices& services)
{
    Settings& settings = services.settings;
    if (settings.ExecuteName.empty()) {
        services.ui.MessageBox(kNoProgramPathText, kNoProgramPathCaption, MessageButtons::Ok);
        return;
    }
    // The old wake-ups go first, so when neither an alarm nor a snooze is left, none stays
    // registered.
    ClearWakeUps(settings, services.wakeUps);
    services.journal.RecordRun(ReadToday(services.clock));
    services.journal.Save(services.settingsBackend);
    const std::optional<NextAlarm> next = FindNextAlarm(scan, services.clock);
    // When no alarm is found, the settings keep the previous alarm date, time and text.
    if (next) {
        settings.AlarmDate = next->moment.date;
        settings.AlarmTime = next->moment.time;
        settings.AlarmText = AlarmTextOf(next->item, services.codePage);
    }
    const std::optional<AlarmMoment> wakeUp =
        EarlierOf(next ? std::optional(next->moment) : std::nullopt, services.journal.EarliestSnooze());
    if (wakeUp) RegisterWakeUp(settings, services.wakeUps, *wakeUp);
}

void ClearWakeUps(const Settings& settings, WakeUpService& wakeUps) { wakeUps.Clear(settings.ExecuteName); }

bool RegisterWakeUp(const Settings& settings, WakeUpService& wakeUps, const AlarmMoment& moment)
{
    return wakeUps.Register(settings.ExecuteName, LocalTimeOf(moment));
}

void SnoozeAlarm(AlarmScanStore& scan, int minutes, const std::u16string& text, const AlarmServices& services)
{
    // A snooze moment that cannot be formed adds nothing, but the schedule is still redone.
    if (const std::optional<AlarmMoment> moment = SnoozeMoment(ReadToday(services.clock), minutes))
        services.journal.snoozes.push_back({*moment, text});
    ScheduleNextAlarm(scan, services);
}

}  // namespace dz
