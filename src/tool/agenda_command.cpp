#include "calendar/date_text.h"
#include "calendar/day_count.h"
#include "calendar/time_text.h"
#include "calendar/unicode_text.h"
#include "day_list/day_list.h"
#include "platform/system_clock.h"
#include "tool/date_option.h"
#include "tool/headless_store.h"
#include "tool/schedule_commands.h"

#include <charconv>
#include <optional>

namespace dz {

namespace {

// More days than the calendar holds from its first day to its last.
constexpr int kMostDays = 46752;

struct AgendaOptions {
    std::optional<PackedDate> date;
    int days = 1;
    bool secret = false;
};

std::optional<int> DaysOption(const std::string& text)
{
    int days = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), days);
    if (error != std::errc{} || end != text.data() + text.size() || days < 1 || days > kMostDays) return std::nullopt;
    return days;
}

std::optional<AgendaOptions> ReadOptions(const ToolArguments& arguments, std::ostream& err)
{
    AgendaOptions options;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string& name = arguments[i];
        if (name == "--secret") {
            options.secret = true;
            continue;
        }
        if (i + 1 >= arguments.size()) return std::nullopt;
        const std::string& value = arguments[++i];
        if (name == "--date") {
            options.date = DateOption(name, value, err);
            if (!options.date) return std::nullopt;
        } else if (name == "--days") {
            const std::optional<int> days = DaysOption(value);
            if (!days) return std::nullopt;
            options.days = *days;
        } else {
            return std::nullopt;
        }
    }
    return options;
}

std::string TimesOf(const DayEntry& entry)
{
    if (!entry.timed) return "None";
    return Utf16ToUtf8(FormatTime24(entry.time) + u"-" + FormatTime24(entry.endTime));
}

// The day line, then one line per item in the schedule view's order; nothing
// for a day without items.
void WriteDay(PackedDate date, const DayList& list, std::ostream& out)
{
    if (list.ItemCount == 0) return;
    out << Utf16ToUtf8(FormatDate(date)) << '\n';
    for (int i = 0; i < list.EntryCount(); ++i) {
        const DayEntry& entry = list.entries[static_cast<std::size_t>(i)];
        if (entry.IsItem()) out << '\t' << TimesOf(entry) << '\t' << Utf16ToUtf8(std::u16string(entry.Text())) << '\n';
    }
}

}  // namespace

int AgendaCommand(const ToolArguments& arguments, std::ostream& out, std::ostream& err)
{
    if (arguments.empty()) return kToolUsage;
    const std::optional<AgendaOptions> options = ReadOptions(arguments, err);
    if (!options) return kToolUsage;
    HeadlessStore schedule;
    if (!schedule.store.OpenStore(Utf8ToUtf16(arguments[0]), OpenMode::Open)) {
        err << schedule.Failure("the schedule could not be opened") << '\n';
        return kToolFailure;
    }
    DayListRequest request;
    request.date = options->date.value_or(TodayDate(SystemClock()));
    request.withLocation = true;
    request.filter = DayViewFilter::Day;
    request.secretMode = options->secret;
    DayList list;
    HalfHourLoad load{};
    for (int day = 0; day < options->days; ++day) {
        BuildDayList({schedule.store, schedule.item, schedule.codePage}, request, list, load);
        if (!schedule.store.IsOpen() || !schedule.ui.FirstMessage().empty()) {
            err << schedule.Failure("the records could not be read") << '\n';
            return kToolFailure;
        }
        WriteDay(request.date, list, out);
        const PackedDate before = request.date;
        NextDay(request.date);
        if (request.date == before) break;  // the calendar's last day
    }
    return kToolSuccess;
}

}  // namespace dz
