#include "tool/headless_store.h"

#include "calendar/unicode_text.h"

#include <utility>

namespace dz {

bool HeadlessStore::Open(const std::string& path)
{
    const std::u16string wide = Utf8ToUtf16(path);
    FolderAndName parts = SplitPath(wide);
    folder = std::move(parts.folder);
    name = std::move(parts.name);
    return store.OpenStore(wide, OpenMode::Open);
}

bool HeadlessStore::ReadFrom(PackedDate from, const std::function<bool(const ItemRecord&)>& visit)
{
    item.KeyDate = from;
    item.HasTime = 0;
    item.StartTime = 0;
    item.Serial = 0;
    store.SeekKey();
    while (store.ReadNext())
        if (!visit(item)) return true;
    return store.IsOpen() && ui.FirstMessage().empty();
}

}  // namespace dz
