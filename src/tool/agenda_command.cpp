/*
 * Prints the schedule's items day by day for the agenda command. It takes FILE, then the options
 * --date (else today), --days (from 1 to kMostDays, else 1) and --secret, which becomes the day
 * list's secret mode. For each day, BuildDayList fills one reused DayList, and WriteDay prints the
 * date and one tab-separated line per item with its times and text. A read failure on any day
 * stops the command, after the days before it have been printed.
 */
#include "calendar/date_text.h"
#include "calendar/day_count.h"
#include "calendar/time_text.h"
#include "calendar/unicode_text.h"
#include "day_list/day_list.h"
#include "platform/system_clock.h"
#include "tool/date_option.h"
#include "tool/headless_store.h"
#include "tool/schedule_commands.h"
#include "tool/usage_error.h"

#include <charconv>
#include <optional>

namespace dz {

namespace {

// More days than the calendar holds from its first day to its last.
constexpr int kMostDays = 46752;

// When an option is not given, the defaults are: no date, so today; one day; secret mode off.
struct AgendaOptions {
    std::optional<PackedDate> date;
    int days = 1;
    bool secret = false;
};

// The whole value must be a decimal number from 1 to kMostDays, so "7x", "0" and an empty value
// are refused.
std::optional<int> DaysOption(const std::string& option, const std::string& text, std::ostream& err)
{
    int days = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), days);
    if (error != std::errc{} || end != text.data() + text.size() || days < 1 || days > kMostDays) {
        UsageError(err,
                   option + ": " + Quoted(text) + " is not a number of days from 1 to " + std::to_string(kMostDays));
        return std::nullopt;
    }
    return days;
}

std::optional<AgendaOptions> ReadOptions(const ToolArguments& arguments, std::ostream& err)
{
    AgendaOptions options;
    // Options start after FILE, and a repeated option replaces the earlier value.
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string& name = arguments[i];
        if (name == "--secret") {
            options.secret = true;
            continue;
        }
        if (name != "--date" && name != "--days") {
            UnexpectedWord(arguments, i, err);
            return std::nullopt;
        }
        if (i + 1 >= arguments.size()) {
            MissingValue(name, name == "--date" ? "a date" : "a number of days", err);
            return std::nullopt;
        }
        // The value is consumed here, so the loop does not read it as an option.
        const std::string& value = arguments[++i];
        if (name == "--date") {
            options.date = DateOption(name, value, err);
            if (!options.date) return std::nullopt;
        } else {
            const std::optional<int> days = DaysOption(name, value, err);
            if (!days) return std::nullopt;
            options.days = *days;
        }
    }
    return options;
}

std::string TimesOf(const DayEntry& entry)
{
    // Untimed items show "None". Timed items show their start and end in 24-hour form, joined by a
    // hyphen.
    if (!entry.timed) return "None";
    return Utf16ToUtf8(FormatTime24(entry.time) + u"-" + FormatTime24(entry.endTime));
}

// The day line, then one line per item in the schedule view's order; nothing
// for a day without items.
void WriteDay(PackedDate date, const DayList& list, std::ostream& out)
{
    if (list.ItemCount == 0) return;
    out << Utf16ToUtf8(FormatDate(date)) << '\n';
    // Only entries that are items are printed.
    for (int i = 0; i < list.EntryCount(); ++i) {
        const DayEntry& entry = list.entries[static_cast<std::size_t>(i)];
        if (entry.IsItem()) out << '\t' << TimesOf(entry) << '\t' << Utf16ToUtf8(std::u16string(entry.Text())) << '\n';
    }
}

}  // namespace

int AgendaCommand(const ToolArguments& arguments, std::ostream& out, std::ostream& err)
{
    if (!HasWords(arguments, {"FILE"}, err)) return kToolUsage;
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
    // The list and the load are reused from one day to the next.
    HalfHourLoad load{};
    for (int day = 0; day < options->days; ++day) {
        BuildDayList({schedule.store, schedule.item, schedule.codePage}, request, list, load);
        // A closed store, or any message from the UI, means this day's records could not be read.
        if (!schedule.store.IsOpen() || !schedule.ui.FirstMessage().empty()) {
            err << schedule.Failure("the records could not be read") << '\n';
            return kToolFailure;
        }
        WriteDay(request.date, list, out);
        // NextDay leaves the date as it was on the calendar's last day. Comparing with before
        // therefore ends the loop there, even when --days asks for more.
        const PackedDate before = request.date;
        NextDay(request.date);
        if (request.date == before) break;  // the calendar's last day
    }
    return kToolSuccess;
}

}  // namespace dz
