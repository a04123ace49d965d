#pragma once

#include "calendar/packed_date.h"
#include "repeat/before_copy.h"
#include "repeat/repeat_rule.h"
#include "store/item_record.h"

namespace dz {

class CalendarGrid;
struct Settings;

// How the input screen was entered, and whether the secret view is on.
struct EntryModes {
    bool memo = false;
    bool toDo = false;
    bool alternate = false;
    bool secretView = false;
};

// Turns the item into a new one on the key the previous view's selection
// left in it (KeyDate, StartTime, HasTime), with the defaults of the
// settings for the kind of item the entry asks for.
void PrepareNewItem(ItemRecord& item, const Settings& settings, EntryModes modes);

// A stored item just read for editing becomes a ToDo item when the entry
// asks for one, and changes sides between secret and normal on the
// alternate entry.
void AdjustLoadedItem(ItemRecord& item, EntryModes modes);

// A stored item has more than one record: several days or a rule.
bool RepeatsOverDays(const ItemRecord& item);

// The values the repeat dialog starts from: the item's rule when it has
// one, else a yearlong rule of no kind from its date, with the sets taken
// from the grid's cursor day.
RepeatRule RepeatWorkingValuesOf(const ItemRecord& item, const CalendarGrid& grid);

// What the input screen knows of the item it edits besides its record.
struct ItemEditing {
    BeforeCopy before;              // before.editing: an existing item is edited
    PackedDate occurrenceDate = 0;  // the day it was opened on
    bool repeats = false;
    RepeatRule working;  // the repeat dialog's values; kind None packs as no rule
};

}  // namespace dz
