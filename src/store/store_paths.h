#pragma once

#include "calendar/unicode_text.h"

#include <string>
#include <string_view>

namespace dz {

inline constexpr char16_t kPathSeparator = u'/';

// A path as the file system takes it.
inline std::string OnDisk(std::u16string_view path) { return Utf16ToUtf8(path); }

// A schedule and the files kept beside it, all named after the schedule's
// whole name, so that no two schedules in a folder share one and none of
// them is another schedule's own name: plan.adb keeps plan.adb.prv and
// .plan.adb.lock. The working files of a change are named per run (see
// WorkingPathOf).
struct RelatedPaths {
    std::u16string folder;    // ends with the separator, or is empty
    std::u16string name;      // the schedule's file name
    std::u16string schedule;  // the schedule itself
    std::u16string previous;  // "NAME.prv": the version before the last change
    std::u16string lock;      // ".NAME.lock": held by the one program changing the schedule
    // Where earlier versions of the program kept the previous version (the
    // name cut at its first ".", plan.prv), used by the first 戻す after an
    // update; empty when that is the new name or the schedule itself.
    std::u16string formerPrevious;
};

RelatedPaths RelatedPathsOf(std::u16string_view folder, std::u16string_view name);

// The two kinds of file a change writes before a rename puts it in place.
enum class WorkingKind {
    Working,  // ".tmp": the new schedule being made
    Scratch,  // ".$$$": a file being written or a second name on its way
};

// ".NAME.TOKEN.tmp" or ".NAME.TOKEN.$$$", where TOKEN (digits and "-",
// never a ".") tells the runs apart.
std::u16string WorkingPathOf(const RelatedPaths& paths, WorkingKind kind, std::u16string_view token);

// Whether `fileName` is a working file of the schedule named `scheduleName`
// in the same folder, left by any run.
bool IsWorkingFileOf(std::u16string_view fileName, std::u16string_view scheduleName);

// A path split after its last separator; the folder keeps the separator.
struct FolderAndName {
    std::u16string folder;
    std::u16string name;
};

FolderAndName SplitPath(std::u16string_view path);

}  // namespace dz
