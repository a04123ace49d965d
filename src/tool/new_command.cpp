#include "calendar/unicode_text.h"
#include "seams/file_system.h"
#include "tool/headless_store.h"
#include "tool/schedule_commands.h"
#include "tool/usage_error.h"

namespace dz {

// Like 新規, which asks before it replaces a file, the tool keeps an
// existing one unless told otherwise.
int NewCommand(const ToolArguments& arguments, std::ostream&, std::ostream& err)
{
    if (!HasWords(arguments, {"FILE"}, err)) return kToolUsage;
    const bool force = arguments.size() > 1 && arguments[1] == "--force";
    if (arguments.size() > (force ? 2u : 1u)) return UnexpectedWord(arguments, force ? 2 : 1, err);
    HeadlessStore schedule;
    if (!force && schedule.files.Exists(arguments[0])) {
        err << arguments[0] << ": exists already; --force replaces it with an empty schedule\n";
        return kToolFailure;
    }
    if (schedule.store.OpenStore(Utf8ToUtf16(arguments[0]), OpenMode::New)) return kToolSuccess;
    err << schedule.Failure("the schedule could not be created") << '\n';
    return kToolFailure;
}

}  // namespace dz
