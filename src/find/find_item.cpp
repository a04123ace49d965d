#include "find/find_item.h"

#include "platform/ui.h"
#include "settings/settings.h"
#include "store/item_record.h"
#include "store/record_fields.h"
#include "store/record_shape.h"
#include "store/schedule_store.h"

#include <type_traits>

namespace dz {

namespace {

// The display flag a view honours; none for a view that shows every item.
std::optional<FieldSlot> HonouredFlag(FindFilter filter)
{
    switch (filter) {
    case FindFilter::Month: return FieldSlot::ShowInMonth;
    case FindFilter::Week: return FieldSlot::ShowInWeek;
    case FindFilter::Day: return FieldSlot::ShowInDay;
    case FindFilter::None: break;
    }
    return std::nullopt;
}

bool Shows(FindFilter filter, const ItemRecord& item)
{
    const std::optional<FieldSlot> flag = HonouredFlag(filter);
    if (!flag) return true;
    bool shown = true;
    VisitField(item, *flag, [&shown](const auto& value) {
        if constexpr (std::is_integral_v<std::remove_cvref_t<decltype(value)>>) shown = value != 0;
    });
    return shown;
}

// Whether a stored record may be what the search looks for, told from its
// bytes as the tool's find tells it, so that only those are decoded. A
// damaged record is decoded, which then reports it.
bool MayBeFound(std::span<const std::uint8_t> body, FindFilter filter, const FindMatcher& matcher)
{
    const std::optional<RecordShape> shape = RecordShape::Of(body);
    if (!shape) return true;
    const std::optional<FieldSlot> flag = HonouredFlag(filter);
    return (!flag || shape->Flag(*flag)) && matcher.MayMatch(*shape);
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
    const auto wanted = [&place, &matcher](std::span<const std::uint8_t> body) {
        return MayBeFound(body, place.filter, matcher);
    };
    while (scope.store.ReadNextWanted(wanted)) {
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
