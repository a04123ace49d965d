#include "store/store_paths.h"

namespace dz {

RelatedPaths RelatedPathsOf(std::u16string_view folder, std::u16string_view name)
{
    const std::u16string stem = std::u16string(folder) + std::u16string(name.substr(0, name.find(u'.')));
    return {std::u16string(folder), std::u16string(folder) + std::u16string(name), stem + u".prv", stem + u".tmp",
            stem + u".$$$"};
}

FolderAndName SplitPath(std::u16string_view path)
{
    const std::size_t cut = path.rfind(kPathSeparator) + 1;  // 0 without a separator
    return {std::u16string(path.substr(0, cut)), std::u16string(path.substr(cut))};
}

}  // namespace dz
