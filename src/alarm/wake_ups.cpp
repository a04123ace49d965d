#include "alarm/wake_ups.h"

#include "alarm/alarm_text.h"
#include "alarm/next_alarm.h"
#include "platform/ui.h"
#include "platform/wake_up_service.h"
#include "settings/settings.h"

#include <optional>

namespace dz {

namespace {

constexpr std::u16string_view kNoProgramPathText = u"プログラムの起動パスを設定してください。";
constexpr std::u16string_view kNoProgramPathCaption = u"初期設定";

LocalTime LocalTimeOf(const AlarmMoment& moment)
{
    return {YearOf(moment.date), MonthOf(moment.date), DayOf(moment.date), moment.time >> 6, moment.time & 63, 0};
}

}  // namespace

void ScheduleNextAlarm(AlarmScanStore& scan, const AlarmServices& services)
{
    Settings& settings = services.settings;
    if (settings.ExecuteName.empty()) {
        services.ui.MessageBox(kNoProgramPathText, kNoProgramPathCaption, MessageButtons::Ok);
        return;
    }
    ClearWakeUps(settings, services.wakeUps);
    const std::optional<NextAlarm> next = FindNextAlarm(scan, services.clock);
    if (!next) return;
    settings.AlarmDate = next->moment.date;
    settings.AlarmTime = next->moment.time;
    settings.AlarmText = AlarmTextOf(next->item, services.codePage);
    RegisterWakeUp(settings, services.wakeUps, next->moment);
}

void ClearWakeUps(const Settings& settings, WakeUpService& wakeUps) { wakeUps.Clear(settings.ExecuteName); }

bool RegisterWakeUp(const Settings& settings, WakeUpService& wakeUps, const AlarmMoment& moment)
{
    return wakeUps.Register(settings.ExecuteName, LocalTimeOf(moment));
}

void SnoozeAlarm(int minutes, const AlarmServices& services)
{
    const std::optional<AlarmMoment> moment = SnoozeMoment(ReadToday(services.clock), minutes);
    if (!moment) return;
    services.settings.AlarmDate = moment->date;
    services.settings.AlarmTime = moment->time;
    RegisterWakeUp(services.settings, services.wakeUps, *moment);
}

}  // namespace dz
