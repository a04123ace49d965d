/*
 * Chooses which program file to record: ExecuteName when it still names a regular file the process
 * may execute, otherwise the running program's own path.
 */
#include "app/program_file.h"

#include "calendar/unicode_text.h"

#include <unistd.h>

#include <filesystem>
#include <system_error>

namespace dz {

namespace {

bool IsExecutableFile(const std::u16string& path)
{
    const std::string onDisk = Utf16ToUtf8(path);
    std::error_code error;
    // An empty path is refused; a filesystem error counts as not a file.
    return !onDisk.empty() && std::filesystem::is_regular_file(onDisk, error) && access(onDisk.c_str(), X_OK) == 0;
}

}  // namespace

std::u16string ProgramFileOf(const std::u16string& executeName, const std::u16string& runningProgram)
{
    return IsExecutableFile(executeName) ? executeName : runningProgram;
}

}  // namespace dz
