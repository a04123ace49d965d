#include "tool/tool_sync.h"

#include "calendar/day_count.h"
#include "platform/system_clock.h"
#include "platform/utc_stamp.h"
#include "tool/tool_settings.h"

#include <chrono>

namespace dz {

namespace {

std::int64_t NowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace

ToolSync::ToolSync(const ToolArguments& arguments, std::ostream& err)
    : settings_(ToolSettings()), request_{arguments.at(0), arguments.at(1)}, services_{files_,
                                                                                       ui_,
                                                                                       dialogs_,
                                                                                       codePage_,
                                                                                       settings_,
                                                                                       UtcStampNow(),
                                                                                       TodayDate(SystemClock()),
                                                                                       NowNs(),
                                                                                       {}}
{
    services_.lockWait = [&err, path = request_.schedulePath] {
        err << path << " is being changed by another program; waiting\n";
    };
}

int ToolSync::Report(const SyncResult& result, std::ostream& out, std::ostream& err) const
{
    for (const SkippedFile& skipped : result.skipped)
        out << "not synced: " << skipped.name << ": " << skipped.reason << '\n';
    if (!result.error.empty()) {
        err << ui_.FailureReason(result.error.c_str()) << '\n';
        return kToolFailure;
    }
    out << result.sent << " 件送信, " << result.received << " 件受信, 衝突 " << result.conflicts << '\n';
    return kToolSuccess;
}

}  // namespace dz
