/*
 * Prints one line for each record dated from --from through --to, in key order.
 */
#include "tool/date_option.h"
#include "tool/headless_store.h"
#include "tool/list_line.h"
#include "tool/schedule_commands.h"
#include "tool/usage_error.h"

namespace dz {

int ListCommand(const ToolArguments& arguments, std::ostream& out, std::ostream& err)
{
    if (!HasWords(arguments, {"FILE"}, err)) return kToolUsage;
    PackedDate from = 0;
    // Without --to, no record's key date exceeds 0xFFFF, so the walk runs to the end.
    PackedDate to = 0xFFFF;
    if (!ReadDateOptions(arguments, 1, {{"--from", from}, {"--to", to}}, err)) return kToolUsage;
    HeadlessStore schedule;
    return schedule.ReadFile(
        arguments[0], from,
        [&](const ItemRecord& item) {
            // Records arrive in key order, so the first one past `to` ends the read.
            if (item.KeyDate > to) return false;
            WriteListLine(item, schedule.codePage, out);
            return true;
        },
        err);
}

}  // namespace dz
