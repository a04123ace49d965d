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
        const std::string& option = arguments[i];
        if ((option != "--from" && option != "--to") || i + 1 == arguments.size()) return kToolUsage;
        const std::optional<PackedDate> date = DateOption(option, arguments[i + 1], err);
        if (!date) return kToolUsage;
        (option == "--from" ? from : to) = *date;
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
