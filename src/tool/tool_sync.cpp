/*
 * ToolSync holds the seams, the settings and the request of one sync, and builds SyncServices that
 * refer to its own members. Those members are built before services_, and ToolSync cannot be
 * copied, so the references stay tied to their object. Report turns a SyncResult into output lines
 * and the tool's exit code.
 */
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
    // Nanoseconds since the system clock's epoch, read once per call.
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// The sync's seams on the tool's own, the clock read now.
SyncServices ServicesOn(FileSystem& files, Ui& ui, FileDialogs& dialogs, const CodePage& codePage,
                        const Settings& settings)
{
    // The time is read once here, so every step of the sync sees the same moment.
    return {files, ui, dialogs, codePage, settings, UtcStampNow(), TodayDate(SystemClock()), NowNs(), {}};
}

}  // namespace

// at() throws std::out_of_range when fewer than two words are given, so callers must check the
// count first.
ToolSync::ToolSync(const ToolArguments& arguments, std::ostream& err)
    : settings_(ToolSettings()),
      request_(SyncRequest{arguments.at(0), arguments.at(1)}),
      services_(ServicesOn(files_, ui_, dialogs_, codePage_, settings_))
{
    // `err` is captured by reference and must outlive the sync; the path is copied.
    services_.lockWait = [&err, path = request_.schedulePath] {
        err << path << " is being changed by another program; waiting\n";
    };
}

int ToolSync::Report(const SyncResult& result, std::ostream& out, std::ostream& err) const
{
    for (const SkippedFile& skipped : result.skipped)
        out << "not synced: " << skipped.name << ": " << skipped.reason << '\n';
    // Skipped files are listed even when an error then ends the report as a failure.
    if (!result.error.empty()) {
        err << ui_.FailureReason(result.error.c_str()) << '\n';
        return kToolFailure;
    }
    out << result.sent << " 件送信, " << result.received << " 件受信, 衝突 " << result.conflicts << '\n';
    return kToolSuccess;
}

}  // namespace dz
