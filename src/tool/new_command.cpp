#include "calendar/unicode_text.h"
#include "tool/headless_store.h"
#include "tool/schedule_commands.h"

namespace dz {

int NewCommand(const ToolArguments& arguments, std::ostream&, std::ostream& err)
{
    if (arguments.size() != 1) return kToolUsage;
    HeadlessStore schedule;
    if (schedule.store.OpenStore(Utf8ToUtf16(arguments[0]), OpenMode::New)) return kToolSuccess;
    err << schedule.Failure("the schedule could not be created") << '\n';
    return kToolFailure;
}

}  // namespace dz
