#include "tool/range_options.h"

#include "tool/date_option.h"

namespace dz {

std::optional<RangeFilter> RangeOptions(const ToolArguments& arguments, std::size_t first, std::string_view flag)
{
    // Without --from the range starts at the beginning of the calendar.
    RangeFilter filter;
    filter.afterChecked = true;
    for (std::size_t i = first; i < arguments.size(); ++i) {
        if (!flag.empty() && arguments[i] == flag) {
            filter.exportAlarm = true;
            continue;
        }
        const std::optional<PackedDate> date = i + 1 < arguments.size() ? DateOption(arguments[i + 1]) : std::nullopt;
        if (!date) return std::nullopt;
        if (arguments[i] == "--from") {
            filter.afterDate = *date;
        } else if (arguments[i] == "--to") {
            filter.beforeChecked = true;
            filter.beforeDate = *date;
        } else {
            return std::nullopt;
        }
        ++i;
    }
    ComputeInterval(filter);
    return filter;
}

}  // namespace dz
