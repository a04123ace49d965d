#pragma once

#include "store/record_key.h"

#include <optional>

namespace dz {

// What the input screen is opened for.
enum class EntryKind { Appointment, Memo, ToDo, Alternate };

// Everything the input screen opens from. The key names the stored record
// to edit; a serial of 0 names no record, only the place (day, start time
// and whether it is timed) where a new item begins. A character typed on a
// view comes along as the first character of the new item's title.
struct EntryRequest {
    RecordKey key;
    EntryKind kind = EntryKind::Appointment;
    std::optional<char16_t> firstCharacter;
};

// The screen that edits one item: it fills itself from a request.
class EntryScreen {
public:
    virtual ~EntryScreen() = default;
    virtual void Open(const EntryRequest& request) = 0;
};

}  // namespace dz
