#include "tool/headless_store.h"

namespace dz {

bool HeadlessStore::ReadFrom(PackedDate from, const std::function<bool(const ItemRecord&)>& visit)
{
    SetKey(item, RecordKey{from, 0, 0, 0});
    store.SeekKey();
    while (store.ReadNext())
        if (!visit(item)) return true;
    return store.IsOpen() && ui.FirstMessage().empty();
}

}  // namespace dz
