#include "tool/headless_store.h"

namespace dz {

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
