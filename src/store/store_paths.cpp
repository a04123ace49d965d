#include "store/store_paths.h"

namespace dz {

namespace {

constexpr std::u16string_view kPreviousExtension = u".prv";
constexpr std::u16string_view kWorkingExtension = u".tmp";
constexpr std::u16string_view kScratchExtension = u".$$$";

RelatedPaths RelatedPathsOfStem(std::u16string_view folder, std::u16string_view name, std::u16string_view stem)
{
    const std::u16string base = std::u16string(folder) + std::u16string(stem);
    return {std::u16string(folder), std::u16string(folder) + std::u16string(name),
            base + std::u16string(kPreviousExtension), base + std::u16string(kWorkingExtension),
            base + std::u16string(kScratchExtension)};
}

bool IsOneOf(std::u16string_view path, const RelatedPaths& related)
{
    return path == related.previous || path == related.working || path == related.scratch;
}

}  // namespace

// A schedule whose own name is one of the names kept beside it (plan.tmp,
// plan.$$$, plan.prv) would be written over or moved away by its first
// save; its related names are then made from its whole name, which none of
// them can equal.
RelatedPaths RelatedPathsOf(std::u16string_view folder, std::u16string_view name)
{
    const RelatedPaths devices = RelatedPathsOfStem(folder, name, name.substr(0, name.find(u'.')));
    if (!IsOneOf(devices.schedule, devices)) return devices;
    return RelatedPathsOfStem(folder, name, name);
}

FolderAndName SplitPath(std::u16string_view path)
{
    const std::size_t cut = path.rfind(kPathSeparator) + 1;  // 0 without a separator
    return {std::u16string(path.substr(0, cut)), std::u16string(path.substr(cut))};
}

}  // namespace dz
