#include "tool/headless_store.h"

#include "calendar/unicode_text.h"

namespace dz {

bool HeadlessStore::Open(const std::string& path, std::ostream& err)
{
    const std::u16string wide = Utf8ToUtf16(path);
    FolderAndName split = SplitPath(wide);
    folder = std::move(split.folder);
    name = std::move(split.name);
    if (store.OpenStore(wide, OpenMode::Open)) return true;
    err << Failure("the schedule could not be opened") << '\n';
    return false;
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
