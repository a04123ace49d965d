#pragma once

#include "calendar/unicode_text.h"

#include <string>
#include <string_view>

namespace dz {

inline constexpr char16_t kPathSeparator = u'/';

// A path as the file system takes it.
inline std::string OnDisk(std::u16string_view path) { return Utf16ToUtf8(path); }

// A schedule and the files kept beside it, all named after the schedule's
// name cut before its first ".": plan.2002.adb has plan.prv, plan.tmp and
// plan.$$$. A schedule named like one of these (plan.tmp) has them named
// after its whole name instead (plan.tmp.prv, plan.tmp.tmp, plan.tmp.$$$),
// so that none of them is the schedule.
struct RelatedPaths {
    std::u16string folder;    // ends with the separator, or is empty
    std::u16string schedule;  // the schedule itself
    std::u16string previous;  // ".prv": the version before the last change
    std::u16string working;   // ".tmp": the working copy of a change
    std::u16string scratch;   // ".$$$": a file being written or renamed
};

RelatedPaths RelatedPathsOf(std::u16string_view folder, std::u16string_view name);

// A path split after its last separator; the folder keeps the separator.
struct FolderAndName {
    std::u16string folder;
    std::u16string name;
};

FolderAndName SplitPath(std::u16string_view path);

}  // namespace dz
