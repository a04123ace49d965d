/*
 * Runs sync FILE DIR. ToolSync builds the request and services from the words, and its Report
 * prints the result and gives the exit status.
 */
#include "sync/schedule_sync.h"
#include "tool/calendar/calendar_commands.h"
#include "tool/tool_sync.h"
#include "tool/usage_error.h"

namespace dz {

int SyncCommand(const ToolArguments& arguments, std::ostream& out, std::ostream& err)
{
    if (!HasWords(arguments, {"FILE", "DIR"}, err, true)) return kToolUsage;
    ToolSync sync(arguments, err);
    return sync.Report(SyncScheduleWithVdir(sync.Request(), sync.Services()), out, err);
}

}  // namespace dz
