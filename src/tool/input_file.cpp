/*
 * Reads a whole input file through the store's file system. A failure is explained by the UI's
 * first message.
 */
#include "tool/input_file.h"

#include "calendar/unicode_text.h"
#include "exchange/exchange_files.h"

namespace dz {

std::optional<std::string> ReadInputFile(HeadlessStore& schedule, const std::string& path, std::ostream& err)
{
    std::optional<std::string> bytes = ReadFileStart(schedule.files, schedule.ui, Utf8ToUtf16(path), kWholeFile);
    if (!bytes) err << schedule.Failure("the file could not be read") << '\n';
    return bytes;
}

}  // namespace dz
