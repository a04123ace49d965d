#pragma once

#include "repeat/repeat_rule.h"

#include <optional>
#include <string>
#include <string_view>

namespace dz {

// Which of the repeat dialog's controls a kind of rule uses; `byDate` is
// the state of its by-date box.
struct RepeatControls {
    bool interval = false;  // also the start and end dates
    bool byDateBox = false;
    bool dayEdit = false;
    bool weeks = false;
    bool weekdays = false;
    bool months = false;

    bool operator==(const RepeatControls&) const = default;
};
RepeatControls EnabledRepeatControls(RepeatKind kind, bool byDate);

// The unit after the interval, the by-date box's caption, and the day or
// month/day the day edit shows for a kind.
std::u16string_view RepeatUnit(RepeatKind kind);
std::u16string_view ByDateCaption(RepeatKind kind);
std::u16string DayEditText(RepeatKind kind, PackedDate monthDay);

// What the dialog holds when OK is pressed.
struct RepeatEntry {
    RepeatKind kind = RepeatKind::None;
    bool byDate = false;
    std::u16string dayText;
    std::u16string startText;
    std::u16string endText;
    std::u16string intervalText;
    std::uint8_t weekdays = 0;
    std::uint8_t weeks = 0;
    std::uint16_t months = 0;
};

// The messages OK may answer with, under kRepeatErrorCaption.
enum class RepeatError { BadDay = 0, BadStart = 1, BadEnd = 2, BadInterval = 3, NoDays = 4 };
inline constexpr std::u16string_view kRepeatErrorCaption = u"繰り返しエラー";
std::u16string_view RepeatErrorText(RepeatError error);

// Takes the entry into the working values in the dialog's order, stopping
// at the first value that is wrong (what came before it is taken). On
// success the start becomes the series' first occurrence.
std::optional<RepeatError> AcceptRepeatEntry(const RepeatEntry& entry, RepeatRule& working);

}  // namespace dz
