/*
 * Derives the names of a schedule's companion files from its folder and name, and recognises
 * working files left by any run. Every name is built by plain concatenation, so the folder must
 * already end with the separator or be empty; nothing here touches the file system.
 */
#include "store/store_paths.h"

#include <algorithm>

namespace dz {

namespace {

constexpr std::u16string_view kPreviousExtension = u".prv";
constexpr std::u16string_view kLockExtension = u".lock";
constexpr std::u16string_view kWorkingExtension = u".tmp";
constexpr std::u16string_view kScratchExtension = u".$$$";

bool IsTokenCharacter(char16_t c) { return (c >= u'0' && c <= u'9') || c == u'-'; }

std::u16string_view ExtensionOf(WorkingKind kind)
{
    return kind == WorkingKind::Working ? kWorkingExtension : kScratchExtension;
}

// What the version before this one called the previous version.
std::u16string FormerPreviousOf(std::u16string_view folder, std::u16string_view name)
{
    // For "plan.adb" the stem is "plan" and the result is the folder plus "plan.prv"; a name that
    // is just the stem plus ".prv", ".tmp" or ".$$$" gets none.
    const std::u16string_view stem = name.substr(0, name.find(u'.'));
    for (const std::u16string_view extension : {kPreviousExtension, kWorkingExtension, kScratchExtension}) {
        if (name == std::u16string(stem) + std::u16string(extension)) return {};
    }
    return std::u16string(folder) + std::u16string(stem) + std::u16string(kPreviousExtension);
}

}  // namespace

RelatedPaths RelatedPathsOf(std::u16string_view folder, std::u16string_view name)
{
    const std::u16string place(folder);
    const std::u16string whole(name);
    RelatedPaths paths{place,
                       whole,
                       place + whole,
                       place + whole + std::u16string(kPreviousExtension),
                       place + u"." + whole + std::u16string(kLockExtension),
                       FormerPreviousOf(folder, name)};
    // A name without a ".", such as "plan", gives "plan.prv" both ways, so the former path is
    // dropped rather than point at the current previous version.
    if (paths.formerPrevious == paths.previous) paths.formerPrevious.clear();
    return paths;
}

std::u16string WorkingPathOf(const RelatedPaths& paths, WorkingKind kind, std::u16string_view token)
{
    return paths.folder + u"." + paths.name + u"." + std::u16string(token) + std::u16string(ExtensionOf(kind));
}

// Only the token may vary, and it holds no ".", so a name can be read back
// to one schedule's alone.
bool IsWorkingFileOf(std::u16string_view fileName, std::u16string_view scheduleName)
{
    const std::u16string prefix = u"." + std::u16string(scheduleName) + u".";
    if (!fileName.starts_with(prefix)) return false;
    for (const WorkingKind kind : {WorkingKind::Working, WorkingKind::Scratch}) {
        const std::u16string_view extension = ExtensionOf(kind);
        // The length test keeps the token at least one character long, so ".plan.adb..tmp" is not
        // taken.
        if (fileName.size() <= prefix.size() + extension.size() || !fileName.ends_with(extension)) continue;
        const std::u16string_view token =
            fileName.substr(prefix.size(), fileName.size() - prefix.size() - extension.size());
        // For the schedule "plan", ".plan.adb.7.tmp" passes the prefix test but is turned down
        // because its token "adb.7" holds letters and a dot.
        if (std::ranges::all_of(token, IsTokenCharacter)) return true;
    }
    return false;
}

FolderAndName SplitPath(std::u16string_view path)
{
    // "/d/plan.adb" cuts at 3, giving the folder "/d/" and the name "plan.adb".
    const std::size_t cut = path.rfind(kPathSeparator) + 1;  // 0 without a separator
    return {std::u16string(path.substr(0, cut)), std::u16string(path.substr(cut))};
}

}  // namespace dz
