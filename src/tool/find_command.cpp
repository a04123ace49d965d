/*
 * Prints, in list form, every record from --from on whose text contains TEXT. MayMatch is handed
 * to ReadFile as a filter over raw record bodies, so records it rules out are never decoded.
 * Matches then decides on each decoded item.
 */
#include "calendar/unicode_text.h"
#include "find/find_matcher.h"
#include "tool/date_option.h"
#include "tool/headless_store.h"
#include "tool/list_line.h"
#include "tool/schedule_commands.h"
#include "tool/usage_error.h"

namespace dz {

int FindCommand(const ToolArguments& arguments, std::ostream& out, std::ostream& err)
{
    if (!HasWords(arguments, {"FILE", "TEXT"}, err)) return kToolUsage;
    if (arguments[1].empty()) return UsageError(err, "nothing to find: the TEXT is empty");
    PackedDate from = 0;
    if (!ReadDateOptions(arguments, 2, {{"--from", from}}, err)) return kToolUsage;
    HeadlessStore schedule;
    const FindMatcher matcher(schedule.codePage, Utf8ToUtf16(arguments[1]), {true, true, true});
    return schedule.ReadFile(
        arguments[0], from,
        [&](const ItemRecord& item) {
            if (matcher.Matches(item)) WriteListLine(item, schedule.codePage, out);
            // Returning true keeps reading to the end of the schedule.
            return true;
        },
        err, [&matcher](std::span<const std::uint8_t> body) { return matcher.MayMatch(body); });
}

}  // namespace dz
