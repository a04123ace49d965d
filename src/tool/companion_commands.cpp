#include "sync/sync_run.h"
#include "tool/companion.h"
#include "tool/schedule_commands.h"
#include "tool/tool_sync.h"
#include "tool/usage_error.h"

namespace dz {

namespace {

constexpr std::string_view kRenderProgram = "duzarodivaz-render";
constexpr std::string_view kCalendarProgram = "duzarodivaz-calendar";

ToolArguments Named(std::string_view command, const ToolArguments& arguments)
{
    ToolArguments words{std::string(command)};
    words.insert(words.end(), arguments.begin(), arguments.end());
    return words;
}

}  // namespace

// Drawing needs Qt and the views, and calendar files libical and ICU; the
// tool's other commands start without them, so these commands are handed
// to the companions with the same words.
int RenderForwardCommand(const ToolArguments& arguments, std::ostream& out, std::ostream& err)
{
    return RunCompanion(kRenderProgram, arguments, out, err);
}

int ExportIcsForwardCommand(const ToolArguments& arguments, std::ostream& out, std::ostream& err)
{
    return RunCompanion(kCalendarProgram, Named("export-ics", arguments), out, err);
}

int ImportIcsForwardCommand(const ToolArguments& arguments, std::ostream& out, std::ostream& err)
{
    return RunCompanion(kCalendarProgram, Named("import-ics", arguments), out, err);
}

// Most syncs find nothing to read or write; those the tool runs itself,
// the others go to the companion, which starts over.
int SyncHereOrForwardCommand(const ToolArguments& arguments, std::ostream& out, std::ostream& err)
{
    if (!HasWords(arguments, {"FILE", "DIR"}, err, true)) return kToolUsage;
    {
        ToolSync sync(arguments, err);
        if (const std::optional<SyncResult> result = SyncWithoutCalendarFiles(sync.Request(), sync.Services()))
            return sync.Report(*result, out, err);
    }
    return RunCompanion(kCalendarProgram, Named("sync", arguments), out, err);
}

}  // namespace dz
