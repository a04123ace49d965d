#pragma once

#include "calendar/packed_date.h"
#include "platform/clock.h"
#include "tool/tool_command.h"

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace dz {

// A full date given on the command line as Y/M/D; nothing for anything else.
std::optional<PackedDate> DateOption(const std::string& text);

// An option such as --from that takes a date, and where its date goes.
struct DateOptionSlot {
    std::string_view name;
    PackedDate& date;
};

// Reads the words from `first` on as pairs of an option of `slots` and a
// date; false for a word that is neither, or an option without its date.
bool ReadDateOptions(const ToolArguments& arguments, std::size_t first, std::initializer_list<DateOptionSlot> slots);

// A local minute given as "Y/M/D H:MM" (24-hour); nothing for anything else.
std::optional<LocalTime> MomentOption(const std::string& text);

}  // namespace dz
