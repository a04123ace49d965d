#include "calendar/unicode_text.h"
#include "tool/date_option.h"
#include "tool/headless_store.h"
#include "tool/list_line.h"
#include "tool/schedule_commands.h"

#include <optional>

namespace dz {

int ListCommand(const ToolArguments& arguments, std::ostream& out, std::ostream& err)
{
    if (arguments.empty()) return kToolUsage;
    PackedDate from = 0;
    PackedDate to = 0xFFFF;
    for (std::size_t i = 1; i < arguments.size(); i += 2) {
        const std::optional<PackedDate> date =
            i + 1 < arguments.size() ? DateOption(arguments[i + 1]) : std::nullopt;
        if (!date) return kToolUsage;
        if (arguments[i] == "--from")
            from = *date;
        else if (arguments[i] == "--to")
            to = *date;
        else
            return kToolUsage;
    }
    HeadlessStore schedule;
    if (!schedule.store.OpenStore(Utf8ToUtf16(arguments[0]), OpenMode::Open)) {
        err << schedule.Failure("the schedule could not be opened") << '\n';
        return kToolFailure;
    }
    const bool read = schedule.ReadFrom(from, [&](const ItemRecord& item) {
        if (item.KeyDate > to) return false;
        WriteListLine(item, schedule.codePage, out);
        return true;
    });
    if (!read) {
        err << schedule.Failure("the records could not be read") << '\n';
        return kToolFailure;
    }
    return kToolSuccess;
}

}  // namespace dz
