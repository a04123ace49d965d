/*
 * Reads and writes the four sync options as text values of the program's own, kept under fixed
 * names. A value that is missing reads as empty text, as off, or as a number taken from its text
 * and capped. A write tries all four values even after one of them fails.
 */
#include "settings/sync_options.h"

#include "alarm/own_value.h"
#include "settings/option_values.h"

#include <algorithm>
#include <string_view>

namespace dz {
namespace {

constexpr std::string_view kFolderName = "SyncFolder";
constexpr std::string_view kPairName = "SyncPair";
constexpr std::string_view kAfterEachChangeName = "SyncAfterChange";
constexpr std::string_view kEveryMinutesName = "SyncMinutes";

// Widens the ASCII digits of std::to_string one character at a time, which is exact for ASCII. For
// example, 15 becomes u"15".
std::u16string NumberText(std::int32_t number)
{
    const std::string digits = std::to_string(number);
    return {digits.begin(), digits.end()};
}

}  // namespace

SyncOptions ReadSyncOptions(SettingsBackend& backend)
{
    SyncOptions options;
    options.folder = ReadOwnValue(backend, kFolderName).value_or(u"");
    options.pair = ReadOwnValue(backend, kPairName).value_or(u"");
    // Only the exact text "1" turns the option on. A missing value compares unequal to it, so it
    // reads as off.
    options.afterEachChange = ReadOwnValue(backend, kAfterEachChangeName) == u"1";
    // The number is capped at kMaxSyncMinutes, so a large stored value reads as that maximum.
    options.everyMinutes =
        std::min(UnsignedFromText(ReadOwnValue(backend, kEveryMinutesName).value_or(u"")), kMaxSyncMinutes);
    return options;
}

bool WriteSyncOptions(SettingsBackend& backend, const SyncOptions& options)
{
    // Each write is placed before `&& written`, so an earlier failure does not skip the later
    // writes; the result is true only when all four succeed.
    bool written = WriteOwnValue(backend, kFolderName, options.folder);
    written = WriteOwnValue(backend, kPairName, options.pair) && written;
    written = WriteOwnValue(backend, kAfterEachChangeName, options.afterEachChange ? u"1" : u"0") && written;
    return WriteOwnValue(backend, kEveryMinutesName, NumberText(options.everyMinutes)) && written;
}

}  // namespace dz
