#include "calendar/unicode_text.h"
#include "platform/file_system.h"
#include "tool/headless_store.h"
#include "tool/schedule_commands.h"

namespace dz {

// Like 新規, which asks before it replaces a file, the tool keeps an
// existing one unless told otherwise.
int NewCommand(const ToolArguments& arguments, std::ostream&, std::ostream& err)
{
    const bool force = arguments.size() == 2 && arguments[1] == "--force";
    if (arguments.size() != 1 && !force) return kToolUsage;
    HeadlessStore schedule;
    if (!force && schedule.files.Exists(arguments[0])) {
        err << arguments[0] << " exists; give --force to replace it with an empty schedule\n";
        return kToolFailure;
    }
    if (schedule.store.OpenStore(Utf8ToUtf16(arguments[0]), OpenMode::New)) return kToolSuccess;
    err << schedule.Failure("the schedule could not be created") << '\n';
    return kToolFailure;
}

}  // namespace dz
