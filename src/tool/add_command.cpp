#include "calendar/day_count.h"
#include "calendar/line_breaks.h"
#include "calendar/time_text.h"
#include "calendar/unicode_text.h"
#include "exchange/item_shape.h"
#include "exchange/item_text_parser.h"
#include "platform/system_clock.h"
#include "repeat/bounded_steps.h"
#include "repeat/item_occurrences.h"
#include "settings/settings.h"
#include "tool/date_option.h"
#include "tool/headless_change.h"
#include "tool/schedule_commands.h"
#include "tool/usage_error.h"

#include <iostream>
#include <iterator>
#include <optional>

namespace dz {

// The item comes on standard input, so that a mail filter or a cron job can
// pipe it in. Its rule is read as the CSV import reads it. Without a 期日
// line the item falls on --date, or else on today. A script's "8:15" means
// the same on every machine: times read in 24 hours whatever the window's
// time style, and only an am or pm written with them moves them.
int AddCommand(const ToolArguments& arguments, std::ostream&, std::ostream& err)
{
    const std::string* given = nullptr;
    if (!FileAndOption(arguments, "--date", "a date", given, err)) return kToolUsage;
    std::optional<PackedDate> date;
    if (given) {
        date = DateOption(arguments[1], *given, err);
        if (!date) return kToolUsage;
    }
    HeadlessChange change;
    HeadlessStore& schedule = change.schedule;
    if (!schedule.Open(arguments[0], err)) return kToolFailure;
    const std::string text{std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>()};
    ItemRecord& item = schedule.item;
    item = ItemRecord{};
    const ItemTextReading reading{schedule.codePage, TimeStyle::TwentyFourHour, ItemTextDefaultsOf(change.settings), 0,
                                  ItemTextOrigin::CsvImport};
    // Scripts end their lines with LF alone; the item text ends them with CR LF.
    if (!ParseItemText(WithCrLf(Utf8ToUtf16(text)), reading, item)) {
        err << arguments[0]
            << ": nothing added: the item text on standard input needs a 表題 line, and its dates (Y/M/D) and "
               "times (H:MM) must read\n";
        return kToolFailure;
    }
    KeepInInputShape(change.settings.DefDuration, ItemTextGivesAnEnd(Utf8ToUtf16(text)), item);
    if (item.ItemDate == 0) item.ItemDate = date.value_or(TodayDate(SystemClock()));
    if (!IsFullDate(item.ItemDate)) {
        err << arguments[0] << ": nothing added: the item's 期日 needs a year (Y/M/D)\n";
        return kToolFailure;
    }
    item.KeyDate = item.ItemDate;
    if (!StoreItemWithOccurrences(change.context, item, BeforeCopy{}, Occurrences::All, SaveStyle::Batch)) {
        err << schedule.Failure("the item could not be stored") << '\n';
        return kToolFailure;
    }
    return kToolSuccess;
}

}  // namespace dz
