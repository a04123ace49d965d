#include "find/find_item.h"

#include "seams/ui.h"
#include "settings/settings.h"
#include "store/item_record.h"
#include "store/schedule_store.h"

namespace dz {

namespace {

bool Shows(FindFilter filter, const ItemRecord& item)
{
    switch (filter) {
    case FindFilter::Month: return item.ShowInMonth != 0;
    case FindFilter::Week: return item.ShowInWeek != 0;
    case FindFilter::Day: return item.ShowInDay != 0;
    case FindFilter::None: break;
    }
    return true;
}

// Places the store before the first record the search looks at.
void StartAt(FindMode mode, const FindPlace& place, FindScope scope)
{
    if (mode == FindMode::FromStart) {
        SetKey(scope.item, RecordKey{});
        scope.store.SeekKey();
    } else if (place.dayWise) {
        // Day 32 of a month sorts after its last day and before the next
        // month, so this key lies past every record of the selected day,
        // the calendar's last day included.
        SetKey(scope.item, RecordKey{static_cast<std::uint16_t>(place.selection.keyDate + 1), 0, 0, 0});
        scope.store.SeekKey();
    } else {
        // The selected item itself is read and passed over.
        SetKey(scope.item, place.selection);
        scope.store.ReadExact();
    }
}

}  // namespace

std::optional<RecordKey> FindItem(FindMode mode, const FindPlace& place, const Settings& settings, FindScope scope)
{
    const FindRequest request = LastFindRequest(settings);
    const FindMatcher matcher(scope.codePage, request.text, request.fields);
    StartAt(mode, place, scope);
    while (scope.store.ReadNext()) {
        if (!Shows(place.filter, scope.item) || !matcher.Matches(scope.item)) continue;
        scope.grid.SetGridPackedDate(scope.item.KeyDate, place.shownRows);
        return KeyOf(scope.item);
    }
    // A store that failed has said so and closed; a search that merely
    // ran out says so itself.
    if (scope.store.IsOpen()) scope.ui.MessageBox(u"見つかりませんでした。", u"Find", MessageButtons::Ok);
    SetKey(scope.item, place.selection);
    return std::nullopt;
}

}  // namespace dz
