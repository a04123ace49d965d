/*
 * Prints the next alarm due in a schedule as date, time and alarm text, or nothing when none is
 * due. The current moment comes from --now through a clock that stands still, otherwise from the
 * system clock. The alarm scan runs over the store opened here. Any message the UI records during
 * the scan makes the command fail, even when an alarm was found.
 */
#include "alarm/alarm_scan_store.h"
#include "alarm/alarm_text.h"
#include "alarm/next_alarm.h"
#include "calendar/date_text.h"
#include "calendar/time_text.h"
#include "calendar/unicode_text.h"
#include "platform/system_clock.h"
#include "tool/date_option.h"
#include "tool/headless_store.h"
#include "tool/schedule_commands.h"
#include "tool/usage_error.h"

#include <optional>
#include <utility>

namespace dz {

namespace {

// The moment given with --now, standing still.
class GivenClock final : public Clock {
public:
    explicit GivenClock(const LocalTime& now) : now_(now) {}
    LocalTime Now() const override { return now_; }
    std::uint64_t TickCount() const override { return 0; }

private:
    LocalTime now_;
};

}  // namespace

int NextAlarmCommand(const ToolArguments& arguments, std::ostream& out, std::ostream& err)
{
    const std::string* now = nullptr;
    // `now` stays null when --now is absent, and the system clock is used.
    if (!FileAndOption(arguments, "--now", "a minute, \"Y/M/D H:MM\"", now, err)) return kToolUsage;
    std::optional<LocalTime> given;
    if (now) {
        given = MomentOption(arguments[1], *now, err);
        if (!given) return kToolUsage;
    }
    HeadlessStore schedule;
    // The scan opens the schedule again by the store's folder and name.
    FolderAndName place = SplitPath(Utf8ToUtf16(arguments[0]));
    schedule.folder = std::move(place.folder);
    schedule.name = std::move(place.name);
    if (!schedule.store.OpenStore(Utf8ToUtf16(arguments[0]), OpenMode::Open)) {
        err << schedule.Failure("the schedule could not be opened") << '\n';
        return kToolFailure;
    }
    const SystemClock systemClock;
    // Both clocks always exist; the unused GivenClock holds a default LocalTime. This lets `clock`
    // refer to either one for the whole scan.
    const GivenClock givenClock(given.value_or(LocalTime{}));
    const Clock& clock = given ? static_cast<const Clock&>(givenClock) : systemClock;
    AlarmScanStore scan(schedule.store);
    const std::optional<NextAlarm> next = FindNextAlarm(scan, clock);
    // Read trouble during the scan shows only as a UI message, so an empty result alone cannot
    // tell failure from no alarm.
    if (!schedule.ui.FirstMessage().empty()) {
        err << schedule.Failure("the records could not be read") << '\n';
        return kToolFailure;
    }
    // When no alarm is due, the command succeeds with no output.
    if (next)
        out << Utf16ToUtf8(FormatDate(next->moment.date)) << '\t' << Utf16ToUtf8(FormatTime24(next->moment.time))
            << '\t' << Utf16ToUtf8(AlarmTextOf(next->item, schedule.codePage)) << '\n';
    return kToolSuccess;
}

}  // namespace dz
