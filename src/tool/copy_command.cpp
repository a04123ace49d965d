#include "calendar/unicode_text.h"
#include "seams/file_system.h"
#include "tool/headless_store.h"
#include "tool/schedule_commands.h"
#include "tool/usage_error.h"

namespace dz {

// ｺﾋﾟｰ: the schedule is copied to DEST, which it replaces; DEST never names
// the schedule itself, however it is written.
int CopyCommand(const ToolArguments& arguments, std::ostream&, std::ostream& err)
{
    if (!HasWords(arguments, {"FILE", "DEST"}, err, true)) return kToolUsage;
    HeadlessStore schedule;
    if (!schedule.Open(arguments[0], err)) return kToolFailure;
    if (SameFileNamed(schedule.files, arguments[0], arguments[1])) {
        err << arguments[1] << ": the schedule itself under another name; nothing copied\n";
        return kToolFailure;
    }
    if (schedule.store.OpenStore(Utf8ToUtf16(arguments[1]), OpenMode::Copy)) return kToolSuccess;
    err << arguments[0] << ": could not be copied to " << arguments[1] << '\n';
    return kToolFailure;
}

}  // namespace dz
