#include "input/item_preparation.h"

#include "calendar/calendar_grid.h"
#include "input/time_steps.h"
#include "settings/settings.h"

namespace dz {
namespace {

// The defaults a new item takes; a secret entry has its own set and a
// ToDo entry its own view flags.
struct NewItemDefaults {
    std::int32_t leadTime;
    std::int32_t week;
    std::int32_t day;
    std::int32_t month;
    std::int32_t gray;
    std::int32_t alarm;
};

NewItemDefaults DefaultsFor(const Settings& s, bool secretDefaults, bool toDo)
{
    NewItemDefaults d = secretDefaults ? NewItemDefaults{s.PrivateLeadTime,  s.PrivateWeekView, s.PrivateDayView,
                                                         s.PrivateMonthView, s.PrivateGrayView, s.PrivateEnable}
                                       : NewItemDefaults{s.DefLeadTime,  s.DefWeekView, s.DefDayView,
                                                         s.DefMonthView, s.DefGrayView, s.DefEnable};
    if (toDo) {
        d.week = s.ToDoWeekView;
        d.day = s.ToDoDayView;
        d.month = s.ToDoMonthView;
        d.gray = s.ToDoGrayView;
    }
    return d;
}

std::int32_t Flag(std::int32_t value) { return value != 0 ? 1 : 0; }

}  // namespace

void PrepareNewItem(ItemRecord& item, const Settings& settings, EntryModes modes)
{
    // The private set applies when either the secret view or the alternate entry is on.
    const bool secretDefaults = modes.secretView || modes.alternate;
    item.ItemIcon = -1;
    item.ItemColor = 0;
    const PackedTime duration = secretDefaults ? settings.PrivateDuration : settings.DefDuration;
    // Derived from the start time already in the item, so the key fields must be set before this
    // call.
    item.EndTime = static_cast<std::uint16_t>(NewItemEndTime(item.StartTime, duration, settings.DefFinalTime));
    item.ItemDate = item.KeyDate;
    item.ConsecutiveDays = 1;

    const NewItemDefaults defaults = DefaultsFor(settings, secretDefaults, modes.toDo);
    item.LeadTime = static_cast<std::uint8_t>(defaults.leadTime);
    item.ShowInWeek = Flag(defaults.week);
    item.ShowInDay = Flag(defaults.day);
    item.ShowInMonth = Flag(defaults.month);
    item.Gray = Flag(defaults.gray);
    item.AlarmEnabled = Flag(defaults.alarm);
    // An exclusive-or: the alternate entry in the normal view makes a secret item, in the secret
    // view a normal one; e.g. secretView true and alternate false gives Secret 1.
    item.Secret = modes.secretView != modes.alternate ? 1 : 0;
    item.ToDo = modes.toDo ? 1 : 0;

    item.RepeatRule = ShortBlob{};
    item.Title[0] = 0;
    // The array copy includes the terminating zero, and the static_assert keeps it within Title;
    // other kinds leave Title empty.
    if (modes.memo) {
        constexpr char kMemoTitle[] = "Memo";
        static_assert(sizeof kMemoTitle <= sizeof item.Title);
        std::copy(std::begin(kMemoTitle), std::end(kMemoTitle), item.Title);
    }
    item.Location[0] = 0;
    item.Memo = LongText{};
}

void AdjustLoadedItem(ItemRecord& item, EntryModes modes)
{
    if (modes.toDo) item.ToDo = 1;
    // The alternate entry flips the stored item's secret flag.
    if (modes.alternate) item.Secret = item.Secret != 0 ? 0 : 1;
}

// e.g. one day and no rule gives false; ConsecutiveDays of 3 gives true.
bool RepeatsOverDays(const ItemRecord& item) { return item.ConsecutiveDays != 1 || item.RepeatRule.length != 0; }

RepeatRule RepeatWorkingValuesOf(const ItemRecord& item, const CalendarGrid& grid)
{
    // A stored rule is decoded as it is. Otherwise the rule has kind None and starts on ItemDate,
    // with the weekday, week-of-month and month sets taken from the grid cursor rather than the
    // item.
    if (item.RepeatRule.length != 0) return DecodeRepeatRule(item.RepeatRule);
    RepeatRule working;
    working.kind = RepeatKind::None;
    working.interval = 1;
    working.start = item.ItemDate;
    working.end = static_cast<PackedDate>(item.ItemDate + 512);
    working.weekdays = static_cast<std::uint8_t>(MaskBit(grid.CursorWeekday() + 1));
    working.weeks = static_cast<std::uint8_t>(MaskBit(WeekOfMonth(grid.CursorDate()) + 1));
    working.months = static_cast<std::uint16_t>(MaskBit(grid.CursorCellMonth(0)));
    working.monthDay = static_cast<PackedDate>(item.ItemDate & 511);
    working.byPosition = false;
    return working;
}

}  // namespace dz
