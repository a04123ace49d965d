#pragma once

#include "calendar/packed_date.h"
#include "calendar/time_text.h"
#include "store/item_record.h"

#include <cstdint>
#include <string_view>

namespace dz {

class CodePage;
struct Settings;

// The settings a parsed item starts from, under their setting names. A
// pasted or imported item takes the defaults of a secret item for its alarm
// and display flags, and the normal start time and duration.
struct ItemTextDefaults {
    std::int32_t DefStartTime = 0;  // whole hours
    std::int32_t DefDuration = 0;   // a PackedTime
    std::int32_t PrivateLeadTime = 0;
    std::int32_t PrivateWeekView = 0;
    std::int32_t PrivateDayView = 0;
    std::int32_t PrivateGrayView = 0;
    std::int32_t PrivateMonthView = 0;
    std::int32_t PrivateEnable = 0;

    bool operator==(const ItemTextDefaults&) const = default;
};

ItemTextDefaults ItemTextDefaultsOf(const Settings& settings);

// Where the text comes from. Only a CSV import takes the repeat rule along;
// a pasted item never repeats.
enum class ItemTextOrigin { Clipboard, CsvImport };

struct ItemTextReading {
    const CodePage& codePage;
    TimeStyle style;
    ItemTextDefaults defaults;
    PackedDate cursorDate;  // the day a parsed item's record is keyed on
    ItemTextOrigin origin;
};

// Fills `item` from "caption:value" lines (escaped as the item text writes
// them), after setting the defaults. Lines are read up to the first empty
// line or line without ":"; a caption that names no field is passed over.
// Texts too long for their field are cut, never inside a double-byte
// character. The item's date, ToDo and secret flags keep their values unless
// a line sets them; its colour, icon and serial are left alone.
//
// Fails when a date or time does not read, or when the item ends up without
// a title; `item` is then partly filled and must not be stored.
bool ParseItemText(std::u16string_view text, const ItemTextReading& reading, ItemRecord& item);

}  // namespace dz
