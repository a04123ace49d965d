/*
 * Checks a schedule file for the check command. Every record is read and its key compared with the
 * key before it, then the whole index is read, and the number of records is printed.
 */
#include "store/record_key.h"
#include "tool/headless_store.h"
#include "tool/schedule_commands.h"
#include "tool/usage_error.h"

#include <optional>

namespace dz {

int CheckCommand(const ToolArguments& arguments, std::ostream& out, std::ostream& err)
{
    if (!HasWords(arguments, {"FILE"}, err, true)) return kToolUsage;
    HeadlessStore schedule;
    std::optional<RecordKey> previous;
    std::size_t count = 0;
    bool ordered = true;
    const int status = schedule.ReadFile(
        arguments[0], 0,
        [&](const ItemRecord& item) {
            const RecordKey key = KeyOf(item);
            // Equal keys pass. A key below the previous one stops the reading, so count is the
            // position of that record; for example, keys 1, 3, 2 give record 3.
            ordered = !previous || !(key < *previous);
            previous = key;
            ++count;
            return ordered;
        },
        err);
    if (status != kToolSuccess) return status;
    // Reading the records looked at the index only where they begin; a
    // check reads all of it.
    if (!schedule.store.WholeIndex()) {
        err << schedule.Failure("the index could not be read") << '\n';
        return kToolFailure;
    }
    if (!ordered) {
        err << arguments[0] << ": record " << count << " is out of key order\n";
        return kToolFailure;
    }
    out << count << " records\n";
    return kToolSuccess;
}

}  // namespace dz
