#include "calendar/unicode_text.h"
#include "store/record_key.h"
#include "tool/headless_store.h"
#include "tool/schedule_commands.h"

#include <optional>

namespace dz {

int CheckCommand(const ToolArguments& arguments, std::ostream& out, std::ostream& err)
{
    if (arguments.size() != 1) return kToolUsage;
    HeadlessStore schedule;
    if (!schedule.store.OpenStore(Utf8ToUtf16(arguments[0]), OpenMode::Open)) {
        err << schedule.Failure("the schedule could not be opened") << '\n';
        return kToolFailure;
    }
    std::optional<RecordKey> previous;
    std::size_t count = 0;
    bool ordered = true;
    const bool read = schedule.ReadFrom(0, [&](const ItemRecord& item) {
        const RecordKey key = KeyOf(item);
        ordered = !previous || !(key < *previous);
        previous = key;
        ++count;
        return ordered;
    });
    if (!read) {
        err << schedule.Failure("the records could not be read") << '\n';
        return kToolFailure;
    }
    if (!ordered) {
        err << "record " << count << " is out of key order\n";
        return kToolFailure;
    }
    out << count << " records\n";
    return kToolSuccess;
}

}  // namespace dz
