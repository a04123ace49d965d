#pragma once

#include "store/field_type.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace dz {

// The value of a record that a schema entry stands for. The same slot names a
// member of the ItemRecord and, where it has one, of the ScanRecord.
enum class FieldSlot : std::uint8_t {
    None,  // decoded and thrown away, encoded as zero
    Title,
    StartTime,
    EndTime,
    Location,
    AlarmEnabled,
    LeadTime,
    Memo,
    ItemDate,
    ConsecutiveDays,
    RepeatRule,
    ShowInMonth,
    ShowInWeek,
    ShowInDay,
    Gray,
    ToDo,
    Secret,
    HasTime,
    KeyDate,
    Serial,
};

// One entry of a record schema. Geometry is in form units: x and width in
// 1/256 of the client width, y and height in 1/128 of the view height; a
// width of 0 means the entry gets no form control.
struct FieldDesc {
    FieldType type = FieldType::End;
    // Texts and blobs: the most bytes kept. Flags: the bit inside the shared
    // byte. Numbers, dates and times: the form field's text limit.
    std::uint32_t size = 0;
    FieldSlot slot = FieldSlot::None;
    // Labels and group boxes: the text they show.
    std::u16string_view caption;
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
};

// A schema as the codec walks it: entries in record order, ending with an
// entry of type End.
using Schema = std::span<const FieldDesc>;

}  // namespace dz
