#include "calendar/day_count.h"
#include "platform/iconv_code_page.h"
#include "platform/posix_file_system.h"
#include "platform/system_clock.h"
#include "platform/utc_stamp.h"
#include "sync/schedule_sync.h"
#include "tool/calendar/calendar_commands.h"
#include "tool/headless_seams.h"
#include "tool/headless_ui.h"
#include "tool/tool_settings.h"
#include "tool/usage_error.h"

#include <chrono>

namespace dz {

int SyncCommand(const ToolArguments& arguments, std::ostream& out, std::ostream& err)
{
    if (!HasWords(arguments, {"FILE", "DIR"}, err, true)) return kToolUsage;
    PosixFileSystem files;
    HeadlessUi ui;
    NoFileDialogs dialogs;
    IconvCodePage codePage;
    const Settings settings = ToolSettings();
    const std::int64_t now =
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    SyncServices services{files, ui, dialogs, codePage, settings, UtcStampNow(), TodayDate(SystemClock()), now, {}};
    const std::string& path = arguments[0];
    services.lockWait = [&err, &path] { err << path << " is being changed by another program; waiting\n"; };
    const SyncResult result = SyncScheduleWithVdir({arguments[0], arguments[1]}, services);
    for (const SkippedFile& skipped : result.skipped)
        out << "not synced: " << skipped.name << ": " << skipped.reason << '\n';
    if (!result.error.empty()) {
        err << ui.FailureReason(result.error.c_str()) << '\n';
        return kToolFailure;
    }
    out << result.sent << " 件送信, " << result.received << " 件受信, 衝突 " << result.conflicts << '\n';
    return kToolSuccess;
}

}  // namespace dz
