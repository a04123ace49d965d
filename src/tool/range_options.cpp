/*
 * Reads --from, --to and an optional valueless flag into a RangeFilter. afterChecked is always
 * set, so the range has a lower end. beforeChecked is set only when --to is given. A repeated
 * option keeps its last date. ComputeInterval completes the filter once every word has been read.
 */
#include "tool/range_options.h"

#include "tool/date_option.h"
#include "tool/usage_error.h"

namespace dz {

std::optional<RangeFilter> RangeOptions(const ToolArguments& arguments, std::size_t first, std::ostream& err,
                                        std::string_view flag)
{
    // Without --from the range starts at the beginning of the calendar.
    RangeFilter filter;
    filter.afterChecked = true;
    for (std::size_t i = first; i < arguments.size(); ++i) {
        // An empty `flag` accepts no flag word. The flag takes no value and only sets exportAlarm.
        if (!flag.empty() && arguments[i] == flag) {
            filter.exportAlarm = true;
            continue;
        }
        if (arguments[i] != "--from" && arguments[i] != "--to") {
            UnexpectedWord(arguments, i, err);
            return std::nullopt;
        }
        if (i + 1 >= arguments.size()) {
            MissingValue(arguments[i], "a date", err);
            return std::nullopt;
        }
        const std::optional<PackedDate> date = DateOption(arguments[i], arguments[i + 1], err);
        if (!date) return std::nullopt;
        if (arguments[i] == "--from") {
            filter.afterDate = *date;
        } else {
            filter.beforeChecked = true;
            filter.beforeDate = *date;
        }
        // This skips the date just read; together with the loop's own step, each option moves the
        // index by two.
        ++i;
    }
    ComputeInterval(filter);
    return filter;
}

}  // namespace dz
